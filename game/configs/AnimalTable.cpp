/*
 * Holds the settings of each animal as one row and finds rows by name, data name or model key. A
 * row function calls row() for the names, rank, backdrop, delays and voices, then adds the scene
 * and whatever else differs from the defaults. Within a row, a step trigger leads from a step key
 * to a voice type, and branchOf finds how a voice type is to be played. The table is built once,
 * on the first call of rows(), and the look-ups return pointers into it.
 */
#include "game/configs/AnimalTable.h"

#include <algorithm>
#include <cctype>

#include "game/GameConst.h"

namespace game {
namespace {

using Kind = BackdropLayout::Kind;
using Action = VoiceBranch::Action;

// The voice branches the rows share.
VoiceBranch fadeOthersAndPlay(std::string type, bool onceAShow = false) {
  // No timed voice or delay is named, so those two fields keep their defaults; only schedule()
  // sets them.
  return {std::move(type), Action::FadeOthersAndPlay, onceAShow};
}
VoiceBranch play(std::string type, bool onceAShow = false) { return {std::move(type), Action::Play, onceAShow}; }
VoiceBranch schedule(std::string type, TimedVoice voice, std::uint32_t delayMs) {
  return {std::move(type), Action::Schedule, false, voice, delayMs};
}

// The first text is the step key, the second the voice type. They are equal here, but the walk
// step below shows that they need not be.
const StepTrigger ABILITY_STEP{GameConst::ABILITY_TO_WALK, GameConst::ABILITY_TO_WALK};
const StepTrigger WALK_STEP_SPEAKS_WALKING{GameConst::WALK, GameConst::WALKING};
constexpr bool ONCE_A_SHOW = true;
// The default layout, shared by the rows whose backdrop needs no numbers.
const BackdropLayout CENTRED{};

// Step keys of single animals that their rows name.
constexpr const char* PECKER_WALK_START = "walkStart";               // the first step of the pecker's walk
constexpr const char* START_ABILITY_TO_WALK = "startAbilityToWalk";  // the rabbit's first line about walking
constexpr const char* IDLE_TAP_2 = "idleTap2";                       // the spider's step of the butterfly's visit
constexpr const char* SECOND_IDLE_TAP = "secondIdleTap";             // the second and third fish's taps
constexpr const char* THIRD_IDLE_TAP = "thirdIdleTap";
constexpr const char* IDLE_SECOND_TAP = "idleSecondTap";  // the ladybug's second tap
constexpr const char* FOURTH_EATING = "fourthEating";     // the spider's fourth cloud

constexpr const char* CARE = GameConst::CARE;
constexpr const char* EATING = GameConst::EATING;
constexpr const char* FOOD = GameConst::FOOD;
constexpr const char* IDLE_TAP = GameConst::IDLE_TAP;
constexpr const char* PLAY = GameConst::PLAY;
constexpr const char* SECOND_EATING = GameConst::SECOND_EATING;
constexpr const char* SECOND_FOOD = GameConst::SECOND_FOOD;
constexpr const char* THIRD_EATING = GameConst::THIRD_EATING;
constexpr const char* THIRD_FOOD = GameConst::THIRD_FOOD;
constexpr const char* WAKE_UP = GameConst::WAKE_UP;

// The scene parts of the rows.
constexpr bool FUN_OBJECT = true;
// In this table a row lists otherScenarios exactly when it has a fun object; keep the two in step
// when changing a row.
constexpr bool NO_FUN_OBJECT = false;
constexpr bool ABILITY_CLIP_ONCE = true;
// Taken from the default of SceneRow, so the sheep and the cat, which use it, follow a change made
// there.
const std::vector<std::string> BASE_ACTIONS = SceneRow{}.necessaryActions;
// "...Extended" zones: none, or standing for their plain type.
const SceneRow::ExtendedZones NO_EXTENDED_ZONES{false, {}, {}};
const SceneRow::ExtendedZones PLAIN_TYPE{true, {}, {}};
// "...Extended" zones that stand for one of these foods, drawn at random (only for the plain
// type `onlyFor`, when one is named).
SceneRow::ExtendedZones randomFood(std::vector<std::string> foods, std::string onlyFor = {}) {
  return {true, std::move(foods), std::move(onlyFor)};
}
SceneRow scene(std::vector<std::string> necessaryActions, bool hasFunObject,
               SceneRow::ExtendedZones extendedZones = NO_EXTENDED_ZONES, bool abilityClipPlaysOnce = false) {
  // The scenario lists start empty. Assigning this result replaces the whole scene, so a row
  // function must fill the lists after the assignment, not before.
  return {std::move(necessaryActions), hasFunObject, std::move(extendedZones), abilityClipPlaysOnce, {}, {}};
}

AnimalRow row(std::string name, int progressRank, BackdropLayout backdrop, std::uint32_t greetingDelayMs,
              std::vector<StepTrigger> triggers, std::vector<VoiceBranch> branches) {
  // Fields without a parameter, such as the voice aliases and givesCompliments, keep their
  // defaults until a row function sets them.
  AnimalRow r;
  r.names = AnimalNames::of(std::move(name));
  r.progressRank = progressRank;
  r.backdrop = backdrop;
  r.greetingDelayMs = greetingDelayMs;
  r.stepTriggers = std::move(triggers);
  r.voiceBranches = std::move(branches);
  return r;
}

AnimalRow sheepRow() {
  AnimalRow r =
      row("sheep", 7, CENTRED, 1000, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)});
  // The draw between the two foods is limited to the plain type SECOND_FOOD; the other rows that
  // call randomFood name no such limit.
  r.scene = scene(BASE_ACTIONS, FUN_OBJECT, randomFood({FOOD, SECOND_FOOD}, SECOND_FOOD));
  r.scene.animalScenarios = {"sleep",  "sleepTap",     "foodTap", "secondFoodTap", "careTap", "wakeUp",
                             "eating", "secondEating", "care",    "abilityToWalk", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay"};
  return r;
}

AnimalRow catRow() {
  // Unlike the sheep's, this ability branch is not limited to once a show.
  AnimalRow r = row("cat", 0, CENTRED, 3500, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)});
  r.scene = scene(BASE_ACTIONS, FUN_OBJECT, PLAIN_TYPE, ABILITY_CLIP_ONCE);
  r.scene.animalScenarios = {"sleep",  "sleepTap",     "foodTap", "secondFoodTap", "careTap", "wakeUp",
                             "eating", "secondEating", "care",    "abilityToWalk", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay"};
  return r;
}

