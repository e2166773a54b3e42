// The typed animal data record: one record per loaded data object, shared hint spots, a fresh
// record for a replaced object, nullptr with a trace for a missing or faulty object, and every
// shipped file parsed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/AnimationTestSupport.h"
#include "tests/game/content/AnimalDataValidator.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using nlohmann::json;

namespace {

// Stems of the shipped data names. The last test appends "Data" to each, so "pigCow" is looked up
// as "pigCowData"; the spelling, capitals included, has to match the files.
const std::vector<std::string> ANIMALS = {"bee",     "butterfly", "cat",    "dog",    "fish",   "frog",  "hamster",
                                          "ladybug", "mouse",     "pecker", "pigCow", "rabbit", "sheep", "spider"};

// Loads the installed data folder through a real store. A load that does not finish in time gives
// nullptr, so callers check the result before they read from it.
std::shared_ptr<engine::AssetStore> shippedStore() {
  auto store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
  store->enqueue("assets/data");
  return support::loadAndWait(*store) ? store : nullptr;
}

// A small data object of no animal: two zones, two spots, four step types.
json smallData() {
  // Tests edit these entries by index, so their order matters: zone 0 is "wake", scenario 0
  // "sleep", 1 "rest" and 2 "walk". Each spot lies at the centre of the zone of its type: for
  // "wake", 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40. The "sleep" scenario ends in a jump to itself,
  // which is accepted because a sequence step plays before the jump.
  return json::parse(R"({
    "locationSounds": {"sleep": "s_sleep"},
    "voiceSounds": {"goodMorning": "v_morning"},
    "animationNames": {"sleep": "t_sleep", "idle": "t_idle", "walk": "t_walk"},
    "touchObjects": [{"type": "wake", "x": "10", "y": "20", "width": "30", "height": "40"},
                     {"type": "walk", "name": "door", "x": 100, "y": 200, "width": 50, "height": 60}],
    "helpObjects": [{"type": "wake", "x": "25", "y": "40", "size": "380"},
                    {"type": "walk", "x": 125, "y": 230, "size": 200, "showTimeout": "2000"}],
    "scenarios": [
      {"name": "sleep", "steps": [{"type": "sequence", "animationName": "sleep"},
                                  {"type": "scenario", "scenarioName": "sleep"}]},
      {"name": "rest", "steps": [{"type": "idle", "animationName": "idle", "frame": 3}]},
      {"name": "walk", "steps": [{"type": "loop", "animationName": "walk", "playAndStop": true}]}
    ]})");
}

// Reads the file directly, past the asset store, so that a test can change the JSON before it is
// parsed. A missing or malformed file makes json::parse throw, which fails the test that asked for
// it.
json shippedFile(const std::string& dataName) {
  std::ifstream in(support::installedDirectory() / "assets" / "data" / (dataName + ".json"));
  return json::parse(in);
}

// Builds a step that only hands over to the named scenario and plays nothing itself; the jump
// cases in BAD_INPUTS are made of these.
json jump(const std::string& name) { return {{"type", "scenario"}, {"scenarioName", name}}; }

// Surrounds each test with a reset, so that neither the loaded store nor the records read from it
// pass from one test to the next.
class AnimalDataStore : public ::testing::Test {
 protected:
  void SetUp() override { support::resetAllServices(storage.path()); }
  // Runs before the fixture's members are destroyed, so the services are reset while the storage
  // folder still exists.
  void TearDown() override { support::resetAllServices(); }
  // A store holding one data object "testData" with that content.
  std::shared_ptr<engine::AssetStore> storeWith(const json& data) {
    // The file's stem becomes the data name, which is why the tests ask for "testData". A second
    // call in the same test writes to the same path and loads another store, and that is how a
    // test replaces an object already read.
    animtest::writeText(storage.path() / "data" / "testData.json", data.dump());
    return animtest::loadStore(storage.path() / "data");
  }
  support::TempFolder storage;
};

}  // namespace

