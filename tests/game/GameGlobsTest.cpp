#include <gtest/gtest.h>

#include <cmath>

#include "game/GameGlobs.h"

using namespace game;

TEST(GameGlobs, ScaleAndMarginsCoverTheScreenWithTheDesignCanvas) {
  struct Case {
    double w, h, scale, marginLeft, marginTop;
  } cases[] = {
      {1920, 1080, 1, 0, 0},
      {1280, 720, 1.5, 0, 0},
      {1600, 720, 1.2, 0, -90},
      {1280, 960, 1.125, -213.333, 0},
      {0, 0, 1, -960, -540},  // no drawing area yet: a finite scale, no division by zero
  };
  for (const Case& c : cases) {
    GameGlobs::reset();
    GameGlobs::setDrawingArea(c.w, c.h);
    EXPECT_NEAR(GameGlobs::scale(), c.scale, 1e-9) << c.w << "x" << c.h;
    EXPECT_NEAR(GameGlobs::marginLeft(), c.marginLeft, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(GameGlobs::marginTop(), c.marginTop, 1e-3) << c.w << "x" << c.h;
    // The canvas centre always lands on the centre of the drawing area.
    EXPECT_NEAR(960 / GameGlobs::scale() + GameGlobs::marginLeft(), c.w / 2, 1e-6);
    EXPECT_NEAR(540 / GameGlobs::scale() + GameGlobs::marginTop(), c.h / 2, 1e-6);
  }
  GameGlobs::reset();
  EXPECT_TRUE(GameGlobs::isBackGroundMusicEnabled() && GameGlobs::isVoiceHelpsEnabled() &&
              GameGlobs::isVisualHelpsEnabled());
  EXPECT_FALSE(GameGlobs::isAllTouchEventsDisabled());
}