AnimalRow dogRow() {
  AnimalRow r =
      row("dog", 3, CENTRED, 3000, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)});
  // CARE is not among the necessary actions, and the row has no care scenario either.
  r.scene = scene({WAKE_UP, EATING, SECOND_EATING}, NO_FUN_OBJECT, PLAIN_TYPE, ABILITY_CLIP_ONCE);
  // Besides the plain idle tap and eating scenarios there are variants with the cat, which the
  // checks need to know by name as well.
  r.scene.animalScenarios = {"sleep",         "sleepTap",       "foodTap",       "secondFoodTap",
                             "wakeUp",        "idleTap",        "eating",        "secondEating",
                             "abilityToWalk", "idleTapWithCat", "eatingWithCat", "secondEatingWithCat",
                             "walk"};
  return r;
}

AnimalRow hamsterRow() {
  AnimalRow r = row("hamster", 9, {Kind::CentredAt, 1241, 222}, 2000, {ABILITY_STEP},
                    {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)});
  r.scene = scene({WAKE_UP, EATING, SECOND_EATING, CARE, PLAY, THIRD_EATING}, FUN_OBJECT,
                  randomFood({FOOD, SECOND_FOOD, THIRD_FOOD}));
  r.scene.animalScenarios = {"sleep",       "sleepTap", "foodTap", "secondFoodTap", "thirdFoodTap",
                             "careTap",     "playTap",  "wakeUp",  "eating",        "secondEating",
                             "thirdEating", "care",     "play",    "walk"};
  // The ability to walk stands here with a stop scenario of its own, not among the animal's
  // scenarios as for the sheep.
  r.scene.otherScenarios = {"funDefault",    "funPlay",       "funCarrotDefault",
                            "funCarrotPlay", "abilityToWalk", "abilityToWalkStop"};
  // Voices for the second and third food share the one for the first: resolveAlias turns
  // SECOND_EATING and THIRD_EATING into EATING.
  r.voiceAliases = {{SECOND_EATING, EATING}, {THIRD_EATING, EATING}};
  return r;
}