TEST(AnimalDataParse, ReadsEveryFieldOfTheRecord) {
  const AnimalDataPtr data = AnimalData::parse("testData", smallData());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->dataName, "testData");
  // soundOf returns a pointer, nullptr for an absent key, so the presence check has to come before
  // the dereference below.
  ASSERT_TRUE(AnimalData::soundOf(data->locationSounds, "sleep"));
  EXPECT_EQ(*AnimalData::soundOf(data->locationSounds, "sleep"), "s_sleep");
  // "walk" is an animation and a scenario here but has no location sound; the lookup reports that
  // as nullptr, not as an empty name.
  EXPECT_EQ(AnimalData::soundOf(data->locationSounds, "walk"), nullptr);
  EXPECT_EQ(*AnimalData::soundOf(data->voiceSounds, "goodMorning"), "v_morning");
  EXPECT_EQ(data->animationNames.at("idle"), "t_idle");

  // Decimal texts and JSON numbers read alike.
  ASSERT_EQ(data->touchObjects.size(), 2u);
  const TouchZone& wake = data->touchObjects[0];
  EXPECT_EQ(wake.type, "wake");
  // The "wake" zone has no "name" key, and an absent name reads as an empty text.
  EXPECT_EQ(wake.name, "");
  EXPECT_EQ(std::vector<double>({wake.x, wake.y, wake.width, wake.height}), std::vector<double>({10, 20, 30, 40}));
  const TouchZone& walk = data->touchObjects[1];
  EXPECT_EQ(walk.name, "door");
  EXPECT_EQ(std::vector<double>({walk.x, walk.y, walk.width, walk.height}), std::vector<double>({100, 200, 50, 60}));

  const HelpSpotPtr wakeSpot = data->helpSpot("wake");
  ASSERT_TRUE(wakeSpot);
  // Written as the text "380" in the data and held as a number in the record.
  EXPECT_EQ(wakeSpot->size, 380);
  // No "showTimeout" key in this spot: the absent value reads as 0. The "walk" spot below has the
  // text "2000" and reads as 2000.
  EXPECT_EQ(wakeSpot->showTimeout, 0);
  EXPECT_FALSE(wakeSpot->isSecondShow);
  EXPECT_EQ(data->helpSpot("walk")->showTimeout, 2000);
  EXPECT_EQ(data->helpSpot("walk")->x, 125);
  EXPECT_EQ(data->helpSpot("care"), nullptr);

  const ScenarioRecord* sleep = data->scenario("sleep");
  ASSERT_TRUE(sleep);
  ASSERT_EQ(sleep->steps.size(), 2u);
  EXPECT_EQ(sleep->steps[0].type, ScenarioStep::Kind::Sequence);
  EXPECT_EQ(sleep->steps[0].animationName, "sleep");
  EXPECT_EQ(sleep->steps[1].type, ScenarioStep::Kind::Scenario);
  // The step names the scenario it belongs to. The record keeps the name as text, and the target
  // is looked up through scenario() like any other.
  EXPECT_EQ(sleep->steps[1].scenarioName, "sleep");
  const ScenarioStep& rest = data->scenario("rest")->steps.at(0);
  EXPECT_EQ(rest.type, ScenarioStep::Kind::Idle);
  EXPECT_EQ(rest.frame, 3);
  const ScenarioStep& loop = data->scenario("walk")->steps.at(0);
  EXPECT_EQ(loop.type, ScenarioStep::Kind::Loop);
  EXPECT_TRUE(loop.playAndStop);
  EXPECT_EQ(data->scenario("missing"), nullptr);
}

TEST_F(AnimalDataStore, SameLoadedObjectGivesTheSameRecordAndSpots) {
  GameGlobs::setAssets(storeWith(smallData()));
  const AnimalDataPtr first = AnimalData::of("testData");
  ASSERT_TRUE(first);
  const AnimalDataPtr second = AnimalData::of("testData");
  // Compares the pointers, not the contents: the second call must hand out the very record the
  // first one made.
  EXPECT_EQ(first, second);
  ASSERT_EQ(second->helpObjects.size(), first->helpObjects.size());
  // The spots are compared by identity too. Equal but separate copies would pass a check of the
  // values, yet a mark set through one record would not be seen through the other.
  for (size_t i = 0; i < first->helpObjects.size(); ++i) EXPECT_EQ(first->helpObjects[i], second->helpObjects[i]);

  // A location marks a spot for its second show; the next reader sees the mark.
  first->helpSpot("wake")->isSecondShow = true;
  EXPECT_TRUE(AnimalData::of("testData")->helpSpot("wake")->isSecondShow);
}

