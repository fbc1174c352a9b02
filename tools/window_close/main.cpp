// Asks a window to close, as a window manager's close button does: it sends the window the
// WM_DELETE_WINDOW message of the protocols it takes part in. On a virtual display with no window
// manager nothing else can close a window the way a player does.
//
//   window_close WINDOW_ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {
bool failed = false;

int OnError(Display* display, XErrorEvent* event) {
  char text[256];
  XGetErrorText(display, event->error_code, text, sizeof text);
  std::fprintf(stderr, "window_close: %s\n", text);
  failed = true;
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
  if (window == 0 || *end != '\0') {
    std::fprintf(stderr, "usage: window_close WINDOW_ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_close: no display\n");
    return 1;
  }
  XSetErrorHandler(OnError);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return sent && !failed ? 0 : 1;
}
