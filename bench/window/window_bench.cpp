// The game's cost in a real window, measured from outside: starts the executable under the X
// display in DISPLAY (bench/window_bench.sh starts an Xvfb for it), follows its window, and reads
// /proc. One run prints one "name value" line per figure:
//   first_frame_ms   exec to the first present whose picture is not all black
//   rss_8s_mib       VmRSS 8 s after exec
//   menu_cpu_pct     CPU (user + system, % of one core) over 20 s at the still main menu
//   menu_fps         presents per second there (DAMAGE reports on the game's window)
//   choice_*         the same over 10 s on the choice of animals while its animations run, and its VmRSS
//   cat_*, bee_*     the same in the cat's scene and in the bee's, asleep, with no input
// The game gets a fresh storage folder (XDG_DATA_HOME), SDL_VIDEODRIVER=x11 and
// SDL_AUDIODRIVER=dummy; every other variable of the caller passes through (PELLOWIN_RENDERER).
// The menu counts as still once its picture has not changed for 2 s.
//
// `window_bench --count-presents <program> [args]` instead counts the presents of any program's
// window until it ends, to check the count against a program that knows its own (present_probe).
//
// Every wait has a deadline and the whole run an alarm; the game dies with the bench.
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameWindow.h"
#include "ProcessStats.h"

namespace windowbench {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr double DESIGN_WIDTH = 1920;  // design px across the 16:9 window
constexpr auto RUN_ALARM_SECONDS = 190;  // under the wrapper's 200 s, so that this one speaks
constexpr auto MENU_MEASURE = 20s;  // the still menu costs so little that it needs long
constexpr auto SCENE_MEASURE = 10s;
constexpr auto STILL_FOR = 2s;

struct Design {
  double x, y;
};
// The game's own layout: the connection notice's close button (start-up shows the notice when
// no voice server answers), PLAY, the intro's skip button, and a spot of the map's house wall.
constexpr Design NOTICE_CLOSE{1390, 224};
constexpr Design PLAY{610, 560};
constexpr Design INTRO_SKIP{1660, 985};
constexpr Design MAP_WALL{810, 225};
constexpr Colour MAP_WALL_COLOUR{255, 227, 176};
// On the map, the cat and the bee; in a scene, its back button.
constexpr Design MAP_CAT{876, 417};
constexpr Design MAP_BEE{1533, 870};
constexpr Design SCENE_BACK{1825, 90};

// What the run is waiting for, named when it is stopped.
const char* volatile g_phase = "starting";

void say(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// Only async-signal-safe calls here.
void onStop(int signal) {
  say(signal == SIGALRM ? "window_bench: the run took too long" : "window_bench: stopped");
  say(" while waiting for ");
  say(g_phase);
  say("; giving up\n");
  _exit(4);  // the child has a parent-death SIGKILL
}

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One launch of the game and what is watched of it.
class Session {
 public:
  Session(const std::vector<std::string>& argv, const std::string& title)
      : m_storage(makeStorage()), m_log(m_storage + "/game.log") {
    m_start = Clock::now();
    m_child.emplace(argv, ChildProcess::Environment{{"SDL_VIDEODRIVER", "x11"},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"XDG_DATA_HOME", m_storage}},
                    m_log);
    m_window.watchFor(m_child->pid(), title);
  }
  ~Session() {
    if (m_child) m_child->stop(2.0);
    if (m_keepStorage)
      std::fprintf(stderr, "window_bench: the game's log is %s\n", m_log.c_str());
    else
      std::filesystem::remove_all(m_storage);
  }

  void keepLog() { m_keepStorage = true; }
  GameWindow& window() { return m_window; }
  pid_t pid() const { return m_child->pid(); }
  bool running() { return m_child->running(); }
  std::string log() const {
    std::ifstream in(m_log);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  double sinceStart() const { return Seconds(Clock::now() - m_start).count(); }
  std::optional<double> rssAt8s() const { return m_rss8s; }

  // Handles the window's events until the deadline; fails once the game has ended.
  void pumpUntil(Clock::time_point deadline) {
    while (true) {
      const auto now = Clock::now();
      if (!m_rss8s && now >= m_start + 8s) m_rss8s = residentMiB(pid());
      if (!m_child->running()) throw Failure("the game ended (" + m_child->endDescription() + ")");
      if (now >= deadline) return;
      m_window.pump(std::min(deadline, now + 20ms));
    }
  }
  void pumpFor(Clock::duration d) { pumpUntil(Clock::now() + d); }

  void waitForWindow(Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!m_window.found()) {
      if (!m_child->running()) throw Failure("the game ended before it opened a window (" + m_child->endDescription() + ")");
      if (Clock::now() >= deadline) throw Failure("the game opened no window within the timeout");
      m_window.pump(std::min(deadline, Clock::now() + 20ms), true);
    }
  }

  // Milliseconds from exec to the first present whose picture is not black: the time of the
  // first present after the last black read, so within one frame and one read of the truth.
  double firstFrameMs(Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    std::size_t presentsAtBlack = 0;
    while (Clock::now() < deadline) {
      const auto picture = m_window.read();
      if (picture && !picture->black) {
        const auto at = m_window.presents() > presentsAtBlack ? m_window.presentTime(presentsAtBlack) : Clock::now();
        return std::chrono::duration<double, std::milli>(at - m_start).count();
      }
      presentsAtBlack = m_window.presents();
      pumpFor(2ms);
    }
    throw Failure("the window stayed black");
  }

  // True once the picture has stayed the same for `still`; false at the timeout.
  bool waitUntilStill(Clock::duration still, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    std::optional<std::uint64_t> last;
    auto since = Clock::now();
    while (Clock::now() < deadline) {
      const auto picture = m_window.read();
      const auto now = Clock::now();
      if (!picture || !last || picture->hash != *last) {
        since = now;
        if (picture) last = picture->hash;
      } else if (now - since >= still) {
        return true;
      }
      pumpFor(200ms);
    }
    return false;
  }

  bool waitForColour(Design spot, Colour expected, int tolerance, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
      if (const auto c = m_window.pixel(windowPoint(spot.x), windowPoint(spot.y))) {
        if (std::abs(c->r - expected.r) <= tolerance && std::abs(c->g - expected.g) <= tolerance &&
            std::abs(c->b - expected.b) <= tolerance)
          return true;
      }
      pumpFor(200ms);
    }
    return false;
  }

