#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;

namespace {
constexpr std::uint64_t MS = 1000;
}

TEST(FramePacer, SleepsToTheNextBoundaryAndNeverBursts) {
  struct Case {
    const char* name;
    std::uint64_t frameUs;
    std::uint64_t sleepUs;
  } cases[] = {
      {"a 12 ms frame sleeps the rest of the period", 12 * MS, 4667},
      {"a 20 ms frame sleeps none", 20 * MS, 0},
      {"a frame of exactly one period sleeps none", 16667, 0},
  };
  for (const Case& c : cases) {
    FramePacer pacer(60);
    EXPECT_EQ(pacer.sleepAfterFrame(100 * MS, 100 * MS + c.frameUs, true), c.sleepUs) << c.name;
  }
}

TEST(FramePacer, KeepsTheCadenceAfterALateFrameAndStartsAnewWhenFarBehind) {
  FramePacer pacer(60);
  EXPECT_EQ(pacer.periodMicroseconds(), 16667u);
  // 20 ms late by 3.3 ms: the next 12 ms frame ends on the second boundary.
  EXPECT_EQ(pacer.sleepAfterFrame(0, 20 * MS, true), 0u);
  EXPECT_EQ(pacer.sleepAfterFrame(20 * MS, 32 * MS, true), 33334u - 32 * MS);
  // A 100 ms hitch: no catch-up burst, a new cadence from its end.
  EXPECT_EQ(pacer.sleepAfterFrame(33334, 140 * MS, true), 0u);
  EXPECT_EQ(pacer.sleepAfterFrame(140 * MS, 150 * MS, true), 140 * MS + 16667 - 150 * MS);
  // After a rest the next frame anchors at its own start.
  pacer.rest();
  EXPECT_EQ(pacer.sleepAfterFrame(1000 * MS, 1005 * MS, true), 1000 * MS + 16667 - 1005 * MS);
}

TEST(FramePacer, UnknownRefreshIsSixtyAndOtherRatesSetThePeriod) {
  EXPECT_EQ(FramePacer(0).periodMicroseconds(), 16667u);
  EXPECT_EQ(FramePacer(120).periodMicroseconds(), 8333u);
}

TEST(FramePacer, TrustsVsyncUntilPresentsComeBackEarly) {
  FramePacer pacer(60);
  pacer.setPresentsWaitForVsync(true);
  // Presents that wait for the refresh: no sleep of ours.
  std::uint64_t t = 0;
  for (int i = 0; i < 5; ++i, t += 16667) EXPECT_EQ(pacer.sleepAfterFrame(t, t + 16667, true), 0u);
  EXPECT_TRUE(pacer.trustsVsync());
  // A frame that presents nothing waits for no refresh: it is paced by sleeping.
  EXPECT_EQ(pacer.sleepAfterFrame(t, t + 2 * MS, false), 16667u - 2 * MS);

  // Presents that return at once, three in a row: the driver ignores vsync.
  FramePacer ignored(60);
  ignored.setPresentsWaitForVsync(true);
  std::uint64_t now = 0;
  std::uint64_t lastSleep = 0;
  for (int i = 0; i < 4; ++i) {
    lastSleep = ignored.sleepAfterFrame(now, now + 2 * MS, true);
    now += 2 * MS + lastSleep;
  }
  EXPECT_FALSE(ignored.trustsVsync());
  EXPECT_EQ(lastSleep, 16667u - 2 * MS);
}
