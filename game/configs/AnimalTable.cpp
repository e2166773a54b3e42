#include "game/configs/AnimalTable.h"

#include <algorithm>
#include <cctype>

#include "game/GameConst.h"
#include "game/view/locations/BeeLocation.h"
#include "game/view/locations/ButterflyLocation.h"
#include "game/view/locations/CatLocation.h"
#include "game/view/locations/DogLocation.h"
#include "game/view/locations/FishLocation.h"
#include "game/view/locations/FrogLocation.h"
#include "game/view/locations/HamsterLocation.h"
#include "game/view/locations/LadybugLocation.h"
#include "game/view/locations/MouseLocation.h"
#include "game/view/locations/PeckerLocation.h"
#include "game/view/locations/PigCowLocation.h"
#include "game/view/locations/RabbitLocation.h"
#include "game/view/locations/SheepLocation.h"
#include "game/view/locations/SpiderLocation.h"
#include "game/view/screens/BeeGameScreen.h"
#include "game/view/screens/ButterflyGameScreen.h"
#include "game/view/screens/CatGameScreen.h"
#include "game/view/screens/DogGameScreen.h"
#include "game/view/screens/FishGameScreen.h"
#include "game/view/screens/FrogGameScreen.h"
#include "game/view/screens/HamsterGameScreen.h"
#include "game/view/screens/LadybugGameScreen.h"
#include "game/view/screens/MouseGameScreen.h"
#include "game/view/screens/PeckerGameScreen.h"
#include "game/view/screens/PigCowGameScreen.h"
#include "game/view/screens/RabbitGameScreen.h"
#include "game/view/screens/SheepGameScreen.h"
#include "game/view/screens/SpiderGameScreen.h"

namespace game {
namespace {

using Kind = BackdropLayout::Kind;
using Action = VoiceBranch::Action;

template <class Location>
std::shared_ptr<AnimalLocation> location(LocationParams params) {
  return std::make_shared<Location>(std::move(params));
}

template <class Screen>
std::shared_ptr<AnimalGameScreen> screen(GameScreenModel* model, const AnimalRow& row) {
  return std::make_shared<Screen>(model, row);
}

// The voice branches the rows share.
VoiceBranch fadeOthersAndPlay(std::string type, bool onceAShow = false) {
  return {std::move(type), Action::FadeOthersAndPlay, onceAShow};
}
VoiceBranch play(std::string type, bool onceAShow = false) { return {std::move(type), Action::Play, onceAShow}; }
VoiceBranch schedule(std::string type, TimedVoice voice, std::uint32_t delayMs) {
  return {std::move(type), Action::Schedule, false, voice, delayMs};
}

const StepTrigger ABILITY_STEP{GameConst::ABILITY_TO_WALK, GameConst::ABILITY_TO_WALK};
const StepTrigger WALK_STEP_SPEAKS_WALKING{GameConst::WALK, GameConst::WALKING};
constexpr bool ONCE_A_SHOW = true;
constexpr const char* PECKER_WALK_START = "walkStart";  // the first step of the pecker's walk

AnimalRow row(std::string name, int progressRank, BackdropLayout backdrop, std::uint32_t greetingDelayMs,
              std::vector<StepTrigger> triggers, std::vector<VoiceBranch> branches, LocationFactory makeLocation,
              GameScreenFactory makeScreen) {
  AnimalRow r;
  r.names = AnimalNames::of(std::move(name));
  r.progressRank = progressRank;
  r.backdrop = backdrop;
  r.greetingDelayMs = greetingDelayMs;
  r.stepTriggers = std::move(triggers);
  r.voiceBranches = std::move(branches);
  r.makeLocation = makeLocation;
  r.makeScreen = makeScreen;
  return r;
}

std::vector<AnimalRow> buildRows() {
  const BackdropLayout centred{};
  std::vector<AnimalRow> rows;
  rows.push_back(row("sheep", 7, centred, 1000, {ABILITY_STEP},
                     {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)}, location<SheepLocation>,
                     screen<SheepGameScreen>));
  rows.push_back(row("cat", 0, centred, 3500, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)},
                     location<CatLocation>, screen<CatGameScreen>));
  rows.push_back(row("dog", 3, centred, 3000, {ABILITY_STEP},
                     {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)}, location<DogLocation>,
                     screen<DogGameScreen>));
  rows.push_back(row("hamster", 9, {Kind::CentredAt, 1241, 222}, 2000, {ABILITY_STEP},
                     {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)}, location<HamsterLocation>,
                     screen<HamsterGameScreen>));
  rows.back().voiceAliases = {{GameConst::SECOND_EATING, GameConst::EATING}, {GameConst::THIRD_EATING, GameConst::EATING}};
  rows.push_back(row("pecker", 6, centred, 800, {{PECKER_WALK_START, GameConst::WALKING}},
                     {schedule(GameConst::WALKING, TimedVoice::Walking, 800)}, location<PeckerLocation>,
                     screen<PeckerGameScreen>));
  rows.push_back(row("mouse", 11, {Kind::CentredAt, 943, 335}, 2000, {ABILITY_STEP}, {play(GameConst::ABILITY_TO_WALK)},
                     location<MouseLocation>, screen<MouseGameScreen>));
  rows.push_back(row("pigCow", 10, centred, 2000, {ABILITY_STEP}, {play(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)},
                     location<PigCowLocation>, screen<PigCowGameScreen>));
  rows.push_back(row("rabbit", 13, centred, 3000,
                     {{RabbitGameScreen::START_ABILITY_TO_WALK, RabbitGameScreen::START_ABILITY_TO_WALK},
                      ABILITY_STEP,
                      WALK_STEP_SPEAKS_WALKING},
                     {play(RabbitGameScreen::START_ABILITY_TO_WALK),
                      schedule(GameConst::ABILITY_TO_WALK, TimedVoice::AbilityToWalk, 1500),
                      schedule(GameConst::WALKING, TimedVoice::Walking, 4500)},
                     location<RabbitLocation>, screen<RabbitGameScreen>));
  rows.back().givesCompliments = false;
  rows.push_back(row("ladybug", 2, {Kind::WakeCrossfade, 960, 540, 216}, 4500, {ABILITY_STEP},
                     {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK, ONCE_A_SHOW)}, location<LadybugLocation>,
                     screen<LadybugGameScreen>));
  rows.push_back(row("spider", 4, {Kind::SecondScene}, 3500,
                     {{GameConst::WALK, GameConst::WALK}, {SpiderGameScreen::IDLE_TAP_2, SpiderGameScreen::IDLE_TAP_2}},
                     {schedule(SpiderGameScreen::IDLE_TAP_2, TimedVoice::ButterflyHelp, 2000)},
                     location<SpiderLocation>, screen<SpiderGameScreen>));
  rows.push_back(row("butterfly", 5, centred, 3000, {WALK_STEP_SPEAKS_WALKING},
                     {schedule(GameConst::WALKING, TimedVoice::Walking, 4500)}, location<ButterflyLocation>,
                     screen<ButterflyGameScreen>));
  rows.push_back(row("frog", 1, centred, 3000, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)},
                     location<FrogLocation>, screen<FrogGameScreen>));
  rows.push_back(row("fish", 12, centred, 800, {ABILITY_STEP}, {fadeOthersAndPlay(GameConst::ABILITY_TO_WALK)},
                     location<FishLocation>, screen<FishGameScreen>));
  rows.back().voiceAliases = {{FishGameScreen::SECOND_IDLE_TAP, GameConst::IDLE_TAP},
                              {FishGameScreen::THIRD_IDLE_TAP, GameConst::IDLE_TAP}};
  rows.push_back(row("bee", 8, {Kind::WakeCrossfade, 960, 540, 0}, 3000, {WALK_STEP_SPEAKS_WALKING},
                     {schedule(GameConst::WALKING, TimedVoice::Walking, 4000)}, location<BeeLocation>,
                     screen<BeeGameScreen>));
  return rows;
}

}  // namespace

