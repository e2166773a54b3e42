#pragma once
// The language screen's elements: the background, the language list on a model of its own
// (both new at every show, the list's origin at the design canvas's top-left corner) and the
// back button. They exist only while the screen is shown and are released together on hide,
// the list torn down first through its model.
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "game/model/screens/components/VListLanguageModel.h"
#include "game/view/screens/languageComponents/VListLanguage.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class LanguagesScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  // In stacking order from the bottom.
  struct Elements {
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<VListLanguageModel> vListModel;
    std::shared_ptr<VListLanguage> vList;
    std::shared_ptr<TexturedButton> backButton;
  };
  // nullptr while the screen is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;
};

}  // namespace game
