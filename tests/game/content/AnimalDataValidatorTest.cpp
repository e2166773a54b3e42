// Proves the fourteen animal data files hold to what their scenes and screens rely on, in the
// exact form their readers expect, and that the checks catch a spoiled file. The scenarios each
// scene asks for are the animal's row's (AnimalTable), the same list the game's load check
// holds a file to; the rest of each file's exact content is AnimalRules'.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ContentFiles.h"
#include "tests/game/content/AnimalDataValidator.h"
#include "tests/game/content/AnimalRules.h"

using namespace content;
using namespace game;
using nlohmann::json;

namespace {

// Each name does three jobs: with "Data.json" behind it, it is the file name; it is the key into
// the rule table; and it is the tail of a test name. A new animal must be added here as well as in
// the table, or its file turns up as a stray in the folder test below.
const std::vector<std::string> ANIMALS = {"bee",     "butterfly", "cat",    "dog",    "fish",   "frog",  "hamster",
                                          "ladybug", "mouse",     "pecker", "pigCow", "rabbit", "sheep", "spider"};

// The reference points into the table that lives for the whole run, so callers may keep it. An
// unknown name throws, which fails the test at that spot instead of dereferencing a null pointer.
const AnimalRules& rulesOf(const std::string& animal) {
  const AnimalRules* rules = AnimalRules::of(animal);
  if (!rules) throw std::invalid_argument("no rules for " + animal);
  return *rules;
}

// Reads the file anew on each call and hands back a value of its own, so a test can spoil its copy
// without touching the next test's. "cat" becomes "catData.json".
json animalData(const std::string& animal) {
  return ContentFiles::load(ContentFiles::dataDirectory() / (animal + "Data.json"));
}

// Returns a reference into the document, so an assignment through it edits the copy under test.
// Adding to the scenarios array may move its elements, so don't hold the reference across a
// push_back. The throw keeps a fault from being seeded into nothing.
json& scenarioNamed(json& data, const std::string& name) {
  for (json& scenario : data["scenarios"])
    if (scenario["name"] == name) return scenario;
  throw std::invalid_argument("no scenario " + name);
}

// The first zone of the type wins, which matters where a type repeats, as "animal" does for the
// bee. As with scenarios, the result is a live reference and a missing type throws.
json& zoneOfType(json& data, const std::string& type) {
  for (json& zone : data["touchObjects"])
    if (zone["type"] == type) return zone;
  throw std::invalid_argument("no zone " + type);
}

// Braces around pairs that begin with a string make a JSON object, so this is one step object.
// describe() writes such a step as the bare key.
json seq(const std::string& key) { return {{"type", "sequence"}, {"animationName", key}}; }
// A step that plays no clip itself; describe() writes it as "-> name". Lists made of such steps
// alone are how the cycle faults below are built.
json jump(const std::string& name) { return {{"type", "scenario"}, {"scenarioName", name}}; }

}  // namespace

// ---- the shipped files --------------------------------------------------------------------------

class AnimalDataFile : public ::testing::TestWithParam<std::string> {};

// The whole rule set in one pass; on a failure the stream prints the problems found, so one run
// shows them together.
TEST_P(AnimalDataFile, HoldsToEveryRule) {
  const json data = animalData(GetParam());
  const auto problems = AnimalDataValidator::validate(data, rulesOf(GetParam()));
  EXPECT_TRUE(problems.empty()) << problems;
}

// Compares two routes to the same list: the timelines reached through the steps, and the values of
// the key map. They agree just when every non-empty entry is played by some step.
TEST_P(AnimalDataFile, ListsEachPlayedTimelineOnce) {
  const json data = animalData(GetParam());
  const auto timelines = AnimalDataValidator::requiredTimelines(data);
  // A set gives the sorted, duplicate-free order that requiredTimelines promises, so two keys
  // sharing one timeline count once and the vectors can be compared directly.
  std::set<std::string> expected;
  for (const auto& [key, timeline] : data["animationNames"].items())
    if (timeline != "") expected.insert(timeline.get<std::string>());
  EXPECT_EQ(timelines, std::vector<std::string>(expected.begin(), expected.end()));
  // An empty timeline stands for a key that plays nothing, so it must not show up as something the
  // bundle has to hold. A count of 0 reads as false.
  EXPECT_FALSE(std::count(timelines.begin(), timelines.end(), ""));
}