  void tap(Design spot) { m_window.tap(windowPoint(spot.x), windowPoint(spot.y)); }

  struct Cost {
    double cpuPercent, fps;
  };
  Cost measure(Clock::duration length) {
    const auto cpu0 = cpuSeconds(pid());
    const auto presents0 = m_window.presents();
    const auto t0 = Clock::now();
    pumpUntil(t0 + length);
    const auto cpu1 = cpuSeconds(pid());
    const double wall = Seconds(Clock::now() - t0).count();
    if (!cpu0 || !cpu1) throw Failure("cannot read the game's /proc/<pid>/stat");
    return {100.0 * (*cpu1 - *cpu0) / wall, static_cast<double>(m_window.presents() - presents0) / wall};
  }

 private:
  static std::string makeStorage() {
    std::string pattern = (std::filesystem::temp_directory_path() / "window-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a storage folder");
    return pattern;
  }
  int windowPoint(double design) const {
    return static_cast<int>(std::lround(design * m_window.width() / DESIGN_WIDTH));
  }

  std::string m_storage, m_log;
  GameWindow m_window;
  std::optional<ChildProcess> m_child;
  Clock::time_point m_start;
  std::optional<double> m_rss8s;
  bool m_keepStorage = false;
};

void print(const char* name, double value) { std::printf("%s %.1f\n", name, value); }