TEST_F(AnimalDataStore, ReplacedObjectGivesAFreshRecord) {
  GameGlobs::setAssets(storeWith(smallData()));
  const AnimalDataPtr first = AnimalData::of("testData");
  ASSERT_TRUE(first);
  // Marks the old spot, so that the check for false at the end would catch a spot carried over
  // into the new record.
  first->helpSpot("wake")->isSecondShow = true;

  json changed = smallData();
  changed["locationSounds"]["sleep"] = "s_other";
  // The data name stays "testData" while the store behind it changes, so a record remembered by
  // name alone would be out of date here.
  GameGlobs::setAssets(storeWith(changed));
  const AnimalDataPtr second = AnimalData::of("testData");
  ASSERT_TRUE(second);
  // The test still holds the first record, so its memory cannot be reused and different pointers
  // do mean different records.
  EXPECT_NE(first, second);
  EXPECT_EQ(*AnimalData::soundOf(second->locationSounds, "sleep"), "s_other");
  EXPECT_FALSE(second->helpSpot("wake")->isSecondShow);
  EXPECT_NE(first->helpSpot("wake"), second->helpSpot("wake"));
}

TEST_F(AnimalDataStore, MissingObjectOrStoreGivesNullptrWithATrace) {
  {
    // This capture ends with its block, before the next one starts, so the two lookups are counted
    // apart: one trace without a store, one with a store that lacks the object.
    pellowin::testing::TraceCapture traces;
    EXPECT_EQ(AnimalData::of("catData"), nullptr);  // no store at all
    EXPECT_EQ(traces.count("[ AnimalData ] : "), 1) << ::testing::PrintToString(traces.lines());
  }
  GameGlobs::setAssets(storeWith(smallData()));
  pellowin::testing::TraceCapture traces;
  EXPECT_EQ(AnimalData::of("catData"), nullptr);
  EXPECT_EQ(traces.count("[ AnimalData ] : "), 1);
  EXPECT_TRUE(traces.contains("\"catData\""));
}

TEST_F(AnimalDataStore, FaultyObjectGivesNullptrTracedOnce) {
  json faulty = smallData();
  faulty["touchObjects"][0]["x"] = "left";
  GameGlobs::setAssets(storeWith(faulty));
  pellowin::testing::TraceCapture traces;
  EXPECT_EQ(AnimalData::of("testData"), nullptr);
  // Asked twice on purpose: the second call must give nullptr again but add no line, so the
  // refusal is remembered for the loaded object just as a good record is.
  EXPECT_EQ(AnimalData::of("testData"), nullptr);
  const auto lines = traces.lines();
  // ASSERT, because the next check reads lines[0], which must exist.
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  // rfind with position 0 tries a match only at the start of the line, so this is a "starts with"
  // test.
  EXPECT_EQ(lines[0].rfind("[ AnimalData ] : [ZoneForm] testData: ", 0), 0u) << lines[0];
}

TEST_F(AnimalDataStore, FileThatIsNotJsonIsMissingToReaders) {
  // The text breaks off inside the array, so it cannot be parsed as JSON.
  animtest::writeText(storage.path() / "data" / "testData.json", "{\"touchObjects\": [");
  // Started before the load, because the store's own trace about the file comes while it loads and
  // the AnimalData trace only at the lookup.
  pellowin::testing::TraceCapture traces;
  GameGlobs::setAssets(animtest::loadStore(storage.path() / "data"));
  // The broken file does not cost the whole store: the load still completes, and only the object
  // is absent from it.
  ASSERT_TRUE(GameGlobs::assets());
  EXPECT_EQ(AnimalData::of("testData"), nullptr);
  EXPECT_TRUE(traces.contains("[ AssetStore ] : \"testData.json\""));
  EXPECT_TRUE(traces.contains("[ AnimalData ] : no data object \"testData\""));
}