// The animal's name becomes the end of the test name, as in "HoldsToEveryRule/cat". GoogleTest
// takes just letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(AllAnimals, AnimalDataFile, ::testing::ValuesIn(ANIMALS),
                         [](const ::testing::TestParamInfo<std::string>& paramInfo) { return paramInfo.param; });

// Spot checks with names written out, since the comparison above would still pass if the map and
// the result were wrong in the same way. In the last check rfind with position 0 can match at the
// start alone, so it is a prefix test.
TEST(AnimalDataFiles, TimelineNamesFollowTheAnimalsAssets) {
  auto timelines = [](const std::string& animal) { return AnimalDataValidator::requiredTimelines(animalData(animal)); };
  auto has = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  const auto cat = timelines("cat");
  EXPECT_TRUE(has(cat, "cat_sleep"));
  EXPECT_TRUE(has(cat, "cat_idle6"));
  EXPECT_TRUE(has(cat, "cat_fun"));
  // The two clips the scenes name by their asset name.
  EXPECT_TRUE(has(timelines("dog"), "dog_anim_cat_emerging"));
  EXPECT_TRUE(has(timelines("spider"), "spider_anim_butterfly_emerging"));
  // Timeline names are compared with case; the woodpecker's begin with a capital.
  for (const std::string& name : timelines("pecker")) EXPECT_EQ(name.rfind("Pecker_", 0), 0u) << name;
}

// Comparing sets catches both a stray entry and a missing one. The iterator doesn't descend, so
// "localization" counts as a single entry and its contents are not looked at here. With fourteen
// animals, 18 entries are expected.
TEST(AnimalDataFiles, DataFolderHoldsTheGameFilesOnly) {
  // The main asset store loads the whole folder, so a stray file would be loaded too.
  std::set<std::string> expected = {"assetsScenarios.json", "introMovieData.json", "choiceAnimalsData.json",
                                    "localization"};
  for (const std::string& animal : ANIMALS) expected.insert(animal + "Data.json");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(ContentFiles::dataDirectory()))
    found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

// ---- seeded faults: each spoiled copy must be reported under its rule ---------------------------

struct SeededFault {
  // Used as the test's name, so it must be unique in the table and made of letters, digits or
  // underscores.
  const char* name;
  const char* animal;
  // Edits the parsed copy in place; nothing is written back to disk.
  std::function<void(json&)> spoil;
  // The rule that must be among those reported. One edit may break several rules at once, so the
  // others are allowed.
  ContentRule expected;
};

class SpoiledAnimalData : public ::testing::TestWithParam<SeededFault> {};

// Checks the same copy twice, before and after the edit, so the report can be put down to the
// edit.
TEST_P(SpoiledAnimalData, IsReported) {
  const SeededFault& fault = GetParam();
  json data = animalData(fault.animal);
  // The unspoiled file has to pass first. Otherwise a problem already there under the same rule
  // would let the test succeed even if the fault went unnoticed. ASSERT ends the test here in that
  // case.
  ASSERT_TRUE(AnimalDataValidator::validate(data, rulesOf(fault.animal)).empty());
  fault.spoil(data);
  const auto problems = AnimalDataValidator::validate(data, rulesOf(fault.animal));
  EXPECT_TRUE(hasRule(problems, fault.expected)) << "expected " << ruleName(fault.expected) << ", got:\n" << problems;
}

