#include "tests/soak/SoakDriver.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/anim/BundleLoading.h"
#include "engine/assets/WorkerPool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/rating/UrlOpener.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runtime.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "game/configs/AnimalTable.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/controllers/VersionsDataController.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "tests/soak/Steering.h"
#include "tests/soak/TouchTargets.h"

namespace soak {
namespace {

// Languages whose voice prompts the server does not offer: choosing one and asking for voice
// prompts brings up the localization notice.
constexpr const char* LANGUAGES_WITHOUT_VOICES[] = {"ru", "ja"};

// Shares of the aimed taps. A scene is won only through its steps, in their order, and the
// map moves on only through an animal still asleep: most taps go there, so play-throughs end.
constexpr double HINT_SHARE = 0.3;
constexpr double NEXT_SHARE = 0.3;
constexpr double FORWARD_SHARE = 0.2;
constexpr double SCENE_SPOT_SHARE = 0.15;
constexpr double SPOT_SHARE = 0.25;
constexpr double TARGET_SHARE = 0.2;
// A touch that would land on a back button of the map or a scene stays there this often, else
// it is drawn again: leaving is soaked too, but seldom enough that play-throughs end.
constexpr double RETREAT_KEPT = 0.05;
constexpr int REDRAWS = 8;
// Sets the game's random stream apart from the driver's: a change in how often the game draws
// leaves the touches of a seed as they were.
constexpr std::uint64_t GAME_STREAM = 0x9e3779b97f4a7c15ULL;
// How often a child waits for a scene's animal to finish acting before tapping again, and how long at most.
constexpr double WAITS_FOR_ANIMAL = 0.7;
constexpr int ANIMAL_WAIT_MS = 4000;

// "rate" opens nothing during a soak.
struct NoUrlOpener : engine::UrlOpener {
  bool open(const std::string&) override { return true; }
};

std::uint64_t wallMs() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

SoakDriver::SoakDriver(SoakOptions options)
    : m_options(options), m_random(options.seed), m_gameRandom(options.seed ^ GAME_STREAM) {}

SoakDriver::~SoakDriver() {
  m_game.shutDown();
}

long SoakDriver::residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

void SoakDriver::launch() {
  m_game.beforeStartUp = [this] {
    // The game's own chances (compliments, hints, voices) come from the seed too.
    game::RandomSource::set([this] { return std::uniform_real_distribution<double>(0, 1)(m_gameRandom); });
    // The rating record's clock runs with game time, a second for each millisecond, so a
    // "later" comes due again within a long run.
    game::AppRatingController::setService(game::AppRatingController::makeLocalService(
        std::make_shared<NoUrlOpener>(),
        [this] { return std::int64_t{1'700'000'000} + static_cast<std::int64_t>(m_game.nowMs()); }));
  };
  m_game.launch(m_options.width, m_options.height, /*rasterizes=*/false);
  nlohmann::json versions = nlohmann::json::object();
  for (const std::string& lang : game::GameConfig::supportedLanguages()) versions[lang] = "1";
  for (const char* lang : LANGUAGES_WITHOUT_VOICES) versions.erase(lang);
  game::VersionsDataController::saveLocalVersions(versions);
  // The probe answers on a later frame, as the network would.
  std::weak_ptr<bool> alive = m_alive;
  game::VoiceCheck::hooks().isConnection = [this, alive](std::function<void(bool)> answer) {
    const bool online = m_probeAnswered && chance(0.5);
    m_probeAnswered = true;
    engine::MainThreadQueue::post([alive, answer = std::move(answer), online] {
      if (!alive.expired()) answer(online);
    });
  };
  // In the driver's own frames, which wait for the file jobs: the start-up takes the same game
  // time at every run of a seed.
  for (int n = 0; n < m_game.loadFrameCap() && !m_game.viewsBuilt(); ++n) frame();
  m_result.launched = m_game.viewsBuilt();
}

SoakResult SoakDriver::run() {
  m_wallStart = wallMs();
  launch();
  if (!m_result.launched) return m_result;
  long nextReport = m_options.reportEvery;
  while (m_result.touches < m_options.touches) {
    act();
    if (m_options.reportEvery > 0 && m_result.touches >= nextReport) {
      sampleResident(false);
      report("progress");
      nextReport += m_options.reportEvery;
    }
  }
  sampleResident(false);
  m_result.residentKbAtEnd = residentKb();
  m_result.exceptionTraces = m_traces.exceptions();
  report("end");
  return m_result;
}

void SoakDriver::act() {
  const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
  if (roll < 0.01) pauseAndResume();
  else if (roll < 0.06) twoFingers();
  else if (roll < 0.20) drag();
  else tap();
  idle();
}

void SoakDriver::tap() {
  const int id = m_nextFinger++;
  const engine::Point at = aimedPoint();
  finger(SDL_FINGERDOWN, id, at);
  frame();
  for (int held = between(0, 3); held > 0; --held) frame();
  finger(SDL_FINGERUP, id, at);
  frame();
  ++m_result.touches;
}

void SoakDriver::drag() {
  const int id = m_nextFinger++;
  const Steering steer = steering();
  engine::Point at = chance(0.5) ? aimedPoint() : freePoint(steer);
  finger(SDL_FINGERDOWN, id, at);
  frame();
  const float reach = static_cast<float>(m_options.width) / 6;
  for (int steps = between(2, 12); steps > 0; --steps) {
    at.x += std::uniform_real_distribution<float>(-reach, reach)(m_random);
    at.y += std::uniform_real_distribution<float>(-reach, reach)(m_random);
    finger(SDL_FINGERMOTION, id, at);  // may leave the drawing area
    frame();
  }
  if (steer.isRetreat(at) && !chance(RETREAT_KEPT)) {
    at = freePoint(steer);
    finger(SDL_FINGERMOTION, id, at);
    frame();
  }
  finger(SDL_FINGERUP, id, at);
  frame();
  ++m_result.touches;
}

void SoakDriver::twoFingers() {
  const int first = m_nextFinger++;
  const int second = m_nextFinger++;
  engine::Point a = aimedPoint();
  engine::Point b = aimedPoint();
  finger(SDL_FINGERDOWN, first, a);
  if (chance(0.5)) frame();  // the second finger a frame later, or in the same frame
  finger(SDL_FINGERDOWN, second, b);
  frame();
  for (int steps = between(0, 4); steps > 0; --steps) {
    a.x += static_cast<float>(between(-40, 40));
    b.y += static_cast<float>(between(-40, 40));
    finger(SDL_FINGERMOTION, first, a);
    finger(SDL_FINGERMOTION, second, b);
    frame();
  }
  finger(SDL_FINGERUP, chance(0.5) ? first : second, chance(0.5) ? a : b);
  if (chance(0.5)) frame();
  finger(SDL_FINGERUP, first, a);  // one of the two ends twice: the second end is a stray
  finger(SDL_FINGERUP, second, b);
  frame();
  m_result.touches += 2;
}

void SoakDriver::pauseAndResume() {
  window(chance(0.5) ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_HIDDEN);
  frame();
  if (chance(0.3)) {  // a finger that comes while the app is away
    const int id = m_nextFinger++;
    finger(SDL_FINGERDOWN, id, aimedPoint());
    frame();
    finger(SDL_FINGERUP, id, freePoint(steering()));
    ++m_result.touches;
  }
  for (int away = between(1, 40); away > 0; --away) frame(50);
  window(SDL_WINDOWEVENT_SHOWN);
  window(SDL_WINDOWEVENT_RESTORED);
  frame();
}

void SoakDriver::idle() {
  const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
  if (roll < 0.80) {
    // A scene takes no taps while its animal acts: a child mostly waits for it there.
    const int least = isSceneShown() ? 8 : 0;
    for (int n = between(least, least + 3); n > 0; --n) frame();
    if (chance(WAITS_FOR_ANIMAL))
      for (int waited = 0; waited < ANIMAL_WAIT_MS && steering().isSceneBusy; waited += game::support::GameLaunch::FRAME_MS)
        frame();
  } else if (roll < 0.97) {
    for (int n = between(5, 60); n > 0; --n) frame();
  } else {
    // Long enough for hints, notices that wait and a movie's end.
    for (int ms = between(1000, 8000); ms > 0; ms -= 50) frame(50);
  }
}

Steering SoakDriver::steering() {
  engine::Engine* engine = m_game.runtime().engine();
  return engine ? steeringOf(m_game, engine->stage()) : Steering{};
}

engine::Point SoakDriver::aimedPoint() {
  const Steering steer = steering();
  return awayFromRetreat(steer, [&] { return drawAimed(steer); });
}

engine::Point SoakDriver::freePoint(const Steering& steer) {
  return awayFromRetreat(steer, [&] { return randomPoint(); });
}

template <class Draw>
engine::Point SoakDriver::awayFromRetreat(const Steering& steer, Draw draw) {
  engine::Point at = draw();
  for (int again = 0; again < REDRAWS && steer.isRetreat(at) && !chance(RETREAT_KEPT); ++again) at = draw();
  return at;
}

engine::Point SoakDriver::drawAimed(const Steering& steer) {
  const auto pick = [this](const std::vector<engine::Point>& points) {
    return points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
  };
  const double roll = std::uniform_real_distribution<double>(0, 1)(m_random);
  double edge = 0;
  if (steer.hint && roll < (edge += HINT_SHARE)) return *steer.hint;
  if (!steer.next.empty() && roll < (edge += NEXT_SHARE)) return pick(steer.next);
  if (!steer.forward.empty() && roll < (edge += FORWARD_SHARE)) return pick(steer.forward);
  const std::vector<engine::Point> spots = dataSpots();
  if (!spots.empty() && roll < (edge += isSceneShown() ? SCENE_SPOT_SHARE : SPOT_SHARE)) return pick(spots);
  if (roll < (edge += TARGET_SHARE)) {
    if (engine::Engine* engine = m_game.runtime().engine()) {
      const std::vector<engine::Point> targets = touchTargets(engine->stage());
      if (!targets.empty()) return pick(targets);
    }
  }
  return randomPoint();
}

bool SoakDriver::isSceneShown() {
  for (const game::AnimalRow& row : game::AnimalTable::rows())
    if (m_game.isShown(row.names.modelKey)) return true;
  return false;
}

engine::Point SoakDriver::randomPoint() {
  return {std::uniform_real_distribution<float>(0, static_cast<float>(m_options.width))(m_random),
          std::uniform_real_distribution<float>(0, static_cast<float>(m_options.height))(m_random)};
}

std::vector<engine::Point> SoakDriver::dataSpots() {
  std::vector<engine::Point> spots;
  for (const game::AnimalRow& row : game::AnimalTable::rows()) {
    if (!m_game.isShown(row.names.modelKey)) continue;
    if (const game::AnimalDataPtr data = game::AnimalData::of(row.names.dataName))
      for (const std::string& type : stepTypes())
        if (const game::HelpSpotPtr spot = data->helpSpot(type)) spots.push_back(game::design(spot->x, spot->y));
    return spots;
  }
  if (m_game.isShown("choiceAnimalsScreen") && game::GameGlobs::assets()) {
    if (auto choice = game::GameGlobs::assets()->getObject("choiceAnimalsData")) {
      for (const nlohmann::json& zone : (*choice)["touchObjects"]) {
        try {
          const double x = std::stod(zone["x"].get<std::string>()) + std::stod(zone["width"].get<std::string>()) / 2;
          const double y = std::stod(zone["y"].get<std::string>()) + std::stod(zone["height"].get<std::string>()) / 2;
          spots.push_back(game::design(x, y));
        } catch (const std::exception&) {
          // a zone the map reads differently: the touch targets still reach it
        }
      }
    }
  }
  return spots;
}

void SoakDriver::finger(std::uint32_t type, int id, engine::Point at) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = id;
  event.tfinger.x = at.x / static_cast<float>(m_options.width);
  event.tfinger.y = at.y / static_cast<float>(m_options.height);
  SDL_PushEvent(&event);
}

void SoakDriver::window(std::uint8_t windowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = windowEvent;
  SDL_PushEvent(&event);
}

void SoakDriver::frame(int milliseconds) {
  m_game.runtime().runFrames(1, static_cast<std::uint64_t>(milliseconds));
  ++m_result.frames;
  m_tally.observe(m_game);
  const long ends = m_tally.visits(game::GameConst::FINAL_GAME_SCREEN);
  if (ends > m_result.playThroughs) {
    m_result.playThroughs = ends;
    sampleResident(true);
    report("play-through end");
  }
  // Every file job started in this frame has posted its result before the next one. Scene
  // bundles read on threads of their own; waiting for them too replays a seed exactly, but
  // spends the reading's wall time outside the frames.
  engine::WorkerPool::shared().waitIdle();
  if (m_options.waitForBundles)
    while (engine::BundleLoading::readsUnderWay() > 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void SoakDriver::sampleResident(bool atPlayThroughEnd) {
  if (m_result.playThroughs == 0) return;
  const long kb = residentKb();
  if (m_result.residentKbAtFirstPlayThrough == 0) {
    m_result.residentKbAtFirstPlayThrough = kb;
    return;
  }
  if (atPlayThroughEnd) m_result.maxResidentKbAtLaterEnds = std::max(m_result.maxResidentKbAtLaterEnds, kb);
  m_result.maxResidentKbAfterFirst = std::max(m_result.maxResidentKbAfterFirst, kb);
}

void SoakDriver::report(const char* label) {
  std::printf("[soak] %-18s touches %ld  frames %ld  game %.0f s  wall %.1f s  screens %d/%zu  awake %zu  play-throughs %ld"
              "  VmRSS %ld kB  traces %ld (exceptions %ld)\n",
              label, m_result.touches, m_result.frames, static_cast<double>(m_game.nowMs()) / 1000,
              static_cast<double>(wallMs() - m_wallStart) / 1000, m_tally.reached(), m_tally.keys().size(),
              game::LocationsDataController::locationStates().completedLocations.size(), m_result.playThroughs, residentKb(), m_traces.lines(), m_traces.exceptions());
  std::fflush(stdout);
}

}  // namespace soak
