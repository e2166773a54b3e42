/*
 * Feeds pixel rectangles to a DamageRegion and checks what join makes of them: touching or
 * overlapping ones merged, the rest kept apart, everything clipped to the screen. A table covers
 * the single rules, and a scattered set checks that the number of rectangles stays bounded without
 * losing a change.
 */
#include "engine/display/DamageRegion.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Rectangles are given as left, top, right, bottom, not as a width and height. In the last case of
// the table 200 x 300 and 80 x 300 cover 84000 of 120000 pixels, which is past half.
constexpr PixelRect SCREEN{0, 0, 400, 300};

struct JoinCase {
  const char* name;
  std::vector<PixelRect> added;
  std::vector<PixelRect> joined;
  // Lets a failing case be printed by its name instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const JoinCase& c) { return out << c.name; }
};

class DamageJoin : public ::testing::TestWithParam<JoinCase> {};

const JoinCase JOIN_CASES[] = {
    {"nothing", {}, {}},
    {"an empty rectangle adds nothing", {{5, 5, 5, 9}}, {}},
    {"one inside another", {{10, 10, 50, 50}, {20, 20, 30, 30}}, {{10, 10, 50, 50}}},
    {"overlapping old and new places of one object", {{10, 10, 40, 40}, {14, 12, 44, 42}}, {{10, 10, 44, 42}}},
    {"side by side", {{10, 10, 20, 40}, {20, 10, 30, 40}}, {{10, 10, 30, 40}}},
    {"far apart stay apart", {{0, 0, 10, 10}, {300, 200, 310, 210}}, {{0, 0, 10, 10}, {300, 200, 310, 210}}},
    {"a third that bridges two joins all three",
     {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 10}},
     {{0, 0, 30, 10}}},
    {"clipped to the screen", {{-20, -20, 10, 10}, {390, 290, 420, 330}}, {{0, 0, 10, 10}, {390, 290, 400, 300}}},
    {"off the screen: nothing", {{-50, -50, -10, -10}, {500, 0, 520, 20}}, {}},
    {"past half of the screen: the whole screen", {{0, 0, 200, 300}, {250, 0, 330, 300}}, {SCREEN}},
};

TEST_P(DamageJoin, GivesTheJoinedRectanglesWithinTheScreen) {
  DamageRegion damage;
  for (const PixelRect& r : GetParam().added) damage.add(r);
  const std::vector<PixelRect> joined = damage.join(SCREEN);
  // The size is compared first, so surplus rectangles fail too; the search below then leaves their
  // order open.
  ASSERT_EQ(joined.size(), GetParam().joined.size());
  for (const PixelRect& expected : GetParam().joined)
    EXPECT_NE(std::find(joined.begin(), joined.end(), expected), joined.end())
        << expected.left << "," << expected.top << " " << expected.right << "," << expected.bottom;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageJoin, ::testing::ValuesIn(JOIN_CASES));

// Many small changes scattered over the screen: a few rectangles that hold every one.
TEST(DamageRegion, ManyScatteredChangesBecomeAFewRectanglesHoldingThemAll) {
  DamageRegion damage;
  std::vector<PixelRect> added;
  for (int i = 0; i < 60; ++i) {
    // The remainders keep x below 380 and y below 280, so each 6 x 6 square lies wholly on the
    // screen and clipping cannot shrink it. For i = 4, x is 388 % 380 = 8 and y is 244.
    const int x = (i * 97) % 380, y = (i * 61) % 280;
    added.push_back({x, y, x + 6, y + 6});
    damage.add(added.back());
  }
  const std::vector<PixelRect> joined = damage.join(SCREEN);
  ASSERT_FALSE(joined.empty());
  EXPECT_LE(joined.size(), DamageRegion::MAX_RECTS);
  for (const PixelRect& r : added) {
    bool held = false;
    // A union that equals j means r adds nothing to it, so r lies inside j.
    for (const PixelRect& j : joined) held = held || j.united(r) == j;
    EXPECT_TRUE(held) << r.left << "," << r.top;
  }
}

}  // namespace
