/*
 * Drives a stage and the game's clock by hand for the touch tests. Each finger call queues one
 * input and flushes it at once, so its listeners have run when the call returns; to put two
 * fingers into one notice, a test uses touches itself. The log and the clock hand callbacks a
 * pointer to themselves, so they must outlive whatever calls them.
 */
#include "TouchTestSupport.h"

#include "game/core/processors/TimeProcessor.h"

namespace game::touchtest {

TouchStage::TouchStage(float width, float height)
    : stage(std::make_shared<engine::Stage>(width, height)), touches(*stage) {}

void TouchStage::began(engine::Point p, int id) {
  touches.began(id, p);
  touches.flush();
}
void TouchStage::moved(engine::Point p, int id) {
  touches.moved(id, p);
  touches.flush();
}
void TouchStage::ended(engine::Point p, int id) {
  touches.ended(id, p);
  touches.flush();
}
void TouchStage::tap(engine::Point p, int id) {
  began(p, id);
  ended(p, id);
}

void SignalLog::listen(BaseButtonController& controller) {
  for (const char* type : {BaseButtonController::BUTTON_START_PRESSED, BaseButtonController::BUTTON_END_PRESSED,
                           BaseButtonController::BUTTON_PRESSED})
    controller.addEventListener(type, [this, type](engine::Event&) { m_entries.push_back(type); });
}

void SignalLog::listenTriggered(engine::EventDispatcher& button) {
  button.addEventListener(engine::events::TRIGGERED, [this](engine::Event& e) {
    const Value* data = e.dataAs<Value>();
    // A marker in place of the data, so a missing or foreign payload shows up when a test
    // compares.
    triggeredData.push_back(data ? *data : Value("<not a Value>"));
  });
}

std::vector<std::string> SignalLog::take() { return std::exchange(m_entries, {}); }

ManualTime::ManualTime() {
  // The clock goes in before the start, so start() already runs on the manual time of 0.
  TimeProcessor::setClock([this] { return now; });
  TimeProcessor::start();
}

void ManualTime::advance(std::uint64_t ms) {
  now += ms;
  TimeProcessor::tick();
}

Value record(std::initializer_list<std::pair<const char*, Value>> fields) {
  Value v = Value::object();
  for (const auto& [key, value] : fields) v.set(key, value);
  return v;
}

std::vector<engine::TexturePtr> buttonTextures(int width, int height) {
  return {engine::Texture::solid(width, height, 0xFF0000FF), engine::Texture::solid(width, height, 0x00FF00FF),
          engine::Texture::solid(width, height, 0x0000FFFF)};
}

void TouchFixture::SetUp() {
  support::resetAllServices(storage.path());
}

void TouchFixture::TearDown() { support::resetAllServices(); }

}  // namespace game::touchtest