AnimalRow peckerRow() {
  // The trigger is the key "walkStart", not the general walk step, and the voice follows 800 ms
  // after it. The 800 before the triggers is the greeting delay, a separate value.
  AnimalRow r = row("pecker", 6, CENTRED, 800, {{PECKER_WALK_START, GameConst::WALKING}},
                    {schedule(GameConst::WALKING, TimedVoice::Walking, 800)});
  r.scene =
      scene({WAKE_UP, EATING, SECOND_EATING, THIRD_EATING}, NO_FUN_OBJECT, randomFood({FOOD, SECOND_FOOD, THIRD_FOOD}));
  r.scene.animalScenarios = {"sleep",  "sleepTap",     "foodTap",     "secondFoodTap", "thirdFoodTap", "wakeUp",
                             "eating", "secondEating", "thirdEating", "abilityToWalk", "walk"};
  return r;
}

AnimalRow mouseRow() {
  // Plays the ability voice without fading others, as the pigCow row does too.
  AnimalRow r = row("mouse", 11, {Kind::CentredAt, 943, 335}, 2000, {ABILITY_STEP}, {play(GameConst::ABILITY_TO_WALK)});
  r.scene = scene({WAKE_UP, EATING, SECOND_EATING}, FUN_OBJECT, randomFood({FOOD, SECOND_FOOD}));
  r.scene.animalScenarios = {"sleep",   "sleepTap", "foodTap",      "secondFoodTap", "wakeUp",
                             "idleTap", "eating",   "secondEating", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay", "abilityToWalk", "abilityToWalkStop"};
  return r;
}

AnimalRow pigCowRow() {
  AnimalRow r = row("pigCow", 10, CENTRED, 2000, {ABILITY_STEP}, {play(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)});
  r.scene = scene({WAKE_UP, EATING, SECOND_EATING}, FUN_OBJECT, PLAIN_TYPE);
  // The sleep tap and the idle tap each have a second scenario for the pig.
  r.scene.animalScenarios = {"sleep",   "sleepTap",   "sleepTapPig", "foodTap",      "secondFoodTap", "wakeUp",
                             "idleTap", "idleTapPig", "eating",      "secondEating", "abilityToWalk", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay"};
  return r;
}

AnimalRow rabbitRow() {
  // Three triggers lead to three branches: the first line about walking plays at once, the ability
  // voice is scheduled after 1500 ms and the walking voice after 4500 ms, each counted from its
  // own trigger.
  AnimalRow r = row("rabbit", 13, CENTRED, 3000,
                    {{START_ABILITY_TO_WALK, START_ABILITY_TO_WALK}, ABILITY_STEP, WALK_STEP_SPEAKS_WALKING},
                    {play(START_ABILITY_TO_WALK), schedule(GameConst::ABILITY_TO_WALK, TimedVoice::AbilityToWalk, 1500),
                     schedule(GameConst::WALKING, TimedVoice::Walking, 4500)});
  r.scene = scene({WAKE_UP, EATING}, FUN_OBJECT);
  r.scene.animalScenarios = {"sleep", "sleepTap", "foodTap", "wakeUp", "idleTap", "eating", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay"};
  // The only row that turns compliments off.
  r.givesCompliments = false;
  return r;
}

AnimalRow ladybugRow() {
  AnimalRow r = row("ladybug", 2, {Kind::WakeCrossfade, 960, 540, 216}, 4500, {ABILITY_STEP},
                    {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)});
  // Both idle taps are necessary actions here, so each needs its scenario in the list below.
  r.scene = scene({WAKE_UP, IDLE_TAP, IDLE_SECOND_TAP}, NO_FUN_OBJECT, NO_EXTENDED_ZONES, ABILITY_CLIP_ONCE);
  r.scene.animalScenarios = {"sleep", "sleepTap", "wakeUp", "idleTap", "idleSecondTap", "abilityToWalk", "walk"};
  return r;
}

AnimalRow spiderRow() {
  // The walk trigger has no branch of its own, so branchOf answers null for that type; the step of
  // the butterfly's visit is the one with a scheduled voice, after 2000 ms.
  AnimalRow r =
      row("spider", 4, {Kind::SecondScene}, 3500, {{GameConst::WALK, GameConst::WALK}, {IDLE_TAP_2, IDLE_TAP_2}},
          {schedule(IDLE_TAP_2, TimedVoice::IdleTap2, 2000)});
  r.scene = scene({WAKE_UP, EATING, SECOND_EATING, THIRD_EATING, FOURTH_EATING}, FUN_OBJECT);
  r.scene.animalScenarios = {"sleep", "sleepTap", "wakeUp", "idleTap", "idleSecondTap", "walk"};
  // The four foods have their idle, tap and eating scenarios here, so the eating actions named
  // above are not found among the animal's scenarios.
  r.scene.otherScenarios = {"funDefault",     "funPlay",      "foodIdle",      "secondFoodIdle", "thirdFoodIdle",
                            "fourthFoodIdle", "foodTap",      "secondFoodTap", "thirdFoodTap",   "fourthFoodTap",
                            "eating",         "secondEating", "thirdEating",   "fourthEating",   "abilityToWalk"};
  return r;
}

AnimalRow butterflyRow() {
  // No ability step is listed; the walk step alone triggers a voice, 4500 ms later.
  AnimalRow r = row("butterfly", 5, CENTRED, 3000, {WALK_STEP_SPEAKS_WALKING},
                    {schedule(GameConst::WALKING, TimedVoice::Walking, 4500)});
  r.scene = scene({WAKE_UP, EATING}, FUN_OBJECT);
  r.scene.animalScenarios = {"sleep",  "sleepTap",     "secondFoodTap", "wakeUp", "eatingWithAbility",
                             "eating", "secondEating", "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay", "funShovelDefault", "funShovelPlay"};
  return r;
}

AnimalRow frogRow() {
  AnimalRow r = row("frog", 1, CENTRED, 3000, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)});
  r.scene = scene({WAKE_UP, IDLE_TAP, EATING}, FUN_OBJECT);
  r.scene.animalScenarios = {"sleep", "sleepTap", "wakeUp", "idleTap", "idleTap2", "eating", "walk"};
  // The fun scenarios are named "funStart" and "funTap" here, where the other rows with a fun
  // object have "funDefault" and "funPlay".
  r.scene.otherScenarios = {"funStart", "funTap", "abilityToWalk", "abilityToWalkStop"};
  return r;
}

