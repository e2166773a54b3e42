/*
 * Feeds lists of SDL events to a fresh ActivationState and compares the notices it returns, joined
 * into one string, with the expected ones. An app can leave the front through its window
 * (minimized or hidden) or through the system (background), and one switch is often reported by
 * several events. The rule under test is that notices alternate, starting with a deactivate,
 * however many events report the same switch.
 */
#include "engine/runtime/ActivationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/input/SdlEvents.h"

using namespace engine;
using namespace sdl_events;

namespace {

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  std::string heard;  // the notices, in order
};

// Events that switch nothing add nothing to the result, so an empty string means no notice at all.
// The state is taken by reference because the caller still asks it for isActive() afterwards.
std::string hear(ActivationState& state, const std::vector<SDL_Event>& events) {
  std::string heard;
  for (const SDL_Event& e : events) {
    const ActivationState::Notice notice = state.handle(e);
    if (notice == ActivationState::Notice::None) continue;
    if (!heard.empty()) heard += " ";
    heard += notice == ActivationState::Notice::Activate ? "activate" : "deactivate";
  }
  return heard;
}

const SDL_Event MIN = window(SDL_WINDOWEVENT_MINIMIZED);
const SDL_Event RESTORED = window(SDL_WINDOWEVENT_RESTORED);
const SDL_Event HIDDEN = window(SDL_WINDOWEVENT_HIDDEN);
const SDL_Event SHOWN = window(SDL_WINDOWEVENT_SHOWN);
const SDL_Event WILL_BG = plain(SDL_APP_WILLENTERBACKGROUND);
const SDL_Event DID_BG = plain(SDL_APP_DIDENTERBACKGROUND);
const SDL_Event WILL_FG = plain(SDL_APP_WILLENTERFOREGROUND);
const SDL_Event DID_FG = plain(SDL_APP_DIDENTERFOREGROUND);

}  // namespace

TEST(ActivationState, CollapsesSdlEventsIntoAlternatingNotices) {
  // Window and background are followed separately: after MIN and DID_BG, WILL_FG alone gives no
  // activate because the window is still minimized, while DID_FG does give one without any window
  // event. For the window, SHOWN or RESTORED is enough by itself, and the other one arriving later
  // must not give a second activate.
  const std::vector<Case> cases = {
      {"desktop minimize", {HIDDEN, MIN}, "deactivate"},
      {"desktop minimize and restore", {HIDDEN, MIN, SHOWN, RESTORED, window(SDL_WINDOWEVENT_EXPOSED)},
       "deactivate activate"},
      {"restored in the other order", {MIN, HIDDEN, RESTORED, SHOWN}, "deactivate activate"},
      {"restore reported by SHOWN alone", {MIN, HIDDEN, SHOWN}, "deactivate activate"},
      {"restore reported by RESTORED alone", {MIN, RESTORED}, "deactivate activate"},
      {"un-minimized straight to maximized", {MIN, window(SDL_WINDOWEVENT_MAXIMIZED)}, "deactivate activate"},
      {"window hidden and shown", {HIDDEN, SHOWN}, "deactivate activate"},
      {"keyboard focus plays no part",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_LEAVE), window(SDL_WINDOWEVENT_TAKE_FOCUS),
        window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_ENTER)},
       ""},
      {"focus lost while minimized changes nothing more",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), MIN, window(SDL_WINDOWEVENT_FOCUS_GAINED), RESTORED},
       "deactivate activate"},
      {"phone pause and resume", {WILL_BG, DID_BG, MIN, WILL_FG, DID_FG, RESTORED}, "deactivate activate"},
      {"phone with the window event first", {MIN, WILL_BG, DID_BG, RESTORED, WILL_FG, DID_FG},
       "deactivate activate"},
      {"back in the foreground with the window still minimized waits for the window", {MIN, DID_BG, WILL_FG},
       "deactivate"},
      {"the system putting the app in front brings the window back", {MIN, DID_BG, DID_FG}, "deactivate activate"},
      {"already active: coming back is no change", {SHOWN, RESTORED, WILL_FG, DID_FG}, ""},
      {"repeated switches alternate", {MIN, RESTORED, HIDDEN, SHOWN, WILL_BG, DID_FG},
       "deactivate activate deactivate activate deactivate activate"},
      {"the same event twice is one switch", {MIN, MIN, RESTORED, RESTORED}, "deactivate activate"},
      {"unrelated events",
       {window(SDL_WINDOWEVENT_MOVED), window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_CLOSE),
        plain(SDL_APP_LOWMEMORY), plain(SDL_KEYDOWN), plain(SDL_FINGERDOWN), plain(SDL_QUIT)},
       ""},
  };
  for (const Case& c : cases) {
    ActivationState state;
    EXPECT_EQ(hear(state, c.events), c.heard) << c.name;
    // The state ends where the last notice left it.
    const bool endsInactive = c.heard.size() >= 10 && c.heard.substr(c.heard.size() - 10) == "deactivate";
    // "deactivate" is 10 letters long, so comparing the last 10 tells it from "activate":
    // "deactivate activate" ends in "e activate". A case with no notices expects the state to be
    // active, as it starts.
    EXPECT_EQ(state.isActive(), !endsInactive) << c.name;
  }
}
