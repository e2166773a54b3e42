/*
 * Lays out the settings screen in design pixels, which design() and designLength() turn into
 * screen pixels. setInterfaceElements reads the three switches from GameGlobs once and passes them
 * to the boxes; it does not write them back. Each element has two owners, the display list and the
 * handles in m_shown, so a removal has to clear both.
 */
#include "game/view/screens/templates/SettingsScreenTemplate.h"

#include <algorithm>
#include <cmath>

#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"

namespace game {
namespace {

// Font sizes scale with the screen; the line spacing does not.
engine::TextFormat textFormat(int designSize, engine::HAlign align) {
  engine::TextFormat format;
  format.font = GameConfig::fontName();
  // The fraction is cut: a design size of 70 at a scale of 3 gives 23.33, so 23.
  format.size = static_cast<int>(std::trunc(designSize / GameGlobs::scale()));
  format.color = SettingsScreenTemplate::TEXT_COLOR;
  format.hAlign = align;
  format.leading = GameConfig::DEFAULT_FORMAT_LEADING;
  return format;
}

}  // namespace

std::shared_ptr<engine::TextField> SettingsScreenTemplate::addLabel(const std::string& textId, double designCentreY) {
  const float left = design(LABEL_LEFT, 0).x;
  const float right = static_cast<float>(GameGlobs::containerWidth()) - designLength(BACK_BUTTON_MARGIN);
  // The box is taller than the 250 or so design px between rows, so neighbouring label boxes
  // overlap. Half of it is taken off below because the field is placed by its top edge.
  const float height = designLength(400);
  // On a screen too narrow to leave room right of LABEL_LEFT the difference turns negative; the
  // width then stays at 0.
  auto label = std::make_shared<engine::TextField>(std::max(0.0f, right - left), height, TextProcessor::text(textId),
                                                   textFormat(70, engine::HAlign::Left));
  label->setTouchable(false);
  label->setPosition(left, design(0, designCentreY).y - height / 2);
  addChild(label);
  return label;
}

std::shared_ptr<TexturedButton> SettingsScreenTemplate::addCheckBox(double designY, bool ticked) {
  Value params = Value::object();
  params.set("isCheckBox", 1);
  auto box = std::make_shared<TexturedButton>(getTextures({"check_box", "check_box_pressed", "check_box"}), params);
  box->setPosition(design(BOX_X, designY));
  box->setChecked(ticked);
  addChild(box);
  return box;
}

void SettingsScreenTemplate::setInterfaceElements() {
  // emplace drops an earlier set and starts an empty one; the reference holds until m_shown is
  // reset.
  Elements& e = m_shown.emplace();

  e.back = makeBackground("marketBG");
  addChild(e.back);

  e.title = std::make_shared<engine::TextField>(designLength(1800), designLength(200), TextProcessor::text("settings"),
                                                textFormat(100, engine::HAlign::Center));
  e.title->setTouchable(false);
  e.title->setPivot(e.title->boxWidth() / 2, e.title->boxHeight() / 2);
  e.title->setPosition(screenCentre().x, design(0, 120).y);
  addChild(e.title);

  e.backgroundMusicTF = addLabel("background_music", 362);
  e.voiceHelpsTF = addLabel("voice_helps", 618);
  e.visualHelpsTF = addLabel("visual_helps", 868);

  // The boxes' centres come out at 370, 620 and 870, beside the label centres 362, 618 and 868. A
  // change to BOX_SPACING therefore needs the label numbers changed too.
  e.backgroundMusicButton = addCheckBox(FIRST_BOX_Y, GameGlobs::isBackGroundMusicEnabled());
  e.voiceHelpsButton = addCheckBox(FIRST_BOX_Y + BOX_SPACING, GameGlobs::isVoiceHelpsEnabled());
  e.visualHelpsButton = addCheckBox(FIRST_BOX_Y + 2 * BOX_SPACING, GameGlobs::isVisualHelpsEnabled());

  e.backButton = makeBackButton();
  addChild(e.backButton);
  // This override replaces the base version, which does the fade-in, so it has to start the fade
  // itself.
  showByTween();
}

void SettingsScreenTemplate::removeInterfaceElements() {
  // From here elements() gives nullptr, before the children are removed.
  m_shown.reset();  // the children are released with the screen's content below
  finishRemoval();
}

}  // namespace game
