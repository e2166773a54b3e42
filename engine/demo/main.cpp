// The engine demo. With --screenshot <file.png> it renders a few frames headless, writes
// the last one and exits; otherwise it opens a window until closed.
#include <cstring>
#include <string>

#include "engine/core/Trace.h"
#include "engine/demo/DemoScene.h"
#include "engine/runtime/Runtime.h"

int main(int argc, char** argv) {
  std::string screenshot;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];

  engine::RuntimeOptions options;
  options.title = "Pellowin engine demo";
  options.headless = !screenshot.empty();
  options.width = options.headless ? 960 : 1280;
  options.height = options.headless ? 540 : 720;
  engine::Runtime runtime(options);
  const std::string fonts = (runtime.installedDirectory() / "demo" / "fonts").string();
  engine::Engine& engine = runtime.createEngine(nullptr);
  engine.stage().addChild(std::make_shared<engine::DemoScene>(engine, fonts));

  // Pause and resume with the application, as the game does.
  runtime.addEventListener(engine::events::DEACTIVATE, [&](engine::Event&) { engine.stop(); });
  runtime.addEventListener(engine::events::ACTIVATE, [&](engine::Event&) { engine.start(); });
  engine.start();

  if (!screenshot.empty()) {
    runtime.runFrames(30, 16);
    const bool ok = runtime.renderer() && runtime.renderer()->writePng(screenshot);
    return ok ? 0 : 1;
  }
  runtime.run();
  return 0;
}
