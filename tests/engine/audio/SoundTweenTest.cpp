/*
 * Drives SoundTween with explicit time steps and reads the volume back from the Channel, so the
 * results depend neither on real time nor on audio being pulled. The fixture supplies a mixer, a
 * sound and a tween; a test starts fades, advances the tween and checks volumes, the number of
 * running fades and the completion callbacks. The last test lets a FrameClock pass the time on
 * instead.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundTween.h"
#include "engine/clock/FrameClock.h"
#include "engine/core/MainThreadQueue.h"

using namespace engine;
using namespace engine::test;

namespace {

class SoundTweenTest : public ::testing::Test {
 protected:
  // Loops forever, so a channel cannot reach its end during a test and only the tween or an
  // explicit stop changes it.
  Channel play(float volume) { return *m_mixer.play(m_sound, 0, Mixer::LOOP_FOREVER, volume); }

  Mixer m_mixer{std::make_unique<NullAudioBackend>(48000)};
  SoundPtr m_sound = ramp(4800, 48000);
  SoundTween m_tween;
};

}  // namespace

TEST_F(SoundTweenTest, FadesLinearlyFromThePresentVolumeToZero) {
  Channel ch = play(0.8f);
  int completions = 0;
  m_tween.fadeOut(ch, 1.0, [&] { ++completions; });
  EXPECT_TRUE(m_tween.isFading(ch));
  // 0.8 falls to 0 over 1 s: after 0.25 s it is 0.6, after 0.5 s 0.4 and after 0.9 s 0.08.
  for (const auto& [step, volume] : std::vector<std::pair<double, float>>{{0.25, 0.6f}, {0.25, 0.4f}, {0.4, 0.08f}}) {
    m_tween.advanceTime(step);
    EXPECT_NEAR(ch.volume(), volume, 1e-6);
  }
  EXPECT_EQ(completions, 0);
  m_tween.advanceTime(0.5);  // past the end: exactly 0, not below
  EXPECT_EQ(ch.volume(), 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ch.isPlaying()) << "a fade does not stop the channel";
  EXPECT_EQ(m_tween.size(), 0u);
  m_tween.advanceTime(1);
  EXPECT_EQ(completions, 1);
}

// Freezing ends every fade where it stands; the sound keeps the volume reached.
TEST_F(SoundTweenTest, StopAllEndsFadesWhereTheyStand) {
  Channel a = play(1), b = play(0.5f);
  bool completed = false;
  m_tween.fadeOut(a, 2, [&] { completed = true; });
  m_tween.fadeOut(b, 1);
  m_tween.advanceTime(0.5);
  m_tween.stopAll();
  // Long enough to silence both channels if either fade were still running. The volumes below are
  // those at 0.5 s: 1 * (1 - 0.5 / 2) = 0.75 and 0.5 * (1 - 0.5 / 1) = 0.25.
  m_tween.advanceTime(5);
  EXPECT_FLOAT_EQ(a.volume(), 0.75f);
  EXPECT_FLOAT_EQ(b.volume(), 0.25f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(m_tween.size(), 0u);
}

TEST_F(SoundTweenTest, ANewFadeOfAChannelReplacesItsFade) {
  Channel ch = play(1);
  bool firstCompleted = false;
  m_tween.fadeOut(ch, 1, [&] { firstCompleted = true; });
  m_tween.advanceTime(0.5);
  m_tween.fadeOut(ch, 0.5);  // from 0.5 now
  EXPECT_EQ(m_tween.size(), 1u);
  m_tween.advanceTime(0.25);
  EXPECT_FLOAT_EQ(ch.volume(), 0.25f);
  // A full second has now passed since the first fade began, when it would have completed. A
  // replaced fade drops its callback instead of calling it.
  m_tween.advanceTime(0.25);
  EXPECT_FALSE(firstCompleted);
}

TEST_F(SoundTweenTest, ZeroOrBadDurationsEndAtTheNextAdvance) {
  // NaN compares false with every number, so a plain test for zero or less would let it through.
  for (const double seconds : {0.0, -1.0, static_cast<double>(NAN)}) {
    Channel ch = play(1);
    bool completed = false;
    m_tween.fadeOut(ch, seconds, [&] { completed = true; });
    EXPECT_FLOAT_EQ(ch.volume(), 1.0f);
    // Even a step of 0 ends such a fade; fadeOut itself leaves the volume alone and does not call
    // back.
    m_tween.advanceTime(0);
    EXPECT_EQ(ch.volume(), 0.0f) << seconds;
    EXPECT_TRUE(completed) << seconds;
  }
}

// An onComplete may start a fade or stop them all; a channel stopped under a fade is fine.
TEST_F(SoundTweenTest, CallbacksMayStartAndStopFades) {
  Channel a = play(1), b = play(1), stopped = play(1);
  m_tween.fadeOut(stopped, 0.1);
  stopped.stop();
  // This callback adds a fade while advanceTime is still at work on the list. The new fade gets
  // none of the 0.1 s left over from the step.
  m_tween.fadeOut(a, 0.1, [&] { m_tween.fadeOut(b, 1); });
  m_tween.advanceTime(0.2);
  EXPECT_TRUE(m_tween.isFading(b));
  EXPECT_FLOAT_EQ(b.volume(), 1.0f) << "a fade started in a callback moves from the next advance";
  m_tween.advanceTime(0.5);
  EXPECT_FLOAT_EQ(b.volume(), 0.5f);
  // The volume of a is already 0, yet its fade still runs its second and completes. The same step
  // also brings b to 0 although the callback clears the list.
  m_tween.fadeOut(a, 1, [&] { m_tween.stopAll(); });
  m_tween.advanceTime(1);
  EXPECT_EQ(m_tween.size(), 0u);
  EXPECT_FLOAT_EQ(b.volume(), 0.0f);
}

// On the frame clock the fade follows the clock's time, and stops with it.
TEST_F(SoundTweenTest, RunsOnAFrameClock) {
  // The clock is handed a shared pointer, so this test makes its own tween and leaves the
  // fixture's unused.
  auto tween = std::make_shared<SoundTween>();
  FrameClock clock;
  clock.add(tween);
  Channel ch = play(1);
  tween->fadeOut(ch, 0.5);
  clock.advanceTime(0.125);
  EXPECT_FLOAT_EQ(ch.volume(), 0.75f);
}
