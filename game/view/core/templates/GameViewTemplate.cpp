/*
 * Builds one child view per screen row, in row order, and finds it again by key; an unknown key
 * gives null.
 */
#include "game/view/core/templates/GameViewTemplate.h"

#include "game/model/Model.h"
#include "game/view/core/ScreenKinds.h"

namespace game {

engine::DisplayObject* GameViewTemplate::view(const std::string& key) const {
  auto it = m_views.find(key);
  return it == m_views.end() ? nullptr : it->second.get();
}

void GameViewTemplate::buildView(std::function<void()> onFinishBuild) {
  // m_model must be set by now, since each maker gets its screen model from it.
  for (const ScreenKind& kind : ScreenKinds::rows()) {
    const std::string& key = kind.route.modelKey;
    auto view = kind.make(m_model->getModel(key));
    m_views[key] = view;
    addChild(view);
  }
  if (onFinishBuild) onFinishBuild();
}

}  // namespace game
