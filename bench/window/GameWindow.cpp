#include "GameWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace windowbench {

namespace {

// A window that vanished between two requests is not a failure of the bench: the request fails
// and the next map brings the new window.
int ignoreError(Display*, XErrorEvent*) { return 0; }

int serverGone(Display*) {
  std::fprintf(stderr, "window_bench: the X server went away\n");
  std::_Exit(3);  // the game dies with the bench (its parent-death signal)
}

}  // namespace

GameWindow::GameWindow() {
  m_display = XOpenDisplay(nullptr);
  if (!m_display) throw std::runtime_error("cannot open the X display \"" + std::string(XDisplayName(nullptr)) + "\"");
  XSetErrorHandler(ignoreError);
  XSetIOErrorHandler(serverGone);
  int error = 0, major = 0, minor = 0, opcode = 0;
  if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
    throw std::runtime_error("the X server has no DAMAGE extension");
  if (!XTestQueryExtension(m_display, &opcode, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTEST extension");
  m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
  XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
  XSync(m_display, False);
}

GameWindow::~GameWindow() {
  if (m_damage) XDamageDestroy(m_display, m_damage);
  XCloseDisplay(m_display);
}

void GameWindow::watchFor(pid_t pid, const std::string& title) {
  m_pid = pid;
  m_title = title;
}

bool GameWindow::belongsToGame(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool ours = false;
  if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success && data && count == 1 && format == 32)
    ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == m_pid;
  if (data) XFree(data);
  if (ours) return true;
  char* name = nullptr;
  if (XFetchName(m_display, window, &name) && name) {
    ours = m_title == name;
    XFree(name);
  }
  return ours;
}

void GameWindow::attach(Window window) {
  if (m_damage) XDamageDestroy(m_display, m_damage);
  m_window = window;
  m_lastReport.reset();
  XWindowAttributes attributes{};
  XGetWindowAttributes(m_display, window, &attributes);
  m_width = attributes.width;
  m_height = attributes.height;
  // Raw rectangles: one report per drawing request, whatever this client has subtracted.
  m_damage = XDamageCreate(m_display, window, XDamageReportRawRectangles);
  XSync(m_display, False);
}

void GameWindow::pump(Clock::time_point deadline, bool untilFound) {
  const int fd = ConnectionNumber(m_display);
  while (true) {
    // The deadline holds even while reports come faster than they are handled.
    while (XPending(m_display) && Clock::now() < deadline) {
      XEvent event;
      XNextEvent(m_display, &event);
      if (event.type == MapNotify && event.xmap.window != m_window && belongsToGame(event.xmap.window)) {
        attach(event.xmap.window);
      } else if (event.type == DestroyNotify && event.xdestroywindow.window == m_window) {
        m_window = 0;
        m_damage = 0;  // destroyed with its window
      } else if (event.type == m_damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // A request whose damage has several boxes reports each; `more` marks all but the last.
        // One present may take several requests (a window framebuffer updated rectangle by
        // rectangle, back to back): requests that close together on the server's clock count once.
        if (damage.drawable == m_window && !damage.more) {
          if (!m_lastReport || damage.timestamp - *m_lastReport > PRESENT_SPREAD_MS)
            m_presentTimes.push_back(Clock::now());
          m_lastReport = damage.timestamp;
        }
      }
    }
    if (untilFound && m_window) return;
    const auto now = Clock::now();
    if (now >= deadline) return;
    pollfd waiting{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    poll(&waiting, 1, static_cast<int>(std::min<long long>(left + 1, 50)));
  }
}

std::optional<GameWindow::Picture> GameWindow::read() {
  if (!m_window) return std::nullopt;
  XImage* image = XGetImage(m_display, m_window, 0, 0, m_width, m_height, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  Picture picture;
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the visible colour bits
  const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long value = XGetPixel(image, x, y) & mask;
      if (value) picture.black = false;
      hash = (hash ^ value) * 1099511628211ull;
    }
  }
  picture.hash = hash;
  XDestroyImage(image);
  return picture;
}

std::optional<Colour> GameWindow::pixel(int x, int y) {
  if (!m_window) return std::nullopt;
  XImage* image = XGetImage(m_display, m_window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const unsigned long value = XGetPixel(image, 0, 0);
  auto channel = [value](unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<int>((value >> shift) & mask);
  };
  Colour colour{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
  XDestroyImage(image);
  return colour;
}

void GameWindow::tap(int x, int y) {
  if (!m_window) return;
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootX, rootY, CurrentTime);
  XSync(m_display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
  XSync(m_display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
  XSync(m_display, False);
}

}  // namespace windowbench
