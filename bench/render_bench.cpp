// Frame cost of a busy screen: 2,000 frame clips over a 1920 x 1080 stage in nested
// containers. "AdvanceAndSubmission" is the clock advancing every clip plus building the
// draw list (goal: at most 0.5 ms per frame); "AdvanceSubmissionAndDraw" adds drawing it
// into a 1920 x 1080 software surface. "SmallChangeOverABackdrop" is a sleeping scene: a
// 1280 x 720 backdrop, thirty still props and one small figure that moves each frame, drawn
// whole each frame (/0) or as the renderer does, redrawing only the damage (/1).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/clock/FrameClock.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr int kClips = 2000;
constexpr float kStageWidth = 1920;
constexpr float kStageHeight = 1080;

// Eight 64 x 64 frames cut from one page, as an atlas gives them.
std::vector<TexturePtr> clipFrames() {
  const TexturePtr page = Texture::solid(512, 64, 0x80C0FFFF);
  std::vector<TexturePtr> frames;
  for (int i = 0; i < 8; ++i) frames.push_back(page->subTexture({i * 64, 0, 64, 64}));
  return frames;
}

struct Scene {
  Stage stage{kStageWidth, kStageHeight};
  FrameClock clock;

  Scene() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    const std::vector<TexturePtr> frames = clipFrames();
    // Stage > 4 layers > 5 groups > 100 clips: the depth of a game screen with its scene and parts.
    int made = 0;
    for (int l = 0; l < 4; ++l) {
      auto layer = std::make_shared<Container>();
      layer->setPosition(10.0f * l, 5.0f * l);
      stage.addChild(layer);
      for (int g = 0; g < 5; ++g) {
        auto group = std::make_shared<Container>();
        group->setScale(0.9f + 0.05f * g);
        layer->addChild(group);
        for (int c = 0; c < kClips / 20; ++c, ++made) {
          auto clip = std::make_shared<FrameClip>(frames, 24);
          clip->setPosition(unit(random) * kStageWidth, unit(random) * kStageHeight);
          clip->setPivot(32, 32);
          if (made % 4 == 0) clip->setRotation(unit(random) * 6.28f);
          if (made % 3 == 0) clip->setScale(0.5f + unit(random));
          if (made % 5 == 0) clip->setAlpha(0.7f);
          clip->setCurrentFrame(made % 8);
          group->addChild(clip);
          clock.add(clip);
        }
      }
    }
  }
};

void AdvanceAndSubmission(benchmark::State& state) {
  Scene scene;
  auto renderer = Renderer::createOffscreen(1, 1);  // buildDrawList only; nothing is drawn
  DrawList list;
  for (auto _ : state) {
    scene.clock.advanceTime(1.0 / 60);
    renderer->buildDrawList(scene.stage, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(AdvanceAndSubmission)->Unit(benchmark::kMicrosecond);

// The same frames as the game builds them: the tree's damage gathered with the draw list, no
// pixels drawn.
void AdvanceAndSubmissionWithDamage(benchmark::State& state) {
  Scene scene;
  auto renderer = Renderer::createOffscreen(static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
  renderer->setRasterizes(false);
  for (auto _ : state) {
    scene.clock.advanceTime(1.0 / 60);
    renderer->renderFrame(scene.stage, 0);
  }
}
BENCHMARK(AdvanceAndSubmissionWithDamage)->Unit(benchmark::kMicrosecond);

void AdvanceSubmissionAndDraw(benchmark::State& state) {
  Scene scene;
  auto renderer = Renderer::createOffscreen(static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
  DrawList list;
  for (auto _ : state) {
    scene.clock.advanceTime(1.0 / 60);
    renderer->buildDrawList(scene.stage, list);
    renderer->submit(list, 0x203040);
  }
  state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(AdvanceSubmissionAndDraw)->Unit(benchmark::kMillisecond);

void SmallChangeOverABackdrop(benchmark::State& state) {
  const bool damageOnly = state.range(0) == 1;
  Stage stage(1280, 720);
  stage.addChild(std::make_shared<Image>(Texture::solid(1280, 720, 0x8090A0FF)));
  const TexturePtr prop = Texture::solid(80, 80, 0xC08040C0);
  for (int i = 0; i < 30; ++i) {
    auto image = std::make_shared<Image>(prop);
    image->setPosition(static_cast<float>(40 * i), static_cast<float>((i * 97) % 600));
    stage.addChild(image);
  }
  auto figure = std::make_shared<Image>(Texture::solid(120, 90, 0xFFFFFFE0));
  figure->setPosition(600, 400);
  stage.addChild(figure);
  auto renderer = Renderer::createOffscreen(1280, 720);
  DrawList list;
  renderer->renderFrame(stage, 0);
  int frame = 0;
  for (auto _ : state) {
    figure->setScaleY(1.0f + 0.02f * static_cast<float>(++frame % 2));  // breathing
    if (damageOnly) {
      renderer->renderFrame(stage, 0);
    } else {
      renderer->buildDrawList(stage, list);
      renderer->submit(list, 0);
    }
  }
}
BENCHMARK(SmallChangeOverABackdrop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
