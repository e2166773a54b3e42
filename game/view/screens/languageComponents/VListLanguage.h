#pragma once
// The language list: builds itself at construction and is registered with the touch registry
// until its model's "hide" tears it down; it is never shown again. A single finger drags the
// flags; on release the list snaps back into range, and a release close to the touch's start is
// a tap that makes the flag's language current (texts, settings file, voice set, then the voice
// switch-on check, which may send a notice up as a gui event). Nothing of a torn-down list runs
// later: its pending presses, its tween and late probe answers.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/events/Event.h"
#include "game/model/screens/components/VListLanguageModel.h"
#include "game/view/screens/languageComponents/VListLanguageTemplate.h"
#include "game/view/touchElements/TouchController.h"

namespace game {

class VListLanguage : public VListLanguageTemplate {
 public:
  static constexpr double TAP_DISTANCE = 30;     // design px, strictly less counts as a tap
  static constexpr double SNAP_SECONDS = 0.3;
  static constexpr double SNAP_OVERSHOOT = 180;  // design px beyond the bottom limit

  // Call start() once the list is owned by a shared pointer.
  explicit VListLanguage(std::shared_ptr<VListLanguageModel> model);
  ~VListLanguage() override;
  void start();

  bool isRemoved() const { return m_isRemoved; }
  bool isSnapping() const;

 private:
  void showAll();
  void removeAll();
  void onModelUpdated();
  void doAction(const TouchRecord& record);
  void checkLanguageButtonClick(const TouchRecord& record);
  void checkPosition();
  void onLanguageButtonTriggered(engine::Event& event);
  void changeLanguage(std::size_t index);
  void setTicked(std::size_t index, bool ticked);
  void stopSnap();

  std::shared_ptr<VListLanguageModel> m_model;
  std::optional<float> m_deltaY;  // set by a "began" that reached the list, until its "ended"
  std::uint64_t m_snap = 0;
  bool m_isRemoved = false;
};

}  // namespace game