// Each row makes one small edit, on an animal whose file has the part being edited. When rules or
// data change, check that the row still breaks what its name says; a helper that no longer finds
// its scenario or zone throws.
const SeededFault SEEDED_FAULTS[] = {
    {"RequestedScenarioMissing", "cat",
     [](json& d) {
       auto& s = d["scenarios"];
       // remove_if moves the kept scenarios forward in their old order and erase cuts off the
       // tail, so nothing but "care" is gone.
       s.erase(std::remove_if(s.begin(), s.end(), [](const json& e) { return e["name"] == "care"; }), s.end());
     },
     ContentRule::MissingScenario},
    {"JumpTargetMissing", "cat", [](json& d) { scenarioNamed(d, "idle")["name"] = "idles"; },
     ContentRule::MissingScenario},
    {"WrongLocationSound", "cat", [](json& d) { d["locationSounds"]["eating"] = "cat_anim_milk"; },
     ContentRule::LocationSounds},
    {"LocationSoundMissing", "pecker", [](json& d) { d["locationSounds"].erase("walkStart"); },
     ContentRule::LocationSounds},
    {"SoundOfNoStep", "sheep",
     [](json& d) {
       // Leaves "sleep, -> sleep". The sheep's rules bind a location sound to "sleep2", and with
       // that step gone the sound belongs to a key nothing plays.
       scenarioNamed(d, "sleep")["steps"] = json::array({seq("sleep"), jump("sleep")});
     },
     ContentRule::UnplayedSound},
    {"ExtraVoice", "dog", [](json& d) { d["voiceSounds"]["walking"] = "dog_walk"; }, ContentRule::VoiceSounds},
    {"JumpCycle", "cat",
     [](json& d) {
       // Together with the next line this makes idle -> idleAgain -> idle. Both targets exist, so
       // the missing-scenario rule has no ground; the fault is that the ring never comes to a
       // clip.
       scenarioNamed(d, "idle")["steps"] = json::array({jump("idleAgain")});
       // Comes after the edit of "idle", whose reference is finished with by now, since growing
       // the array may move the scenarios.
       d["scenarios"].push_back({{"name", "idleAgain"}, {"steps", json::array({jump("idle")})}});
     },
     ContentRule::JumpCycle},
    {"SelfJumpWithoutClip", "rabbit",
     [](json& d) { scenarioNamed(d, "abilityToWalkLoop")["steps"] = json::array({jump("abilityToWalkLoop")}); },
     ContentRule::JumpCycle},
    {"StepKeyWithoutTimeline", "cat", [](json& d) { d["animationNames"].erase("care"); }, ContentRule::StepKey},
    {"StepKeyMapsToNothing", "cat", [](json& d) { d["animationNames"]["eating"] = ""; }, ContentRule::EmptyTimeline},
    {"KeyMeantEmptyNamesAClip", "bee", [](json& d) { d["animationNames"]["abilityToWalk"] = "bee_abilityToWalk"; },
     ContentRule::EmptyTimelineKey},
    {"TimelineNoStepPlays", "sheep", [](json& d) { d["animationNames"]["idle9"] = "sheep_idle9"; },
     ContentRule::UnusedTimeline},
    {"IdleStepInAnimalScenario", "cat",
     [](json& d) {
       // The key and its timeline stay valid and just the step's type changes. json::array makes
       // the outer braces a list; the inner ones become its single step object.
       scenarioNamed(d, "eating")["steps"] = json::array({{{"type", "idle"}, {"animationName", "eating"}}});
     },
     ContentRule::IdleStep},
    {"WalkNeverEnds", "cat",
     [](json& d) {
       // "idle walk" names the right key but is a resting step, so the walk would hold there
       // instead of coming to its end.
       scenarioNamed(d, "walk")["steps"] = json::array({{{"type", "idle"}, {"animationName", "walk"}}});
     },
     ContentRule::WalkEnds},
    {"WalkWithoutWalkStep", "pecker",
     [](json& d) {
       // The pecker's walk is given as "walkStart, walk". Here the first clip stays, but the walk
       // step is dropped and the scenario jumps away.
       scenarioNamed(d, "walk")["steps"] = json::array({seq("walkStart"), jump("idle")});
     },
     ContentRule::WalkEnds},
    {"RestsOnKeyThatRefusesTaps", "pigCow",
     [](json& d) {
       auto& steps = scenarioNamed(d, "idle")["steps"];
       // Goes in front, so the jump that closes the idle scenario stays last and "eating" becomes
       // part of the resting round.
       steps.insert(steps.begin(), seq("eating"));
     },
     ContentRule::WaitingKey},
    {"ReactionTakesTaps", "sheep",
     [](json& d) {
       // "idle2" is a real key of a resting clip. Played inside a reaction, it would let taps in
       // while the reaction runs.
       scenarioNamed(d, "care")["steps"] = json::array({seq("idle2"), jump("idle")});
     },
     ContentRule::ReactionKey},
    {"FunZoneWithoutFunObject", "bee",
     [](json& d) {
       // The zone is well formed, its numbers are texts and it ends at 400 by 800, inside the
       // canvas. What is wrong is its type, which the bee's zone list doesn't have.
       d["touchObjects"].push_back({{"type", "fun"}, {"x", "300"}, {"y", "700"}, {"width", "100"}, {"height", "100"}});
     },
     ContentRule::FunZone},
    {"FunObjectWithoutZone", "rabbit",
     [](json& d) {
       auto& z = d["touchObjects"];
       // The reverse of the bee's case: the rabbit's rules list a "fun" zone, and the copy loses
       // it.
       z.erase(std::remove_if(z.begin(), z.end(), [](const json& e) { return e["type"] == "fun"; }), z.end());
     },
     ContentRule::FunZone},
    {"HintWithoutSpot", "cat",
     [](json& d) {
       auto& h = d["helpObjects"];
       // "care" is among the cat's hinted types, so a hint would be due with no spot to show it
       // at.
       h.erase(std::remove_if(h.begin(), h.end(), [](const json& e) { return e["type"] == "care"; }), h.end());
     },
     ContentRule::HelpSpot},
    {"ZonesReordered", "sheep", [](json& d) { std::swap(d["touchObjects"][0], d["touchObjects"][1]); },
     ContentRule::ZoneOrder},
    {"SpotsReordered", "spider", [](json& d) { std::swap(d["helpObjects"][2], d["helpObjects"][3]); },
     ContentRule::SpotOrder},
    {"ZoneNumberNotText", "cat", [](json& d) { zoneOfType(d, "animal")["x"] = 780; }, ContentRule::ZoneForm},
    {"ZoneNumberNotInteger", "cat", [](json& d) { zoneOfType(d, "animal")["x"] = "780.5"; }, ContentRule::ZoneForm},
    {"ZoneLeavesCanvas", "cat", [](json& d) { zoneOfType(d, "walk")["width"] = "2000"; }, ContentRule::ZoneForm},
    {"ZoneNamed", "cat", [](json& d) { zoneOfType(d, "walk")["name"] = "door"; }, ContentRule::ZoneForm},
    {"ExtendedCoversPlain", "cat",
     [](json& d) {
       // Both references go into the same array. Nothing is added or removed in this fault, so
       // they stay valid side by side.
       json& food = zoneOfType(d, "food");
       json& extended = zoneOfType(d, "foodExtended");
       // Shifts by 20 from the plain zone, so "700" would give "680", and the two overlap. The
       // result goes back as text; a plain number would break the zone form as well.
       extended["x"] = std::to_string(std::stoi(food["x"].get<std::string>()) - 20);
       extended["y"] = food["y"];
     },
     ContentRule::ZoneOverlap},
    {"DogFoodMoved", "dog", [](json& d) { zoneOfType(d, "secondFood")["x"] = "570"; }, ContentRule::FixedPlacement},
    {"DogFoodSpotMoved", "dog", [](json& d) { d["helpObjects"][1]["size"] = "300"; }, ContentRule::FixedPlacement},
    {"FlowerTexture", "dog", [](json& d) { zoneOfType(d, "flower7")["animationName"] = "flower02"; },
     ContentRule::FixedPlacement},
    {"SpotStoresTimeout", "cat", [](json& d) { d["helpObjects"][0]["showTimeout"] = "3000"; }, ContentRule::SpotForm},
    {"DuplicateScenario", "cat", [](json& d) { d["scenarios"].push_back(scenarioNamed(d, "eating")); },
     ContentRule::DuplicateScenario},
    {"StepAfterLoop", "cat",
     [](json& d) {
       // Reads as "loop walk, -> idle". A loop doesn't finish, so a step behind it could never be
       // reached.
       scenarioNamed(d, "walk")["steps"] = json::array({{{"type", "loop"}, {"animationName", "walk"}}, jump("idle")});
     },
     ContentRule::StepForm},
    {"GivenShapeChanged", "ladybug",
     [](json& d) {
       // The ladybug's table gives "idleSecondTap, -> abilityToWalk". The copy differs in the
       // jump's target alone.
       scenarioNamed(d, "idleSecondTap")["steps"] = json::array({seq("idleSecondTap"), jump("idle")});
     },
     ContentRule::Shape},
    {"UsualShapeBroken", "hamster",
     [](json& d) {
       // The hamster's table has no shape for "foodTap", so the usual one for such a scenario
       // applies, and ending in "idle" breaks it.
       scenarioNamed(d, "foodTap")["steps"] = json::array({seq("foodTap"), jump("idle")});
     },
     ContentRule::Shape},
    {"TopLevelKeyMissing", "frog", [](json& d) { d.erase("helpObjects"); }, ContentRule::TopLevel},
};

