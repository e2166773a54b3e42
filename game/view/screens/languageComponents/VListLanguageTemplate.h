#pragma once
// The language list's elements: a full-screen touch layer and, above it, the content list
// holding the twenty flags in a grid of four columns. The list's origin is the design
// canvas's top-left corner; a flag's position is the bottom-right corner of its picture.
// Flags take no touches themselves: the list finds the tapped flag from the touch layer's
// record. Elements exist from construction to teardown and are released together.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TouchLayer.h"

namespace game {

class VListLanguageTemplate : public engine::Container {
 public:
  static constexpr int COLUMNS = 4;
  // Design px: the first flag's corner and the grid's steps.
  static constexpr double FIRST_X = 648;
  static constexpr double FIRST_Y = 376;
  static constexpr double STEP_X = 311;
  static constexpr double STEP_Y = 298;

  // The flag order.
  static constexpr std::array<const char*, 20> LANGS = {"en", "de", "fr", "es", "it", "pt", "nl",
                                                        "fi", "ru", "ar", "zh-CN", "zh-TW", "ja", "ko",
                                                        "vi", "tr", "bg", "hy", "lv", "az"};

  struct Elements {
    std::shared_ptr<TouchLayer> touchLayer;
    std::shared_ptr<engine::Container> contentList;
    std::vector<std::shared_ptr<TexturedButton>> languageButtons;  // index i: the flag of LANGS[i]
  };
  // nullptr once the list is torn down.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }
  float maskHeight() const { return m_maskHeight; }

 protected:
  void setInterfaceElements();
  void removeInterfaceElements();

  std::optional<Elements> m_shown;
  float m_maskHeight = 0;  // the drawing area's height when the list was built

 private:
  void addContentToList();
};

}  // namespace game