// ---- what breaks play: each refused with one trace line per problem, naming the data and the rule ----

struct BadInput {
  // Becomes the last part of the test's name, so it must be unique within its table and use only
  // characters that GoogleTest accepts there.
  const char* name;
  const char* dataName;  // "testData" holds to the shared rules only; an animal's file to its own too
  // Changes a valid data object in place. It gets a fresh copy for each test, so one case cannot
  // affect another.
  std::function<void(json&)> spoil;
  // The rule's name as it stands in the brackets of the trace line, or as ruleName() gives it for
  // the content checks.
  const char* rule;
};

class RefusedData : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedData, GivesNullptrAndTracesTheRule) {
  const BadInput& bad = GetParam();
  json data = std::string(bad.dataName) == "testData" ? smallData() : shippedFile(bad.dataName);
  // The control: the data must parse before it is spoiled, so that the refusal below can only come
  // from the change made by spoil.
  ASSERT_TRUE(AnimalData::parse(bad.dataName, data));
  bad.spoil(data);
  // Opened after the control parse, so only lines about the spoiled data are captured.
  pellowin::testing::TraceCapture traces;
  EXPECT_EQ(AnimalData::parse(bad.dataName, data), nullptr);
  const auto lines = traces.lines();
  ASSERT_FALSE(lines.empty());
  const std::string expected = std::string("[") + bad.rule + "] " + bad.dataName + ": ";
  bool found = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind("[ AnimalData ] : [", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // One change may break several rules, so it is enough that one line names the expected rule.
    // Each line must still have the common prefix and no line break. For "SelfJump" the text
    // looked for is "[JumpCycle] testData: ".
    found = found || line.find(expected) != std::string::npos;
  }
  EXPECT_TRUE(found) << "expected " << expected << " in\n" << ::testing::PrintToString(lines);
}

// Each entry makes one change to data that is otherwise accepted. "SelfJump" replaces the steps of
// "sleep" with nothing but a jump to itself; the unchanged data has the same jump after a sequence
// step and passes, so the refusal concerns jumps with nothing played between them.
const BadInput BAD_INPUTS[] = {
    {"RequiredScenarioMissing", "catData",
     [](json& d) {
       auto& s = d["scenarios"];
       // remove_if moves the entries to keep to the front and erase cuts off the rest, so the
       // scenario is dropped wherever it stands in the cat's list.
       s.erase(std::remove_if(s.begin(), s.end(), [](const json& e) { return e["name"] == "careTap"; }), s.end());
     },
     "MissingScenario"},
    {"JumpTargetMissing", "testData", [](json& d) { d["scenarios"][0]["steps"][1] = jump("nap"); }, "MissingScenario"},
    {"ZoneOfZeroWidth", "testData", [](json& d) { d["touchObjects"][0]["width"] = "0"; }, "ZoneForm"},
    {"ZoneOfNegativeHeight", "testData", [](json& d) { d["touchObjects"][1]["height"] = -60; }, "ZoneForm"},
    {"ZoneCoordinateNotNumeric", "testData", [](json& d) { d["touchObjects"][0]["x"] = "left"; }, "ZoneForm"},
    {"ZoneCoordinateMissing", "testData", [](json& d) { d["touchObjects"][0].erase("y"); }, "ZoneForm"},
    {"ZoneCoordinateOfTrue", "testData", [](json& d) { d["touchObjects"][1]["x"] = true; }, "ZoneForm"},
    {"ZoneCoordinateTooLong", "testData", [](json& d) { d["touchObjects"][0]["x"] = "99999999999"; }, "ZoneForm"},
    {"SpotCoordinateNotNumeric", "testData", [](json& d) { d["helpObjects"][0]["y"] = "12px"; }, "SpotForm"},
    {"SelfJump", "testData", [](json& d) { d["scenarios"][0]["steps"] = json::array({jump("sleep")}); }, "JumpCycle"},
    {"JumpCycleOfTwo", "testData",
     [](json& d) {
       // Scenarios 1 and 2 are "rest" and "walk": "rest" now jumps to "walk" and "walk" back to
       // "rest", with no step that plays in either.
       d["scenarios"][1]["steps"] = json::array({jump("walk")});
       d["scenarios"][2]["steps"] = json::array({jump("rest")});
     },
     "JumpCycle"},
    {"StepKeyWithoutTimeline", "testData", [](json& d) { d["animationNames"].erase("idle"); }, "StepKey"},
    {"NotAnObject", "testData", [](json& d) { d = json::array(); }, "TopLevel"},
};