// Takes the test name from the row, so a failure names the fault rather than a number.
INSTANTIATE_TEST_SUITE_P(SeededFaults, SpoiledAnimalData, ::testing::ValuesIn(SEEDED_FAULTS),
                         [](const ::testing::TestParamInfo<SeededFault>& paramInfo) { return paramInfo.param.name; });

// Runs the untouched file against altered rules, the reverse of the table above, to prove the
// exemption is what lets the file pass.
TEST(AnimalDataValidator, RabbitRestsOutsideIdleOnlyByItsOwnRule) {
  // The rabbit waits for its walk tap on "abilityToWalkLoop"; any other scene would stall there.
  AnimalRules rules = rulesOf("rabbit");
  // Clears the field of a local copy; the shared table is const and stays as it was for the other
  // tests.
  rules.restingKeysWithoutIdle.clear();
  EXPECT_TRUE(hasRule(AnimalDataValidator::validate(animalData("rabbit"), rules), ContentRule::WaitingKey));
}

// One step of each of the four kinds. The scenario's own name is left out of the text, and the
// closing jump to itself is written down, not followed.
TEST(AnimalDataValidator, DescribesScenariosInShortForm) {
  const json scenario = {{"name", "x"},
                         {"steps", json::array({seq("a"),
                                                {{"type", "loop"}, {"animationName", "b"}},
                                                {{"type", "idle"}, {"animationName", "c"}},
                                                jump("x")})}};
  EXPECT_EQ(AnimalDataValidator::describe(scenario), "a, loop b, idle c, -> x");
}

