/*
 * Checks polygon hits and random choices at their edges, with the shared RandomSource replaced by
 * fixed draws that make the outcomes exact.
 */
#include <gtest/gtest.h>

#include "game/tools/MathMethods.h"
#include "tests/game/GameTestSupport.h"

using namespace game;

// The edges at x = 0 and y = 0 belong to the square, those at x = 10 and y = 10 do not, so squares
// laid side by side do not both claim a point on their common edge.
TEST(MathMethods, PointInSquareIsHalfOpen) {
  const std::vector<engine::Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    engine::Point p;
    bool inside;
  } cases[] = {{{5, 5}, true},  {{0, 5}, true},   {{5, 0}, true},    {{10, 5}, false},
               {{5, 10}, false}, {{0, 0}, true}, {{10, 10}, false}, {{-1, 5}, false}};
  for (const Case& c : cases) EXPECT_EQ(MathMethods::isPointInPolygon(c.p, square), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(MathMethods::isPointInPolygon({0, 0}, {{0, 0}, {1, 1}}));  // fewer than three vertices
}

TEST(MathMethods, RandomChancePassesPercentsPlusOneTimesInAHundred) {
  int passes[4] = {};
  const int percents[4] = {0, 80, 99, -1};
  for (int i = 0; i < 100; ++i) {
    // One draw in each hundredth, 0.001 to 0.991, kept off the exact boundaries where rounding
    // could decide.
    const double r = i / 100.0 + 0.001;
    RandomSource::set([r] { return r; });
    for (int k = 0; k < 4; ++k) passes[k] += MathMethods::isRandomChanceByPercents(percents[k]);
  }
  game::support::resetAllServices();
  EXPECT_EQ(passes[0], 1);
  EXPECT_EQ(passes[1], 81);
  EXPECT_EQ(passes[2], 100);
  EXPECT_EQ(passes[3], 0);
}

TEST(MathMethods, RandomIndexCoversEveryChoice) {
  // Near the top of the range: 0.999 * 4 = 3.996, cut to the last index, 3.
  RandomSource::set([] { return 0.999; });
  EXPECT_EQ(MathMethods::randomIndex(4), 3);
  RandomSource::set([] { return 0.0; });
  EXPECT_EQ(MathMethods::randomIndex(4), 0);
  game::support::resetAllServices();
}
