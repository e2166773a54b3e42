// The engine demo.
//   engine_demo                                   the demo scene in a window
//   engine_demo --bundle <folder> --timeline <n>  plays one timeline of an animation bundle
//   --screenshot <file.png>                       renders headless a second later, writes it, exits
#include <cstring>
#include <string>

#include "engine/demo/BundleViewer.h"
#include "engine/demo/DemoScene.h"
#include "engine/runtime/Runtime.h"

int main(int argc, char** argv) {
  std::string screenshot, bundle, timeline;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[++i];
    else if (std::strcmp(argv[i], "--bundle") == 0) bundle = argv[++i];
    else if (std::strcmp(argv[i], "--timeline") == 0) timeline = argv[++i];
  }

  engine::RuntimeOptions options;
  options.title = "Pellowin engine demo";
  options.headless = !screenshot.empty();
  options.width = options.headless ? 960 : 1280;
  options.height = options.headless ? 540 : 720;
  engine::Runtime runtime(options);
  engine::Engine& engine = runtime.createEngine(nullptr);
  if (!bundle.empty()) {
    engine.stage().addChild(std::make_shared<engine::BundleViewer>(engine, bundle, timeline));
  } else {
    const std::string fonts = (runtime.installedDirectory() / "demo" / "fonts").string();
    engine.stage().addChild(std::make_shared<engine::DemoScene>(engine, fonts));
  }

  // Pause and resume with the application, as the game does.
  runtime.addEventListener(engine::events::DEACTIVATE, [&](engine::Event&) { engine.stop(); });
  runtime.addEventListener(engine::events::ACTIVATE, [&](engine::Event&) { engine.start(); });
  engine.start();

  if (!screenshot.empty()) {
    runtime.runFrames(60, 16);
    const bool ok = runtime.renderer() && runtime.renderer()->writePng(screenshot);
    return ok ? 0 : 1;
  }
  runtime.run();
  return 0;
}
