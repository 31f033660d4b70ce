/*
 * Finds when a child's window first shows something by following map events on the root window and
 * reading pixels back. The constructor subscribes to the root's events; wait then takes turns
 * draining the event queue, testing the followed window's top strip and checking whether the child
 * has ended. All of it shares one X connection, held from constructor to destructor.
 */
#include "frame_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/select.h>
#include <sys/wait.h>

#include <stdexcept>

namespace ruota::probe {

namespace {

// Xlib's default handler ends the process on an error; with this one the failing call just reports
// failure through its result.
int ignore_x_errors(Display*, XErrorEvent*) {
  return 0;
}  // the window may vanish meanwhile

// WNOWAIT leaves the ended child unreaped, so stop_child can still collect its status and usage.
bool child_ended(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

}  // namespace

FrameWatcher::FrameWatcher() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) throw std::runtime_error("cannot open the X display");
  XSetErrorHandler(ignore_x_errors);
  fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);  // not inherited by the child
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, True);
}

FrameWatcher::~FrameWatcher() {
  XCloseDisplay(display_);
}

bool FrameWatcher::top_row_lit(unsigned long window, int width, int height) {
  // A height of 480 gives a strip of 8 pixel rows, 960 gives 16.
  const int strip = height / 60;  // one text row at the window's scale
  XImage* image =
      XGetImage(display_, window, 0, 0, unsigned(width), unsigned(strip), AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = false;
  for (int y = 0; y < strip && !lit; ++y)
    for (int x = 0; x < width && !lit; ++x) lit = XGetPixel(image, x, y) != 0;
  XDestroyImage(image);
  return lit;
}

std::optional<FirstFrame> FrameWatcher::wait(pid_t child, Clock::time_point deadline) {
  XSync(display_, True);  // forget the windows of earlier runs
  std::optional<FirstFrame> frame;
  Window window = 0;
  const int fd = ConnectionNumber(display_);
  while (Clock::now() < deadline) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      // SDL may map a window and replace it by another (for OpenGL): follow the newest.
      if ((event.type == UnmapNotify && event.xunmap.window == window) ||
          (event.type == DestroyNotify && event.xdestroywindow.window == window))
        window = 0;
      if (event.type != MapNotify || window) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, event.xmap.window, &attributes)) continue;
      if (attributes.width < 640 || attributes.height < 480) continue;
      window = event.xmap.window;
      // A replacement window keeps the time at which the first one was mapped.
      const Clock::time_point first_mapped = frame ? frame->mapped : Clock::now();
      frame = FirstFrame{first_mapped, {}, attributes.width, attributes.height};
    }
    if (window && top_row_lit(window, frame->width, frame->height)) {
      frame->shown = Clock::now();
      return frame;
    }
    if (child_ended(child)) return std::nullopt;
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval one_ms{0, 1000};
    // Drawing in the window sends no event selected here, so the sleep is cut to 1 ms and the
    // pixels are read again.
    select(fd + 1, &readable, nullptr, nullptr, &one_ms);
  }
  return std::nullopt;
}

}  // namespace ruota::probe