// Looking up a text key in a JSON array or string throws in nlohmann, so the checks must test the
// shape before reading. An array has to give a top-level problem and a string an empty list, both
// without an exception.
TEST(AnimalDataValidator, SurvivesAFileOfTheWrongShape) {
  const auto problems = AnimalDataValidator::validate(json::array({1, 2}), rulesOf("cat"));
  EXPECT_TRUE(hasRule(problems, ContentRule::TopLevel));
  EXPECT_TRUE(AnimalDataValidator::requiredTimelines(json("text")).empty());
}

// ---- the other data files, held to their exact content ---------------------------------------

TEST(SceneDataFiles, IntroMovieDataHoldsExactlyItsOneClip) {
  const json data = ContentFiles::load(ContentFiles::dataDirectory() / "introMovieData.json");
  // Whole documents are compared, so an added key fails as much as a changed one. The order of
  // keys in the file doesn't matter; the order in arrays does.
  const json expected = {
      {"animationNames", {{"introMovie", "video_960"}}},
      {"scenarios", json::array({{{"name", "introMovie"}, {"steps", json::array({seq("introMovie")})}}})}};
  EXPECT_EQ(data, expected);
  EXPECT_EQ(AnimalDataValidator::requiredTimelines(data), std::vector<std::string>{"video_960"});
}

TEST(SceneDataFiles, FrameScenariosHoldExactlyTheSmokeAndTheFlowers) {
  const json data = ContentFiles::load(ContentFiles::dataDirectory() / "assetsScenarios.json");
  // The three flowers share this list, so a change to it applies to each of them. The dog's rules
  // refer to these flower names.
  const json flowers = json::array({"flowerDefaultScenario", "flowerBloomsScenario"});
  // Frame numbers and repeats are texts, as in the animal files, so "0" and 0 would not compare
  // equal. The bloom runs from frame 0 to 10, shows frame 10, then runs back from 10 to 0.
  const json expected = {
      {"animations", json::array({{{"name", "smoke"}, {"scenarios", json::array({"SmokeScenario"})}},
                                  {{"name", "flower01"}, {"scenarios", flowers}},
                                  {{"name", "flower02"}, {"scenarios", flowers}},
                                  {{"name", "flower03"}, {"scenarios", flowers}}})},
      {"scenarios",
       json::array({{{"name", "SmokeScenario"},
                     {"steps", json::array({{{"type", "loop"}, {"frameFrom", "0"}, {"frameTo", "31"}}})}},
                    {{"name", "flowerDefaultScenario"},
                     {"steps", json::array({{{"type", "single"}, {"frame", "0"}, {"repeat", "1"}}})}},
                    {{"name", "flowerBloomsScenario"},
                     {"steps", json::array({{{"type", "sequence"}, {"frameFrom", "0"}, {"frameTo", "10"}},
                                            {{"type", "single"}, {"frame", "10"}, {"repeat", "500"}},
                                            {{"type", "sequence"}, {"frameFrom", "10"}, {"frameTo", "0"}}})}}})}};
  EXPECT_EQ(data, expected);
}