// The last argument names each test after its entry instead of its index, so a failing run shows
// "SelfJump" and not a number.
INSTANTIATE_TEST_SUITE_P(BadInputs, RefusedData, ::testing::ValuesIn(BAD_INPUTS),
                         [](const ::testing::TestParamInfo<BadInput>& paramInfo) { return paramInfo.param.name; });

// ---- departures from the shipped form that play survives: read as they come, noted in one line ----

class PlayableData : public ::testing::TestWithParam<BadInput> {};

// The game reads such a file without a word; the content checks, which keep the shipped files
// exact, name the rule it departs from.
TEST_P(PlayableData, IsReadWithoutATraceAndTheContentChecksNameTheRule) {
  const BadInput& odd = GetParam();
  // Used twice: it picks the data to spoil, and later the checks that apply to it.
  const bool isAnimalFile = std::string(odd.dataName) != "testData";
  json data = isAnimalFile ? shippedFile(odd.dataName) : smallData();
  odd.spoil(data);
  pellowin::testing::TraceCapture traces;
  // How near this lies to a refusal: a "walk" key that maps to an empty timeline is still read,
  // while the removed "idle" key in BAD_INPUTS makes the whole object unusable.
  EXPECT_TRUE(AnimalData::parse(odd.dataName, data));
  EXPECT_TRUE(traces.lines().empty()) << ::testing::PrintToString(traces.lines());

  // The rules of one animal are looked up only for an animal's file; "testData" belongs to no
  // animal and is held to the shared rules alone, so the dereference is not reached for it.
  const std::vector<ContentProblem> problems =
      isAnimalFile ? AnimalDataValidator::validate(data, *AnimalRules::ofData(odd.dataName))
                   : AnimalDataValidator::validateShared(data, odd.dataName);
  const std::string expected = std::string(odd.dataName) + ": ";
  // Other problems may be listed as well; one with this rule and a detail that starts with the
  // data name is enough.
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const ContentProblem& p) {
    return ruleName(p.rule) == std::string(odd.rule) && p.detail.rfind(expected, 0) == 0;
  })) << "expected [" << odd.rule << "] " << expected;
}

// The animal files are written with decimal texts and only the keys and entries their readers
// take; the content tests keep them so, and the game plays a file that departs from it.
const BadInput ODD_INPUTS[] = {
    {"SpotOfNoSize", "testData", [](json& d) { d["helpObjects"][1]["size"] = 0; }, "SpotForm"},
    {"SpotTimeoutNegative", "testData", [](json& d) { d["helpObjects"][1]["showTimeout"] = "-1"; }, "SpotForm"},
    {"StepKeyMapsToNothing", "testData", [](json& d) { d["animationNames"]["walk"] = ""; }, "EmptyTimeline"},
    {"UnknownStepType", "testData", [](json& d) { d["scenarios"][1]["steps"][0]["type"] = "pause"; }, "StepForm"},
    {"StepFrameNotNumeric", "testData", [](json& d) { d["scenarios"][1]["steps"][0]["frame"] = "last"; }, "StepForm"},
    {"SoundNameNotText", "testData", [](json& d) { d["voiceSounds"]["goodMorning"] = 3; }, "NameForm"},
    {"TopLevelKeyMissing", "testData", [](json& d) { d.erase("voiceSounds"); }, "TopLevel"},
    {"WalkThatNeverEnds", "testData",
     [](json& d) { d["scenarios"][2]["steps"][0]["type"] = "idle"; }, "WalkEnds"},
    {"AnimalZoneNumberNotText", "catData", [](json& d) { d["touchObjects"][0]["x"] = 780; }, "ZoneForm"},
    {"AnExtraLocationSound", "catData", [](json& d) { d["locationSounds"]["purr"] = "cat_purr"; }, "LocationSounds"},
    {"ASpotWithAShowTimeout", "catData", [](json& d) { d["helpObjects"][0]["showTimeout"] = "2000"; }, "SpotForm"},
    {"AnUnusedTimeline", "catData", [](json& d) { d["animationNames"]["yawn"] = "cat_yawn"; }, "UnusedTimeline"},
};

