#pragma once
// The first loading screen: background, the current language's logo and a "loading" text
// while the main assets load; removed by a 0.8 s fade once the screen views are built.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace engine {
class AssetStore;
}

namespace game {

class MainPreloader : public engine::Container {
 public:
  explicit MainPreloader(const std::shared_ptr<engine::AssetStore>& preloaderAssets);

  // The main queue's progress (0 to 1); kept, nothing is drawn from it.
  void refreshLoaderBar(double progressValue) { m_progressValue = progressValue; }
  double progressValue() const { return m_progressValue; }
  // Starts the fade-out and returns at once; done runs once the screen is gone.
  void remove(std::function<void()> done = {});

  // The loading text carried by the screen itself, per language ("" for other codes).
  static std::string loadingText(const std::string& lang);

 private:
  engine::TexturePtr texture(const std::shared_ptr<engine::AssetStore>& store, const std::string& name);
  void onRemoved();

  std::function<void()> m_onRemoved;

  std::shared_ptr<engine::Image> m_back;
  std::shared_ptr<engine::Image> m_logo;
  std::shared_ptr<engine::TextField> m_loadingTF;
  std::string m_lang;
  double m_progressValue = 0;
};

}  // namespace game