TEST(SceneDataFiles, ChoiceAnimalsDataHoldsExactlyTheFourteenZonesSpotsAndClips) {
  struct Row {
    const char* name;
    const char* type;
    int x, y, width, height, hintX, hintY;
    const char* timeline;
  };
  // Row order is part of the check, since zone i and spot i of the file are compared with row i.
  // Timelines are written out because they don't follow from the names: "butterfly" plays
  // "choice_screen_caterpillar".
  const Row rows[] = {
      {"sheep", "btnSheepGame", 675, 650, 180, 190, 765, 749, "choice_screen_ram"},
      {"cat", "btnCatGame", 786, 322, 180, 190, 877, 408, "choice_screen_cat"},
      {"dog", "btnDogGame", 1124, 696, 290, 216, 1260, 802, "choice_screen_dog"},
      {"hamster", "btnHamsterGame", 1152, 498, 216, 192, 1260, 602, "choice_screen_hamster"},
      {"pecker", "btnPeckerGame", 310, 380, 180, 160, 398, 453, "choice_screen_pecker"},
      {"mouse", "btnMouseGame", 930, 172, 176, 162, 1016, 256, "choice_screen_mouse"},
      {"pigCow", "btnPigCowGame", 454, 584, 200, 246, 552, 749, "choice_screen_pig_cow"},
      {"rabbit", "btnRabbitGame", 268, 694, 184, 214, 367, 799, "choice_screen_rabbit"},
      {"ladybug", "btnLadybugGame", 1398, 288, 268, 242, 1531, 368, "choice_screen_ladybug"},
      {"spider", "btnSpiderGame", 1240, 84, 228, 188, 1355, 160, "choice_screen_spider"},
      {"butterfly", "btnButterflyGame", 488, 850, 238, 174, 580, 917, "choice_screen_caterpillar"},
      {"frog", "btnFrogGame", 756, 888, 312, 190, 900, 963, "choice_screen_frog"},
      {"fish", "btnFishGame", 1070, 356, 186, 136, 1161, 408, "choice_screen_fishes"},
      {"bee", "btnBeeGame", 1428, 747, 210, 246, 1531, 840, "choice_screen_bee"},
  };
  const json data = ContentFiles::load(ContentFiles::dataDirectory() / "choiceAnimalsData.json");
  // The four keys are the ones read below; a fifth would go unnoticed without this line. The two
  // size checks after it end the test early, so the loop never indexes past either list.
  ASSERT_EQ(data.size(), 4u);
  ASSERT_EQ(data["touchObjects"].size(), std::size(rows));
  ASSERT_EQ(data["helpObjects"].size(), std::size(rows));
  std::vector<std::string> names;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    names.push_back(r.name);
    const json zone = {{"type", r.type},
                       {"name", r.name},
                       {"x", std::to_string(r.x)},
                       {"y", std::to_string(r.y)},
                       {"width", std::to_string(r.width)},
                       {"height", std::to_string(r.height)}};
    // A spot carries the bare name as its type, while the zone's type is the button name: "sheep"
    // against "btnSheepGame".
    const json spot = {
        {"type", r.name}, {"x", std::to_string(r.hintX)}, {"y", std::to_string(r.hintY)}, {"size", "380"}};
    EXPECT_EQ(data["touchObjects"][i], zone);
    EXPECT_EQ(data["helpObjects"][i], spot);
    EXPECT_EQ(data["animationNames"][r.name], r.timeline);
    // Each awake animal loops its own clip.
    const auto scenario = std::find_if(data["scenarios"].begin(), data["scenarios"].end(),
                                       [&](const json& s) { return s["name"] == r.name; });
    // Must stop the test, since the next line dereferences the iterator.
    ASSERT_NE(scenario, data["scenarios"].end()) << r.name;
    EXPECT_EQ(AnimalDataValidator::describe(*scenario), std::string("loop ") + r.name);
  }
  // The loop proves that each row is present; the equal sizes prove that nothing else is. The row
  // names are distinct, so fourteen found out of fourteen leaves no room for an extra.
  EXPECT_EQ(data["animationNames"].size(), std::size(rows));
  EXPECT_EQ(data["scenarios"].size(), std::size(rows));
  // The names gathered in the loop are passed as the scenarios that must exist.
  const auto problems = AnimalDataValidator::validateScenarios(data, names);
  EXPECT_TRUE(problems.empty()) << problems;
}
