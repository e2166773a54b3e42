// The device opening on its own thread: nothing pulls before it has ended, the mixer's render
// reaches the device once it has, a failed opening falls back to silence in real time, the
// outcome reaches the main thread without waiting, and stopping meanwhile leaves nothing running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/BackgroundDeviceBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/TraceCapture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using pellowin::testing::TraceCapture;

// A device that reports what was asked of it; pull() plays the device's thread.
struct FakeDevice : AudioBackend {
  struct Record {
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
  };
  explicit FakeDevice(Record& r) : record(r) {}
  int rate() const override { return 48000; }
  void start(Render r) override {
    render = std::move(r);
    ++record.starts;
  }
  void stop() override { ++record.stops; }
  Record& record;
  Render render;
};

// An opener that waits until the test lets it answer, with a device or with nothing.
class HeldOpener {
 public:
  BackgroundDeviceBackend::Opener opener(bool succeeds) {
    return [this, succeeds](int, std::string* error) -> std::unique_ptr<AudioBackend> {
      m_release.get_future().wait();
      if (!succeeds) {
        *error = "no such device";
        return nullptr;
      }
      auto device = std::make_unique<FakeDevice>(record);
      lastDevice = device.get();
      return device;
    };
  }
  void release() { m_release.set_value(); }
  FakeDevice::Record record;
  FakeDevice* lastDevice = nullptr;

 private:
  std::promise<void> m_release;
};

TEST(BackgroundDeviceBackend, TheDevicePullsOnceItHasOpened) {
  HeldOpener held;
  BackgroundDeviceBackend backend(48000, held.opener(true));
  EXPECT_EQ(backend.rate(), 48000) << "known before the device is";
  int rendered = 0;
  backend.start([&](float*, int frames) { rendered += frames; });
  EXPECT_EQ(held.record.starts.load(), 0);

  held.release();
  EXPECT_TRUE(backend.isHeard()) << "waits for the outcome";
  ASSERT_EQ(held.record.starts.load(), 1);
  float frames[64];
  held.lastDevice->render(frames, 32);
  EXPECT_EQ(rendered, 32);
}

TEST(BackgroundDeviceBackend, StartAfterTheDeviceOpenedStartsItAtOnce) {
  HeldOpener held;
  BackgroundDeviceBackend backend(48000, held.opener(true));
  held.release();
  ASSERT_TRUE(backend.isHeard());
  backend.start([](float*, int) {});
  EXPECT_EQ(held.record.starts.load(), 1);
  backend.start([](float*, int) {});
  EXPECT_EQ(held.record.starts.load(), 1) << "started once";
}

TEST(BackgroundDeviceBackend, WithoutADeviceOneTraceAndSilenceInRealTime) {
  TraceCapture traces;
  HeldOpener held;
  BackgroundDeviceBackend backend(48000, held.opener(false));
  std::atomic<int> rendered{0};
  backend.start([&](float*, int frames) { rendered += frames; });
  held.release();
  EXPECT_FALSE(backend.isHeard());
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (rendered.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  EXPECT_GT(rendered.load(), 0) << "the silent stand-in pulls as a device would";
  backend.stop();
  EXPECT_EQ(traces.lines().size(), 1u);
  EXPECT_TRUE(traces.contains("no such device"));
}

TEST(BackgroundDeviceBackend, StoppedWhileOpeningTheDeviceNeverRuns) {
  HeldOpener held;
  BackgroundDeviceBackend backend(48000, held.opener(true));
  backend.start([](float*, int) {});
  std::thread releaser([&] {
    std::this_thread::sleep_for(20ms);
    held.release();
  });
  backend.stop();  // waits for the opening
  releaser.join();
  EXPECT_EQ(held.record.starts.load(), 0);
  backend.start([](float*, int) {});
  EXPECT_EQ(held.record.starts.load(), 0) << "no start after stop";
}

// Asked before the outcome, the answer comes at a main-thread drain after the opening; asked
// after, at once. Nobody waits meanwhile.
TEST(BackgroundDeviceBackend, TheOutcomeReachesTheMainThreadWithoutWaiting) {
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "a device" : "no device");
    TraceCapture traces;
    MainThreadQueue::drain();
    HeldOpener held;
    BackgroundDeviceBackend backend(48000, held.opener(succeeds));
    std::vector<bool> early;
    backend.whenHeardIsKnown([&](bool heard) { early.push_back(heard); });
    EXPECT_TRUE(early.empty());
    held.release();
    EXPECT_EQ(backend.isHeard(), succeeds);
    EXPECT_TRUE(early.empty()) << "only on the main thread, at a drain";
    MainThreadQueue::drain();
    EXPECT_EQ(early, std::vector<bool>{succeeds});

    std::vector<bool> late;
    backend.whenHeardIsKnown([&](bool heard) { late.push_back(heard); });
    EXPECT_EQ(late, std::vector<bool>{succeeds}) << "known: at once";
    backend.stop();
  }
}

}  // namespace
}  // namespace engine
