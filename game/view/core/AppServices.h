#pragma once
// The services the view root starts whose own issues are still to come (rating, sound,
// fonts): one place that starts each of them, so the start-up order stays in GameView.
#include <memory>

namespace engine {
class AssetStore;
}

namespace game {

class AppServices {
 public:
  static void startRating();
  static void startSound(std::shared_ptr<engine::AssetStore> soundStore);
  static void registerFonts();
};

}  // namespace game
