/*
 * Registers the fonts, then builds the children back to front, the sky first so that the rest
 * draws over it. Positions and sizes come from the stage size, read once in the constructor.
 * Afterwards a tween on the engine's clock keeps the swinger moving by starting its successor on
 * completion, and a touch listener moves the draggable square.
 */
#include "engine/demo/DemoScene.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

namespace engine {
namespace {

// A round, shaded "ball" so the demo needs no picture file.
TexturePtr makeBallTexture(int size) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Texture::empty();
  auto* pixels = static_cast<Uint8*>(s->pixels);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Offset of the pixel's centre from the middle, in radii: with size 96, x = 0 gives (0.5 -
      // 48) / 48, about -0.99.
      const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Brightest at (-0.4, -0.4), up and left of the middle, fading to 0 at a distance of 1.6
      // radii.
      const float light = std::clamp(1.0f - std::sqrt((dx + 0.4f) * (dx + 0.4f) + (dy + 0.4f) * (dy + 0.4f)) / 1.6f,
                                     0.0f, 1.0f);
      // Rows are pitch bytes apart, which may be more than size * 4.
      Uint8* p = pixels + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(255 * (0.55f + 0.45f * light));
      p[1] = static_cast<Uint8>(255 * (0.25f + 0.6f * light));
      p[2] = static_cast<Uint8>(255 * (0.1f + 0.3f * light));
      // (1 - d) * r is the distance to the rim in pixels, so alpha rises from 0 to full over 1.5
      // pixels, which smooths the edge; outside the circle it clamps to 0.
      p[3] = static_cast<Uint8>(255 * std::clamp((1.0f - d) * r / 1.5f, 0.0f, 1.0f));
    }
  }
  return Texture::fromSurface(s);
}

}  // namespace

DemoScene::DemoScene(Engine& engine, const std::string& fontsDir) : m_engine(engine) {
  FontRegistry::registerFont(BitmapFont::fromFile(fontsDir + "/demo_latin.fnt"));
  FontRegistry::registerFont(BitmapFont::fromFile(fontsDir + "/demo_arabic.fnt", /*rightToLeft=*/true));

  const float w = engine.stage().stageWidth();
  const float h = engine.stage().stageHeight();
  // A stage 540 high gives 2, so the ball's texture is 192 pixels wide.
  const float unit = h / 270.0f;  // the demo is laid out for 480 x 270 and scales with the stage

  auto sky = std::make_shared<Quad>(w, h, 0x1E3A5F);
  addChild(sky);

  auto ball = std::make_shared<Image>(makeBallTexture(static_cast<int>(96 * unit)));
  ball->alignPivotToCenter();
  ball->setPosition(w * 0.22f, h * 0.55f);
  addChild(ball);

  TextFormat latin{"demo_latin", static_cast<int>(28 * unit), 0xFFE9A0, HAlign::Center, 4 * unit};
  auto hello = std::make_shared<TextField>(w * 0.6f, 60 * unit, "Hello, world!\nDrag the square", latin);
  hello->setPosition(w * 0.38f, 20 * unit);
  addChild(hello);

  TextFormat arabic{"demo_arabic", static_cast<int>(28 * unit), 0xA0FFC8, HAlign::Right, 0};
  auto salam = std::make_shared<TextField>(w * 0.6f, 40 * unit, "مرحبا بالعالم", arabic);
  salam->setPosition(w * 0.38f, 90 * unit);
  addChild(salam);

  auto swinger = std::make_shared<Quad>(24 * unit, 24 * unit, 0xFF6F61);
  swinger->setPivot(12 * unit, 12 * unit);
  m_swingLeft = w * 0.45f;
  m_swingRight = w * 0.9f;
  swinger->setPosition(m_swingLeft, h * 0.62f);
  m_swinger = swinger;
  addChild(swinger);

  auto draggable = std::make_shared<Quad>(40 * unit, 40 * unit, 0x7FD1FF);
  draggable->setPivot(20 * unit, 20 * unit);
  draggable->setPosition(w * 0.65f, h * 0.85f);
  draggable->addEventListener(events::TOUCH, this, &DemoScene::onDragTouch);
  m_draggable = draggable;
  addChild(draggable);

  // Needs m_swinger and both ends set; the first swing goes right because the square stands at the
  // left end.
  startSwing(true);
}

void DemoScene::startSwing(bool toRight) {
  auto alive = lifeToken();
  m_engine.clock().tween(m_swinger, 1.5, {.x = toRight ? m_swingRight : m_swingLeft}, 0, [this, alive, toRight] {
    // The clock holds this callback, so the token is checked before the scene is used again; once
    // it has expired the chain of tweens ends.
    if (!alive.expired()) startSwing(!toRight);
  });
}

void DemoScene::onDragTouch(Event& event) {
  auto* touchEvent = dynamic_cast<TouchEvent*>(&event);
  if (!touchEvent) return;
  auto touch = touchEvent->touchOf(m_draggable.get(), TouchPhase::Moved);
  if (!touch || !m_draggable->parent()) return;
  // Taken in the parent's space, the one a position is given in; with the pivot in the middle, the
  // square centres on the finger.
  const Point p = touch->location(*m_draggable->parent());
  m_draggable->setPosition(p.x, p.y);
}

}  // namespace engine
