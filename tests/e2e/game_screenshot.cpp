// Runs the real game headless at a given drawing-area size and writes what it draws after
// a number of seconds of game time:  game_screenshot 1920x1080 out.png [seconds]
// Game time advances in 16 ms frames; asset loading runs on real threads, so each frame
// also waits a little for them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"

int main(int argc, char** argv) {
  int width = 0, height = 0;
  if (argc < 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: game_screenshot WIDTHxHEIGHT out.png [seconds]\n");
    return 2;
  }
  const double seconds = argc > 3 ? std::stod(argv[3]) : 3.0;
  const auto storage = std::filesystem::temp_directory_path() / "pellowin-screenshot";
  std::filesystem::remove_all(storage);

  engine::RuntimeOptions options;
  options.headless = true;
  options.width = width;
  options.height = height;
  options.timeSource = std::make_shared<engine::ManualTimeSource>(0);
  options.installedDirectory = PELLOWIN_APP_DIR;
  options.storageDirectory = storage;
  engine::Runtime runtime(options);
  game::PellowinMobileAndroidRelease entry(runtime, std::make_shared<game::PreloaderLogo>("http://127.0.0.1:9/"));
  const int frames = static_cast<int>(seconds * 1000 / 16);
  for (int i = 0; i < frames; ++i) {
    runtime.runFrames(1, 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return runtime.renderer() && runtime.renderer()->writePng(argv[2]) ? 0 : 1;
}
