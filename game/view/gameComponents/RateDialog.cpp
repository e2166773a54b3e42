/*
 * Builds a modal rating prompt and turns the first button press into one choice for the caller.
 * The constructor adds the children from back to front, with positions and lengths converted from
 * design coordinates. start then hooks the three buttons, whose handlers all end in choose. choose
 * empties the stored callback before calling it, so a second press finds nothing to call. dispose
 * unhooks the buttons and drops the callback, so a dialog taken down unanswered reports nothing.
 */
#include "game/view/gameComponents/RateDialog.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/utils/Design.h"
#include "game/utils/Utils.h"

namespace game {
namespace {
constexpr double PANEL_TEXT_WIDTH = 720;  // design px inside the panel's border
constexpr std::uint32_t TITLE_COLOR = 0xC2701F;
constexpr std::uint32_t MESSAGE_COLOR = 0x6B4A2B;

// Never returns null: a missing store or texture is traced and replaced by the empty texture, so
// the panel and the buttons can still be built.
engine::TexturePtr texture(const std::string& name) {
  const auto& store = GameGlobs::assets();
  engine::TexturePtr t = store ? store->getTexture(name) : nullptr;
  if (t) return t;
  engine::trace("[ RateDialog ] : no texture \"" + name + "\"");
  return engine::Texture::empty();
}
}  // namespace

RateDialog::RateDialog(const engine::RateDialogTexts& texts, engine::RateDialogPresenter::OnChoice onChoice)
    : m_onChoice(std::move(onChoice)) {
  // The shade takes the touches meant for the screen beneath.
  m_shade = std::make_shared<engine::Quad>(static_cast<float>(GameGlobs::containerWidth()),
                                           static_cast<float>(GameGlobs::containerHeight()), SHADE_COLOR);
  m_shade->setAlpha(SHADE_ALPHA);
  addChild(m_shade);

  // Children stack in the order they are added, so the panel has to follow the shade, and the
  // texts and buttons have to follow the panel.
  m_panel = std::make_shared<engine::Image>(texture("message_panel"));
  m_panel->alignPivotToCenter();
  m_panel->setPosition(screenCentre());
  addChild(m_panel);

  m_title = addText(texts.title, TITLE_Y, 110, 56, TITLE_COLOR);
  m_message = addText(texts.message, MESSAGE_Y, 150, 40, MESSAGE_COLOR);
  m_rate = addButton(texts.rateLabel, RATE_Y);
  m_later = addButton(texts.laterLabel, LATER_Y);
  m_decline = addButton(texts.declineLabel, DECLINE_Y);
}

std::shared_ptr<engine::TextField> RateDialog::addText(const std::string& text, double designY, double designHeight,
                                                       int designFontSize, std::uint32_t color) {
  engine::TextFormat format;
  format.font = GameConfig::fontName();
  format.size = static_cast<int>(designLength(designFontSize));
  format.color = color;
  format.leading = static_cast<float>(designLength(GameConfig::DEFAULT_FORMAT_LEADING / 2.0));
  auto field = std::make_shared<engine::TextField>(designLength(PANEL_TEXT_WIDTH), designLength(designHeight), text, format);
  field->setAutoScale(true);
  // The pivot is the middle of the box, so designY names the centre of the field: a title 110 high
  // at 245 spans 190 to 300 in design px.
  field->setPivot(field->boxWidth() / 2, field->boxHeight() / 2);
  field->setPosition(screenCentre().x, design(0, designY).y);
  addChild(field);
  return field;
}

std::shared_ptr<TexturedButton> RateDialog::addButton(const std::string& text, double designY) {
  auto button = std::make_shared<TexturedButton>(
      std::vector<engine::TexturePtr>{texture("dialog_btn"), texture("dialog_btn_pressed"), texture("dialog_btn")});
  button->setLabel({.text = text,
                    .fontSize = 40,
                    .labelWidth = -60,
                    .autoScale = true,
                    .fontColor = 0xFFFFFF,
                    .fontColorActive = 0xFFF3B0});
  button->setPosition(screenCentre().x, design(0, designY).y);
  addChild(button);
  return button;
}

// Until this has run, a press reaches no handler and no choice can be reported.
void RateDialog::start() {
  m_rate->addEventListener(engine::events::TRIGGERED, this, &RateDialog::onRate);
  m_later->addEventListener(engine::events::TRIGGERED, this, &RateDialog::onLater);
  m_decline->addEventListener(engine::events::TRIGGERED, this, &RateDialog::onDecline);
}

void RateDialog::choose(engine::RateDialogChoice choice) {
  // The callback is moved to a local first because it may dispose the dialog, which clears
  // m_onChoice while the call is still running. The explicit null is needed as well: a moved-from
  // std::function is not guaranteed to be empty.
  auto onChoice = std::move(m_onChoice);
  m_onChoice = nullptr;
  if (onChoice) onChoice(choice);
}

void RateDialog::dispose() {
  if (isDisposed()) return;
  for (const auto& button : {m_rate, m_later, m_decline})
    if (button) button->removeEventListeners(engine::events::TRIGGERED);
  m_onChoice = nullptr;
  removeChildren(true);
  Container::dispose();
}

}  // namespace game