AnimalRow fishRow() {
  AnimalRow r = row("fish", 12, CENTRED, 800, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)});
  r.scene = scene({WAKE_UP, EATING, IDLE_TAP, SECOND_IDLE_TAP, THIRD_IDLE_TAP}, FUN_OBJECT);
  r.scene.animalScenarios = {"sleep",          "sleepTap",     "secondSleepTap", "thirdSleepTap", "foodTap",
                             "wakeUp",         "eating",       "idleTap",        "idleTap2",      "secondIdleTap",
                             "secondIdleTap2", "thirdIdleTap", "thirdIdleTap2",  "walk"};
  r.scene.otherScenarios = {"funDefault", "funPlay", "clockFun", "abilityToWalk", "abilityToWalkStop"};
  // The taps on the second and third fish are separate actions but share the voice of the first.
  r.voiceAliases = {{SECOND_IDLE_TAP, IDLE_TAP}, {THIRD_IDLE_TAP, IDLE_TAP}};
  return r;
}

AnimalRow beeRow() {
  // The layout differs from the ladybug's only in its last number, 0 instead of 216.
  AnimalRow r = row("bee", 8, {Kind::WakeCrossfade, 960, 540, 0}, 3000, {WALK_STEP_SPEAKS_WALKING},
                    {schedule(GameConst::WALKING, TimedVoice::Walking, 4000)});
  r.scene = scene({WAKE_UP}, NO_FUN_OBJECT);
  r.scene.animalScenarios = {"sleep", "sleepTap", "wakeUp", "idleTap", "walk"};
  return r;
}

