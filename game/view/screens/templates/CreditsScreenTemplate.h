#pragma once
// The credits screen's elements, bottom to top: the shared background, the title and its "to"
// line, the bee and the dragonfly, the columns and blocks of names, the back button and, above
// everything, a transparent close area as large as the screen, so that every tap lands on it.
// Every text is in the default font whatever the language. The elements exist only while the
// screen is shown and are released together.
#include <array>
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class CreditsScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  static constexpr std::uint32_t TEXT_COLOUR = 0xFFFF9F;
  static constexpr const char* DESIGN_TITLE = "DESIGN AND ANIMATION";
  static constexpr double PICTURE_BOTTOM_MARGIN = 140;  // design px, to each picture's centre

  // The open projects and font families the game is made with. The first list runs in two
  // columns, alternately left and right.
  static constexpr std::array<const char*, 18> m_persons = {
      "SDL2",        "SDL2_IMAGE", "LIBSNDFILE",       "NLOHMANN JSON", "LIBCURL", "LIBZIP",
      "FRIBIDI",     "FREETYPE",   "GOOGLETEST",       "GOOGLE BENCHMARK", "CPP-HTTPLIB", "CMAKE",
      "GCC",         "GIT",        "ESPEAK NG",        "SOX",           "XDOTOOL", "IMAGEMAGICK"};
  static constexpr std::array<const char*, 3> m_personsCenter = {"DEBIAN", "LINUX", "X.ORG / XVFB"};
  static constexpr std::array<const char*, 3> m_designersCenter = {"CAIRO", "DEJAVU FONTS", "NOTO CJK FONTS"};

  struct Elements {
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<engine::TextField> title;
    std::shared_ptr<engine::TextField> titleTo;
    std::shared_ptr<engine::Image> beeImg;
    std::shared_ptr<engine::Image> dragonflyImg;
    std::shared_ptr<engine::TextField> leftTF;
    std::shared_ptr<engine::TextField> rightTF;
    std::shared_ptr<engine::TextField> centerTF;
    std::shared_ptr<engine::TextField> designTitle;
    std::shared_ptr<engine::TextField> designersTF;
    std::shared_ptr<TexturedButton> backButton;
    std::shared_ptr<TransparentButton> fullCloseButton;
  };
  // nullptr while the screen is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;

 private:
  // The two columns, the middle block, the heading and the last block.
  void addPersonsNames(Elements& e);
  // A text box of the default font, its top middle at (screen centre + offsetX, designTop), added.
  std::shared_ptr<engine::TextField> addTextBox(double designWidth, double designHeight, double offsetX,
                                                double designTop, std::string text, double fontSize,
                                                engine::HAlign hAlign);
  // A picture centred on design x, 140 design px above the screen's bottom edge, added.
  std::shared_ptr<engine::Image> addPicture(const std::string& textureName, double designX);
};

}  // namespace game
