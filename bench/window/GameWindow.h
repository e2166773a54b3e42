#pragma once
// The game's top-level window as another X client sees it: found by the process id SDL puts in
// _NET_WM_PID (or its title), its presents counted through the DAMAGE extension, its pixels read
// with XGetImage, taps sent through XTest. A present is one drawing request into the window (an
// SHM or plain PutImage from SDL's window framebuffer or from the GL driver's buffer swap), and
// each request reports its damage once, so the count does not depend on how fast this client
// drains its events; requests within PRESENT_SPREAD_MS of each other are one present (SDL puts
// a window framebuffer's damaged rectangles one request each). If SDL replaces its window, the
// new one is followed.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace windowbench {

using Clock = std::chrono::steady_clock;

struct Colour {
  int r = 0, g = 0, b = 0;
};

class GameWindow {
 public:
  static constexpr Time PRESENT_SPREAD_MS = 4;  // far under a frame at 60 Hz

  // Throws std::runtime_error when the display cannot be opened or has no DAMAGE or XTEST.
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Call before the game starts, so that no map of its window is missed.
  void watchFor(pid_t pid, const std::string& title);
  bool found() const { return m_window != 0; }
  int width() const { return m_width; }

  // Handles X events until the deadline (or until the window is found, with untilFound).
  void pump(Clock::time_point deadline, bool untilFound = false);
  // Presents counted since the window was found, and when each arrived here.
  std::size_t presents() const { return m_presentTimes.size(); }
  Clock::time_point presentTime(std::size_t index) const { return m_presentTimes.at(index); }

  // The whole window's pixels: a hash, and whether any pixel is not black. Nothing while the
  // window is gone or unreadable.
  struct Picture {
    std::uint64_t hash = 0;
    bool black = true;
  };
  std::optional<Picture> read();
  std::optional<Colour> pixel(int x, int y);
  // A press and release of the first button at window (x, y).
  void tap(int x, int y);

 private:
  void attach(Window window);
  bool belongsToGame(Window window);

  Display* m_display = nullptr;
  int m_damageEvent = 0;
  pid_t m_pid = 0;
  std::string m_title;
  Atom m_pidAtom = 0;
  Window m_window = 0;
  Damage m_damage = 0;
  int m_width = 0, m_height = 0;
  std::vector<Clock::time_point> m_presentTimes;
  std::optional<Time> m_lastReport;  // the server's time of the last drawing request
};

}  // namespace windowbench
