/*
 * Lays out the flags in a container that can be moved as a whole, and takes the list apart again.
 * The position of a code in LANGS ties the parts together: it gives the button's name, its
 * dispatch data and its place in the grid, while the code itself picks the textures. m_shown is
 * filled first, because addContentToList writes the buttons into it.
 */
#include "game/view/screens/languageComponents/VListLanguageTemplate.h"

#include "game/GameGlobs.h"
#include "game/utils/Design.h"
#include "game/utils/Utils.h"
#include "game/view/screens/templates/ScreenBase.h"

namespace game {
void VListLanguageTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();
  Value touchParams = Value::object();
  touchParams.set("isTouchUpdateAlways", true);
  touchParams.set("pivotX", 0);
  touchParams.set("pivotY", 0);
  touchParams.set("action", "touchedEvent");
  e.touchLayer = std::make_shared<TouchLayer>(touchParams);
  addChild(e.touchLayer);
  m_maskHeight = static_cast<float>(GameGlobs::containerHeight());
  e.contentList = std::make_shared<engine::Container>();
  addChild(e.contentList);
  addContentToList();
}

void VListLanguageTemplate::addContentToList() {
  Elements& e = *m_shown;
  for (std::size_t i = 0; i < LANGS.size(); ++i) {
    const std::string code = LANGS[i];
    Value params = Value::object();
    params.set("dispatchData", static_cast<double>(i));
    params.set("isCheckBox", 1);
    auto flag = std::make_shared<TexturedButton>(
        std::vector<engine::TexturePtr>{ScreenBase::getTexture("btn_" + code), ScreenBase::getTexture("btn_" + code + "_active"), ScreenBase::getTexture("btn_" + code)},
        params);
    // VListLanguage parses this name back into the index when the flag is pressed.
    flag->setName(std::to_string(i));
    flag->setTouchable(false);
    // The picture is drawn centred on the origin: with this pivot the position is its
    // bottom-right corner.
    flag->setPivot(flag->width() / 2, flag->height() / 2);
    // Remainder and division fill the grid row by row: index 6 lands in column 2, row 1, so its
    // corner is at x 648 + 2 * 311 = 1270 and y 376 + 298 = 674 design px.
    const int column = static_cast<int>(i) % COLUMNS;
    const int row = static_cast<int>(i) / COLUMNS;
    flag->setPosition(designLength(FIRST_X + STEP_X * column), designLength(FIRST_Y + STEP_Y * row));
    e.contentList->addChild(flag);
    e.languageButtons.push_back(flag);
  }
}

// The elements are detached by raw pointer while m_shown still owns them, and only then released.
void VListLanguageTemplate::removeInterfaceElements() {
  if (m_shown) {
    for (const auto& flag : m_shown->languageButtons) Utils::removeDisplayObjectFromParent(flag.get());
    Utils::removeDisplayObjectFromParent(m_shown->contentList.get());
    Utils::removeDisplayObjectFromParent(m_shown->touchLayer.get());
    m_shown.reset();
  }
  removeChildren(true);
}

}  // namespace game