// In the stacking order of the game screens.
std::vector<AnimalRow> buildRows() {
  // This order is not the order of progress: the sheep comes first here but has rank 7. A new
  // animal needs its row in this list and a rank of its own; the ranks now run from 0 to 13
  // without a gap or a duplicate.
  return {sheepRow(),  catRow(),     dogRow(),    hamsterRow(),   peckerRow(), mouseRow(), pigCowRow(),
          rabbitRow(), ladybugRow(), spiderRow(), butterflyRow(), frogRow(),   fishRow(),  beeRow()};
}

}  // namespace

const char* voiceKeyOf(TimedVoice voice) {
  // There is no default label, so a compiler can warn when a new TimedVoice has no case. The
  // return after the switch serves a value outside the enum.
  switch (voice) {
    case TimedVoice::Walking:
      return GameConst::WALKING;
    case TimedVoice::AbilityToWalk:
      return GameConst::ABILITY_TO_WALK;
    case TimedVoice::IdleTap2:
      return IDLE_TAP_2;
  }
  return "";
}

// Derives every name from one word. "pigCow" gives "pigCowGameScreen", "btnPigCowGame", "pigCow/",
// "pigCowData" and "pigCowScreenBG", so renaming an animal changes all its keys at once.
AnimalNames AnimalNames::of(std::string name) {
  AnimalNames n;
  std::string capital = name;
  // Only the first letter changes, which keeps the inner capital of "pigCow". The cast to unsigned
  // char is needed because toupper is undefined for negative values.
  if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
  n.modelKey = name + "GameScreen";
  n.guiEvent = "btn" + capital + "Game";
  n.folder = name + "/";
  n.dataName = name + "Data";
  n.scenePicture = name + "ScreenBG";
  // Moved last, since the lines above still read it.
  n.name = std::move(name);
  return n;
}

// The first branch of the type wins. The pointer leads into this row's own vector, so it must not
// be kept beyond the row or a change to its branches.
const VoiceBranch* AnimalRow::branchOf(std::string_view voiceType) const {
  for (const VoiceBranch& branch : voiceBranches)
    if (branch.voiceType == voiceType) return &branch;
  return nullptr;
}

// Makes one step only: the result is not looked up again. Without an alias the argument itself
// comes back by reference, so a caller that passes a temporary must copy the result before the
// statement ends.
const std::string& AnimalRow::resolveAlias(const std::string& voiceType) const {
  for (const VoiceAlias& alias : voiceAliases)
    if (alias.from == voiceType) return alias.to;
  return voiceType;
}

const std::vector<AnimalRow>& AnimalTable::rows() {
  // Built from constants of this file such as ABILITY_STEP and BASE_ACTIONS, so the first call has
  // to come after their initialisation, not from a static initialiser elsewhere. Later calls
  // return the same vector, which keeps row pointers valid.
  static const std::vector<AnimalRow> table = buildRows();
  return table;
}

// Compares the whole name with its case, so "pigCow" is found and "pigcow" gives null.
const AnimalRow* AnimalTable::byName(std::string_view name) {
  for (const AnimalRow& r : rows())
    if (r.names.name == name) return &r;
  return nullptr;
}

// Expects the derived form, such as "catData"; the bare "cat" gives null.
const AnimalRow* AnimalTable::byDataName(std::string_view dataName) {
  for (const AnimalRow& r : rows())
    if (r.names.dataName == dataName) return &r;
  return nullptr;
}

const AnimalRow* AnimalTable::byModelKey(std::string_view modelKey) {
  for (const AnimalRow& r : rows())
    if (r.names.modelKey == modelKey) return &r;
  return nullptr;
}

std::vector<std::string> AnimalTable::progressOrder() {
  // Sorts pointers, because the table is const and has to keep its stacking order.
  std::vector<const AnimalRow*> sorted;
  for (const AnimalRow& r : rows()) sorted.push_back(&r);
  // Ranks 0, 1 and 2 put cat, frog and ladybug first. Were two ranks equal, the stable sort would
  // leave those rows in stacking order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AnimalRow* a, const AnimalRow* b) { return a->progressRank < b->progressRank; });
  std::vector<std::string> names;
  for (const AnimalRow* r : sorted) names.push_back(r->names.name);
  return names;
}

}  // namespace game
