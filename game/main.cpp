// The game's executable: a window whose drawing area is the stage, the entry object, and
// the frame loop until the window closes.
#include <cstdlib>

#include "engine/runtime/Runtime.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"

int main() {
  engine::RuntimeOptions options;
  options.title = "Pellowin";
  engine::Runtime runtime(options);
  const std::string server = game::PreloaderLogo::serverAddressFrom(std::getenv(game::PreloaderLogo::SERVER_VARIABLE));
  game::PellowinMobileAndroidRelease entry(runtime, std::make_shared<game::PreloaderLogo>(server));
  runtime.run();
  return runtime.exitStatus();
}