int benchGame(const std::string& game) {
  Session session({game}, "Pellowin");
  try {
    g_phase = "the window";
    session.waitForWindow(20s);
    g_phase = "the first frame";
    print("first_frame_ms", session.firstFrameMs(20s));
    g_phase = "the start-up picture to stand still";
    // The first loading screen, the menu's fade-in and the connection notice over it; then the
    // notice closed and the menu alone.
    session.pumpFor(3s);
    if (!session.waitUntilStill(STILL_FOR, 20s)) throw Failure("the start-up picture never stood still");
    session.tap(NOTICE_CLOSE);
    g_phase = "the main menu to stand still";
    const bool still = session.waitUntilStill(STILL_FOR, 20s);
    if (!still) std::fprintf(stderr, "window_bench: the main menu never stood still for 2 s; measuring it moving\n");
    g_phase = "the end of the main menu's measure";
    const auto menu = session.measure(MENU_MEASURE);
    if (!session.rssAt8s()) session.pumpUntil(Clock::now());
    print("rss_8s_mib", session.rssAt8s().value_or(NAN));
    print("menu_cpu_pct", menu.cpuPercent);
    print("menu_fps", menu.fps);
    std::printf("menu_still %d\n", still ? 1 : 0);

    g_phase = "the choice of animals";
    session.tap(PLAY);
    session.pumpFor(4s);      // the overlay, then the intro movie
    session.tap(INTRO_SKIP);  // dropped if too early: the movie then ends by itself
    if (!session.waitForColour(MAP_WALL, MAP_WALL_COLOUR, 12, 40s)) throw Failure("the choice of animals never showed");
    session.pumpFor(2s);  // its fade-in
    g_phase = "the end of the choice's measure";
    const auto choice = session.measure(SCENE_MEASURE);
    print("choice_cpu_pct", choice.cpuPercent);
    print("choice_fps", choice.fps);
    print("choice_rss_mib", residentMiB(session.pid()).value_or(NAN));

    // Each scene through the overlay, asleep; then back to the map for the next.
    for (const auto& [name, spot] : {std::pair{"cat", MAP_CAT}, std::pair{"bee", MAP_BEE}}) {
      g_phase = name;
      session.tap(spot);
      session.pumpFor(5s);  // the overlay, the scene's load and its fade-in
      if (session.waitForColour(MAP_WALL, MAP_WALL_COLOUR, 12, 1s)) throw Failure(std::string("the map stayed, no ") + name);
      const auto scene = session.measure(SCENE_MEASURE);
      print((std::string(name) + "_cpu_pct").c_str(), scene.cpuPercent);
      print((std::string(name) + "_fps").c_str(), scene.fps);
      print((std::string(name) + "_rss_mib").c_str(), residentMiB(session.pid()).value_or(NAN));
      session.tap(SCENE_BACK);
      if (!session.waitForColour(MAP_WALL, MAP_WALL_COLOUR, 12, 20s)) throw Failure(std::string("no map after the ") + name);
      session.pumpFor(2s);  // the map takes taps once its fade-in is over
    }
    std::fflush(stdout);
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "window_bench: %s (%.1f s after exec)\n", failure.what(), session.sinceStart());
    session.keepLog();
    return 1;
  }
}

int countPresents(const std::vector<std::string>& argv) {
  Session session(argv, "");
  try {
    session.waitForWindow(20s);
    try {
      session.pumpUntil(Clock::now() + 60s);
      throw Failure("the program did not end within 60 s");
    } catch (const Failure& ended) {
      if (session.running()) throw;
    }
    session.window().pump(Clock::now() + 500ms);  // what the server reported before the end
    std::printf("presents %zu\n", session.window().presents());
    std::fputs(session.log().c_str(), stdout);  // the program's own count
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "window_bench: %s\n", failure.what());
    session.keepLog();
    return 1;
  }
}

}  // namespace
}  // namespace windowbench

int main(int argc, char** argv) {
  using namespace windowbench;
  setvbuf(stdout, nullptr, _IOLBF, 0);  // a run stopped half-way still shows what it measured
  signal(SIGALRM, onStop);
  signal(SIGTERM, onStop);
  alarm(RUN_ALARM_SECONDS);
  try {
    if (argc >= 3 && std::string(argv[1]) == "--count-presents") return countPresents({argv + 2, argv + argc});
    if (argc == 2) return benchGame(argv[1]);
    std::fprintf(stderr, "usage: window_bench <game executable>\n       window_bench --count-presents <program> [args]\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window_bench: %s\n", e.what());
    return 1;
  }
}
