/*
 * Builds the credits screen out of fixed text boxes and two pictures, and drops it again when the
 * screen goes. Each build fills a fresh m_shown and adds the children from bottom to top, so the
 * order of the addChild calls is the stacking order. The name lists are joined into multi-line
 * strings first, and each string then goes into one text box. Removal clears m_shown before
 * finishRemoval() releases the content.
 */
#include "game/view/screens/templates/CreditsScreenTemplate.h"

#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"

namespace game {
namespace {
// Each name on a line of its own. No break after the last: the layout would count it as a
// blank line and, centring vertically, lift the block half a line into the text above it.
template <std::size_t N>
std::string block(const std::array<const char*, N>& names, std::size_t first = 0, std::size_t step = 1) {
  // With first 0 and step 2 the indexes are 0, 2, 4 and so on; with first 1 they are 1, 3, 5. A
  // first at or past N gives an empty string.
  std::string text;
  for (std::size_t i = first; i < N; i += step) text.append(text.empty() ? "" : "\n").append(names[i]);
  return text;
}
}  // namespace

std::shared_ptr<engine::TextField> CreditsScreenTemplate::addTextBox(double designWidth, double designHeight,
                                                                         double offsetX, double designTop,
                                                                         std::string text, double fontSize,
                                                                         engine::HAlign hAlign) {
  auto box = makeTextField(designWidth, designHeight, std::move(text),
                           {GameConfig::DEFAULT_FONT_NAME, fontSize, TEXT_COLOUR, hAlign});
  // With the pivot at the top middle, offsetX moves the box's centre line, not its left edge. A
  // left-aligned box 800 wide at offset -250 therefore starts its text 250 + 400 = 650 design px
  // left of the screen centre.
  box->setPivot(box->boxWidth() / 2, 0);
  box->setPosition(screenCentre().x + designLength(offsetX), design(0, designTop).y);
  addChild(box);
  return box;
}

std::shared_ptr<engine::Image> CreditsScreenTemplate::addPicture(const std::string& textureName,
                                                                       double designX) {
  auto picture = std::make_shared<engine::Image>(getTexture(textureName));
  picture->alignPivotToCenter();
  picture->setTouchable(false);
  // Only x follows the design canvas; y is measured up from the real bottom edge, so the pictures
  // keep their distance to it on any screen height.
  picture->setPosition(design(designX, 0).x,
                       static_cast<float>(GameGlobs::containerHeight()) - designLength(PICTURE_BOTTOM_MARGIN));
  addChild(picture);
  return picture;
}

void CreditsScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();

  e.back = makeBackground("marketBG");
  addChild(e.back);

  // The title and the "to" line stand by their centres.
  e.title = addTextBox(1900, 200, 0, 60 - 100, TextProcessor::text("special_thanks"), 100, engine::HAlign::Center);
  e.titleTo = addTextBox(400, 100, 0, 150 - 50, TextProcessor::text("to"), 60, engine::HAlign::Center);

  e.beeImg = addPicture("special_bee", 420);
  e.dragonflyImg = addPicture("special_dragonfly", 1460);

  addPersonsNames(e);

  e.backButton = makeBackButton();
  addChild(e.backButton);

  // This has to stay the last child added: anything added after it would lie above it and could
  // take the tap.
  e.fullCloseButton = makeFullScreenTapArea();
  addChild(e.fullCloseButton);

  showByTween();
}

void CreditsScreenTemplate::addPersonsNames(Elements& e) {
  // The 18 names split into 9 and 9, and both boxes share top and height, so the rows stand level.
  // With 19 names the left column would have 10 lines against 9, and vertical centring would shift
  // the two columns half a line apart.
  e.leftTF = addTextBox(800, 800, -250, 26, block(m_persons, 0, 2), 40, engine::HAlign::Left);
  e.rightTF = addTextBox(800, 800, 520, 26, block(m_persons, 1, 2), 40, engine::HAlign::Left);
  // These boxes are 800 high and their text is centred vertically, so a block's middle lies 400
  // below the given top: 326 gives 726, 444 gives 844 and 560 gives 960. The boxes overlap; only
  // the short texts keep the blocks apart.
  e.centerTF = addTextBox(1200, 800, 0, 326, block(m_personsCenter), 40, engine::HAlign::Center);
  e.designTitle = addTextBox(1200, 800, 0, 444, DESIGN_TITLE, 50, engine::HAlign::Center);
  e.designersTF = addTextBox(1200, 800, 0, 560, block(m_designersCenter), 40, engine::HAlign::Center);
}

void CreditsScreenTemplate::removeInterfaceElements() {
  m_shown.reset();  // the children are released with the screen's content below
  finishRemoval();
}

}  // namespace game