// Uses the same struct as the refused inputs, but here the rule is the one the content checks
// report, not one the game traces.
INSTANTIATE_TEST_SUITE_P(OddInputs, PlayableData, ::testing::ValuesIn(ODD_INPUTS),
                         [](const ::testing::TestParamInfo<BadInput>& paramInfo) { return paramInfo.param.name; });

// What such a file says is read as it stands: a number for a text, a spot without a size.
TEST(AnimalDataParse, ReadsOddFormsAsTheyStand) {
  json data = shippedFile("catData");
  data["touchObjects"][0]["x"] = 780;
  data["helpObjects"][0].erase("size");
  // A negative timeout is not kept: it reads as 0, the same value as a spot without the key.
  data["helpObjects"][0]["showTimeout"] = -5;
  const AnimalDataPtr record = AnimalData::parse("catData", data);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->touchObjects[0].x, 780);
  EXPECT_EQ(record->helpObjects[0]->size, 512);        // the sparkle's own size
  EXPECT_EQ(record->helpObjects[0]->showTimeout, 0);  // the hint's default
}

TEST(AnimalDataParse, TracesEveryProblemOnItsOwnLine) {
  json data = smallData();
  // Two faults in separate parts of the data: a zone without width and a step key without a
  // timeline. Parsing must go on past the first to report the second.
  data["touchObjects"][0]["width"] = "0";
  data["animationNames"].erase("idle");
  pellowin::testing::TraceCapture traces;
  EXPECT_EQ(AnimalData::parse("testData", data), nullptr);
  // With one line for each rule below, a total of two also shows that neither fault was reported
  // twice and nothing else was.
  EXPECT_EQ(traces.lines().size(), 2u) << ::testing::PrintToString(traces.lines());
  EXPECT_EQ(traces.count("[ZoneForm] testData: "), 1);
  EXPECT_EQ(traces.count("[StepKey] testData: "), 1);
}

TEST(AnimalDataParse, AnAnimalsDataNameBringsTheScenariosItsScenesNeed) {
  // The small object plays, but it lacks what the cat's scenes ask for.
  EXPECT_TRUE(AnimalData::parse("testData", smallData()));
  pellowin::testing::TraceCapture traces;
  // The same content as above under another name: the data name alone decides which scenarios are
  // required.
  EXPECT_EQ(AnimalData::parse("catData", smallData()), nullptr);
  EXPECT_TRUE(traces.contains("[MissingScenario] catData: no scenario \"wakeUp\""));
  EXPECT_FALSE(traces.contains("[ZoneOrder]"));  // the file's form refuses nothing
}

TEST_F(AnimalDataStore, EveryShippedFileParses) {
  GameGlobs::setAssets(shippedStore());
  // A load that ran out of time gives a null store and stops the test here, instead of failing
  // later for each animal.
  ASSERT_TRUE(GameGlobs::assets());
  pellowin::testing::TraceCapture traces;
  for (const std::string& animal : ANIMALS) {
    SCOPED_TRACE(animal);
    const AnimalDataPtr data = AnimalData::of(animal + "Data");
    // ASSERT inside the loop ends the whole test at the first animal without a record; the EXPECT
    // checks below let the loop go on.
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->touchObjects.empty());
    EXPECT_TRUE(data->scenario("sleep"));
    EXPECT_TRUE(data->helpSpot("wake"));
    EXPECT_TRUE(AnimalData::soundOf(data->voiceSounds, "goodMorning"));
  }
  // The capture was opened after the load, so this covers the parsing alone: a shipped file must
  // be read without a single remark.
  EXPECT_TRUE(traces.lines().empty()) << ::testing::PrintToString(traces.lines());
}
