#pragma once
// Process-wide state: the app mode, the main asset store, the drawing area with the design
// scale and its margins, the global touch lock and the three switches. None of it is
// stored: every launch starts with the lock off and the switches on.
#include <algorithm>
#include <memory>
#include <string>

namespace engine {
class AssetStore;
}

namespace game {

class GameGlobs {
 public:
  static const std::string& appMode() { return s().appMode; }
  static void setAppMode(std::string mode) { s().appMode = std::move(mode); }

  static const std::shared_ptr<engine::AssetStore>& assets() { return s().assets; }
  static void setAssets(std::shared_ptr<engine::AssetStore> store) { s().assets = std::move(store); }

  static double scale() { return s().scale; }
  static void setScale(double v) { s().scale = v; }
  static double containerWidth() { return s().containerWidth; }
  static void setContainerWidth(double v) { s().containerWidth = v; }
  static double containerHeight() { return s().containerHeight; }
  static void setContainerHeight(double v) { s().containerHeight = v; }
  // The drawing area in device pixels, and the scale that fits the 1920 x 1080 design canvas
  // into it whole. An area of size 0 would give an endless scale: 1 until a real size exists.
  static void setDrawingArea(double width, double height) {
    setContainerWidth(width);
    setContainerHeight(height);
    setScale(width > 0 && height > 0 ? std::min(1920.0 / width, 1080.0 / height) : 1.0);
  }
  // The design canvas is centred: one margin is 0, the other negative where it overflows.
  static double marginLeft() { return (s().containerWidth - 1920.0 / s().scale) / 2; }
  static double marginTop() { return (s().containerHeight - 1080.0 / s().scale) / 2; }

  static bool isAllTouchEventsDisabled() { return s().isAllTouchEventsDisabled; }
  static void setIsAllTouchEventsDisabled(bool v) { s().isAllTouchEventsDisabled = v; }
  static bool isBackGroundMusicEnabled() { return s().isBackGroundMusicEnabled; }
  static void setIsBackGroundMusicEnabled(bool v) { s().isBackGroundMusicEnabled = v; }
  static bool isVoiceHelpsEnabled() { return s().isVoiceHelpsEnabled; }
  static void setIsVoiceHelpsEnabled(bool v) { s().isVoiceHelpsEnabled = v; }
  static bool isVisualHelpsEnabled() { return s().isVisualHelpsEnabled; }
  static void setIsVisualHelpsEnabled(bool v) { s().isVisualHelpsEnabled = v; }

  // The state of a fresh launch (tests).
  static void reset() { s() = State{}; }

 private:
  struct State {
    std::string appMode;
    std::shared_ptr<engine::AssetStore> assets;
    double scale = 1;
    double containerWidth = 0;
    double containerHeight = 0;
    bool isAllTouchEventsDisabled = false;
    bool isBackGroundMusicEnabled = true;
    bool isVoiceHelpsEnabled = true;
    bool isVisualHelpsEnabled = true;
  };
  static State& s() {
    static State state;
    return state;
  }
};

}  // namespace game
