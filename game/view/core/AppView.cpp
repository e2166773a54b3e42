#include "game/view/core/AppView.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/runtime/Runtime.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/StartupParams.h"
#include "game/core/AppClock.h"
#include "game/view/core/GameView.h"
#include "game/view/core/ScreenKinds.h"

namespace game {

AppView::AppView(Model& model, std::shared_ptr<StartupParams> params) : m_model(model), m_params(std::move(params)) {
  engine::Runtime* runtime = m_params->stage;
  if (!runtime) {
    engine::trace("[ AppView ] : no stage");
    return;
  }
  // A screen the flow could ask for that nothing would show (or the reverse) is a fault of the
  // build: better no game than one that hangs on its first change of screen.
  const std::vector<std::string> problems = ScreenKinds::problems(ScreenKinds::rows(), m_model);
  if (!problems.empty()) {
    for (const std::string& problem : problems) engine::trace("[ AppView ] : " + problem);
    engine::trace("[ AppView ] : the screens do not match their models; the game does not start");
    runtime->requestQuit(EXIT_FAILURE);
    return;
  }
  // The stage is the drawing area in whole device pixels.
  GameGlobs::setDrawingArea(runtime->drawingWidth(), runtime->drawingHeight());

  engine::Engine& engine = runtime->createEngine([] { return std::make_shared<GameView>(); });
  m_engine = &engine;
  engine.stage().setColor(0x000000);
  engine.setMultitouchEnabled(true);
  AppClock::use(&engine.clock());
  engine.addEventListener(engine::events::ROOT_CREATED, this, &AppView::onRootCreated);
  engine.start();
}

AppView::~AppView() { AppClock::use(nullptr); }

void AppView::onRootCreated() {
  m_root = dynamic_cast<GameView*>(m_engine->root());
  if (!m_root) return;
  m_root->init(m_model);
  m_root->start(m_params->onViewBuildCompleted, m_params->onPreloaderCompleted);
  m_root->addEventListener(GameConst::GUI_EVENT, this, &AppView::onGuiEvent);
}

void AppView::onGuiEvent(engine::Event& event) {
  const GuiEvent* record = event.dataAs<GuiEvent>();
  m_eventData = record ? *record : GuiEvent{};
  dispatchEventWith(GameConst::GUI_EVENT);
}

}  // namespace game
