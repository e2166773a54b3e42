// The game's executable: a window whose drawing area is the stage, the entry object, and
// the frame loop until the window closes.
#include "engine/runtime/Runtime.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"

int main() {
  engine::RuntimeOptions options;
  options.title = "Pellowin";
  engine::Runtime runtime(options);
  game::PellowinMobileAndroidRelease entry(runtime, std::make_shared<game::PreloaderLogo>());
  runtime.run();
  return 0;
}
