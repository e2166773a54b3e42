// Runs the real game headless at a given drawing-area size and writes what it draws after
// a number of seconds of game time:
//   game_screenshot 1920x1080 out.png [seconds] [--completed] [--online] [--tap SECONDS:X,Y]...
// --completed puts a progress with all fourteen animals completed into the private storage
// before launch; --online has the connection probe answer true; each --tap touches a design
// point at that moment of game time. Game time advances in 16 ms frames; asset loading runs on
// real threads, so each frame also waits a little for them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/FileStorage.h"
#include "game/PreloaderLogo.h"
#include "game/core/processors/FileProcessor.h"
#include "game/utils/Design.h"
#include "tests/game/GameLaunch.h"

namespace {
struct Tap {
  double seconds, x, y;
};

void writeCompletedProgress(const std::filesystem::path& storage) {
  const game::PreloaderLogo config;
  nlohmann::json locations = config.defaultLocationsData();
  for (auto& record : locations) record["isWined"] = true;
  engine::FileStorage files(storage.string());
  files.write(config.gamesDataPath(), game::FileProcessor::frame(nlohmann::json{{"locations", locations}}.dump()));
}
}  // namespace

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: game_screenshot WIDTHxHEIGHT out.png [seconds] [--completed] [--online] [--tap S:X,Y]\n");
    return 2;
  }
  double seconds = 3.0;
  bool completed = false, online = false;
  std::vector<Tap> taps;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    Tap tap{};
    if (arg == "--completed") completed = true;
    else if (arg == "--online") online = true;
    else if (arg == "--tap" && i + 1 < argc && std::sscanf(argv[++i], "%lf:%lf,%lf", &tap.seconds, &tap.x, &tap.y) == 3)
      taps.push_back(tap);
    else seconds = std::stod(arg);
  }
  game::support::GameLaunch game;  // an empty private storage of its own
  if (completed) writeCompletedProgress(game.storagePath());
  if (online) game.setOnline();
  game.launch(width, height);
  engine::Runtime& runtime = game.runtime();
  const int frames = static_cast<int>(seconds * 1000 / 16);
  for (int i = 0; i < frames; ++i) {
    const double now = i * 0.016;
    for (const Tap& tap : taps)
      if (now <= tap.seconds && tap.seconds < now + 0.016) runtime.engine()->touches().began(1, game::design(tap.x, tap.y));
      else if (now - 0.032 <= tap.seconds && tap.seconds < now - 0.016) runtime.engine()->touches().ended(1, game::design(tap.x, tap.y));
    runtime.runFrames(1, 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return runtime.renderer() && runtime.renderer()->writePng(argv[2]) ? 0 : 1;
}
