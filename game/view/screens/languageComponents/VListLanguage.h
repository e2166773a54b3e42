#pragma once
// The language list: builds itself at construction and is registered with the touch registry
// until its model's "hide" tears it down; it is never shown again. A single finger drags the
// flags up and down without limit; on release the list snaps back into range over 0.3 s (a new
// touch catches it where it stands). A release within 30 design px of the touch's start in both
// directions is a tap: the flag under the finger is pressed by code and, 100 ms later, makes its
// language current: texts switch, the settings file is written, the old voice set goes, and
// the voice switch-on check runs, which may send "connectionControlScreen" or
// "localizationControlScreen" up as gui events.
// Nothing of a torn-down list runs later: its pending presses, its tween and late probe answers.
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