const char* voiceKeyOf(TimedVoice voice) {
  switch (voice) {
    case TimedVoice::Walking: return GameConst::WALKING;
    case TimedVoice::AbilityToWalk: return GameConst::ABILITY_TO_WALK;
    case TimedVoice::ButterflyHelp: return SpiderGameScreen::IDLE_TAP_2;
  }
  return "";
}

AnimalNames AnimalNames::of(std::string name) {
  AnimalNames n;
  std::string capital = name;
  if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
  n.modelKey = name + "GameScreen";
  n.guiEvent = "btn" + capital + "Game";
  n.folder = name + "/";
  n.dataName = name + "Data";
  n.scenePicture = name + "ScreenBG";
  n.name = std::move(name);
  return n;
}

const VoiceBranch* AnimalRow::branchOf(std::string_view voiceType) const {
  for (const VoiceBranch& branch : voiceBranches)
    if (branch.voiceType == voiceType) return &branch;
  return nullptr;
}

const std::string& AnimalRow::resolveAlias(const std::string& voiceType) const {
  for (const VoiceAlias& alias : voiceAliases)
    if (alias.from == voiceType) return alias.to;
  return voiceType;
}

const std::vector<AnimalRow>& AnimalTable::rows() {
  static const std::vector<AnimalRow> table = buildRows();
  return table;
}

const AnimalRow* AnimalTable::byName(std::string_view name) {
  for (const AnimalRow& r : rows())
    if (r.names.name == name) return &r;
  return nullptr;
}

const AnimalRow* AnimalTable::byModelKey(std::string_view modelKey) {
  for (const AnimalRow& r : rows())
    if (r.names.modelKey == modelKey) return &r;
  return nullptr;
}

std::vector<std::string> AnimalTable::progressOrder() {
  std::vector<const AnimalRow*> sorted;
  for (const AnimalRow& r : rows()) sorted.push_back(&r);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AnimalRow* a, const AnimalRow* b) { return a->progressRank < b->progressRank; });
  std::vector<std::string> names;
  for (const AnimalRow* r : sorted) names.push_back(r->names.name);
  return names;
}

}  // namespace game
