// What each kind of change in the display tree damages: where the changed object was and
// where it is, and nothing of what did not change; and a tree without a change says so.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/DamageRegion.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A 10 x 10 quad's pixels at (x, y): its own, and one more on each side.
PixelRect square(int x, int y) { return {x - 1, y - 1, x + 11, y + 11}; }

class DisplayDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    a = stage->add(std::make_shared<Quad>(10, 10, 0xFF0000));
    a->setPosition(10, 10);
    group = stage->add(std::make_shared<Container>());
    group->setPosition(100, 50);
    b = group->add(std::make_shared<Quad>(10, 10, 0x00FF00));
    b->setX(50);  // at (150, 50) on the stage
    nextFrame();
  }

  // Draws the tree gathering damage, as the renderer does each frame; the rectangles as added.
  std::vector<PixelRect> nextFrame() {
    DrawList list;
    DamageRegion damage;
    list.gatherDamage(&damage);
    stage->render(list, Matrix{}, 1, BlendMode::Normal);
    return damage.rects();
  }

  std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
  Quad* a = nullptr;
  Container* group = nullptr;
  Quad* b = nullptr;
};

bool holds(const std::vector<PixelRect>& damage, const PixelRect& r) {
  for (const PixelRect& d : damage)
    if (d.united(r) == d) return true;
  return false;
}

bool touches(const std::vector<PixelRect>& damage, const PixelRect& r) {
  for (const PixelRect& d : damage)
    if (d.intersects(r)) return true;
  return false;
}

TEST_F(DisplayDamage, EachChangeDamagesWhereTheObjectWasAndWhereItIs) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<PixelRect> damaged;
    std::vector<PixelRect> spared;
  };
  std::shared_ptr<Quad> added;
  const Case cases[] = {
      {"a move", [&] { a->setX(40); }, {square(10, 10), square(40, 10)}, {square(150, 50)}},
      {"a move back", [&] { a->setX(10); }, {square(40, 10), square(10, 10)}, {square(150, 50)}},
      {"alpha", [&] { a->setAlpha(0.5f); }, {square(10, 10)}, {square(150, 50)}},
      {"a colour", [&] { a->setColor(0x0000FF); }, {square(10, 10)}, {square(150, 50)}},
      {"a size", [&] { a->setSize(20, 10); }, {{9, 9, 31, 21}}, {square(150, 50)}},
      {"hidden", [&] { a->setVisible(false); }, {{9, 9, 31, 21}}, {square(150, 50)}},
      {"shown again", [&] { a->setVisible(true); }, {{9, 9, 31, 21}}, {square(150, 50)}},
      {"a container moved: all its children", [&] { group->setY(60); }, {square(150, 50), square(150, 60)},
       {{9, 9, 31, 21}}},
      {"a child removed", [&] { group->removeChild(b); }, {square(150, 60)}, {{9, 9, 31, 21}}},
      {"a child added", [&] {
         added = std::make_shared<Quad>(10, 10);
         added->setPosition(70, 70);
         stage->addChild(added);
       }, {square(70, 70)}, {{9, 9, 31, 21}}},
      {"moved in the order", [&] { stage->setChildIndex(a, stage->numChildren() - 1); }, {{9, 9, 31, 21}},
       {square(70, 70)}},
      {"removed while half faded", [&] {
         added->setAlpha(0.5f);
         added->removeFromParent(true);
       }, {square(70, 70)}, {{9, 9, 31, 21}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_TRUE(stage->hasPendingChange());
    const std::vector<PixelRect> damage = nextFrame();
    for (const PixelRect& r : c.damaged) EXPECT_TRUE(holds(damage, r)) << r.left << "," << r.top;
    for (const PixelRect& r : c.spared) EXPECT_FALSE(touches(damage, r)) << r.left << "," << r.top;
    EXPECT_FALSE(stage->hasPendingChange());
  }
}

TEST_F(DisplayDamage, ATextureOfAnotherSizeDamagesBothSizes) {
  auto image = stage->add(std::make_shared<Image>(Texture::solid(4, 4, 0xFFFFFFFF)));
  image->setPosition(60, 20);
  nextFrame();
  image->setTexture(Texture::solid(12, 6, 0xFFFFFFFF));
  const std::vector<PixelRect> damage = nextFrame();
  EXPECT_TRUE(holds(damage, {59, 19, 73, 27}));
  EXPECT_FALSE(touches(damage, square(10, 10)));
}

// The same values again, or changes beneath a hidden container, change nothing shown: the
// tree has nothing pending and a frame finds no damage.
TEST_F(DisplayDamage, WhatChangesNothingShownLeavesNothingPending) {
  a->setPosition(10, 10);
  a->setAlpha(1);
  a->setColor(0xFF0000);
  stage->addChildAt(stage->sharedChild(a), 0);  // where it is already
  EXPECT_FALSE(stage->hasPendingChange());

  group->setVisible(false);
  EXPECT_TRUE(holds(nextFrame(), square(150, 50)));
  b->setX(20);
  b->setAlpha(0.3f);
  EXPECT_FALSE(stage->hasPendingChange());
  EXPECT_TRUE(nextFrame().empty());

  group->setVisible(true);  // shows b where it is now
  const std::vector<PixelRect> damage = nextFrame();
  EXPECT_TRUE(holds(damage, square(120, 50)));
  EXPECT_FALSE(touches(damage, square(10, 10)));
}

// A container faded out to 0 draws nothing; what changes beneath it meanwhile shows, where
// it is by then, when the container comes back.
TEST_F(DisplayDamage, AContainerAtAlphaZeroDamagesItsChildrenWhenItComesBack) {
  group->setAlpha(0);
  EXPECT_TRUE(holds(nextFrame(), square(150, 50)));
  b->setX(0);  // at (100, 50)
  nextFrame();
  group->setAlpha(1);
  EXPECT_TRUE(holds(nextFrame(), square(100, 50)));
}

// Drawn without gathering damage (a benchmark's or a second renderer's list), the tree keeps
// its pending change and its bookkeeping for the renderer that gathers it.
TEST_F(DisplayDamage, ADrawThatGathersNoDamageLeavesTheBookkeepingAlone) {
  a->setX(40);
  DrawList list;
  stage->render(list, Matrix{}, 1, BlendMode::Normal);
  EXPECT_EQ(list.quadCount(), 2u);
  EXPECT_TRUE(stage->hasPendingChange());
  EXPECT_TRUE(holds(nextFrame(), square(10, 10)));
}

}  // namespace
