/*
 * Opens a window with its renderer and carries input both ways between SDL's event queue and an
 * InputFrame. Create sizes the window, makes the renderer and hands both to one SdlWindow, which
 * destroys them. PollEvents drains the queue, converting window units to drawable pixels;
 * InjectPointer and InjectText convert back and push SDL events, so injected input is only seen at
 * the next PollEvents. The finger being followed and the minimized state are kept between calls,
 * because their events come in pairs that may fall in different frames.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "platform/base/log.h"
#include "platform/sdl/quit_signal.h"

namespace engine::sdl {

namespace {

// How much of the display an on-screen window takes at most.
constexpr double kDisplayShare = 0.9;

// Maps to the engine's order of left 0, right 1, middle 2, which differs from SDL's, where middle
// comes before right. Further buttons, such as the side ones, give -1 and PollEvents drops them.
int ButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The inverse of ButtonIndex, to be changed together with it; an index outside 0 to 2 becomes the
// left button.
uint8_t SdlButton(int button) {
  switch (button) {
    case 1: return SDL_BUTTON_RIGHT;
    case 2: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
  }
}

// Writes `key` only when it returns true, so callers must test the result before reading it.
// Keycodes follow the keyboard layout, and the Android back button counts as Escape.
bool KeyOf(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    case SDLK_DELETE: key = Key::Delete; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_HOME: key = Key::Home; return true;
    case SDLK_END: key = Key::End; return true;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: key = Key::Enter; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Escape; return true;
    case SDLK_F12: key = Key::F12; return true;
    default: return false;
  }
}

// Quit and Resized say the same however often they arrive in a frame.
void AddOnce(InputFrame& frame, AppEvent event) {
  if (std::find(frame.app.begin(), frame.app.end(), event) == frame.app.end()) frame.app.push_back(event);
}

// The names are copied into strings because the loader owns the originals, which go when a library
// is unloaded.
std::set<std::string> LoadedLibraries() {
  std::set<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        // The main program is reported with an empty name, which dlopen could not look up as a
        // library.
        if (info->dlpi_name && info->dlpi_name[0])
          static_cast<std::set<std::string>*>(out)->insert(info->dlpi_name);
        // Any other value would end the iteration at the first library.
        return 0;
      },
      &names);
  return names;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
  uint32_t flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  // Must be taken before the renderer is created: only libraries missing from this set are kept
  // loaded.
  std::set<std::string> before = LoadedLibraries();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) {
    Log::Warning(fmt::format("no accelerated renderer ({}); drawing in software", SDL_GetError()));
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  // SDL unloads the GL libraries with the last window, and the GL driver leaves memory behind when
  // it goes (leak checkers report it). Whatever the renderer loaded stays for the process instead,
  // so the driver also loads only once however often a window opens.
  for (const std::string& library : LoadedLibraries()) {
    if (before.count(library)) continue;
    // RTLD_NOLOAD yields a handle only if the library is still resident, so nothing new is loaded
    // here. RTLD_NODELETE marks the resident library as permanent, and that mark survives the
    // dlclose, which merely gives back the reference this dlopen took.
    if (void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
  }
  return renderer;
}

}  // namespace

// One scale serves both axes, so the tighter one decides. A 1080 x 1920 canvas on a 1920 x 1040
// area gets min(1.6, 0.4875, 1.0) = 0.4875, a window 526 wide and about 936 high. An empty canvas
// gives 0 x 0; otherwise each side is at least 1, however small the display.
WindowSize FitToDisplay(WindowSize canvas, WindowSize display) {
  if (canvas.width <= 0 || canvas.height <= 0) return {};
  double scale = std::min(
      {kDisplayShare * display.width / canvas.width, kDisplayShare * display.height / canvas.height, 1.0});
  return {std::max(1, static_cast<int>(canvas.width * scale)),
          std::max(1, static_cast<int>(canvas.height * scale))};
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowConfig& config, std::string& error) {
  if (config.width <= 0 || config.height <= 0) {
    error = fmt::format("a window of {} x {} pixels cannot be opened", config.width, config.height);
    return nullptr;
  }
  WindowSize size{config.width, config.height};
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (!config.offscreen) {
    SDL_Rect usable;
    // Stands in when SDL cannot report the display. Half the canvas, reduced again by
    // kDisplayShare, turns 1080 x 1920 into a window of 486 x 864.
    WindowSize display{config.width / 2, config.height / 2};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      display = {usable.w, usable.h};
    } else {
      Log::Warning(fmt::format("display size unknown ({}); opening a small window", SDL_GetError()));
    }
    size = FitToDisplay(size, display);
    // With high DPI allowed the renderer's output can have more pixels than the window has units,
    // which is why positions go through PixelScale.
    flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  }
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, flags);
  if (!window) {
    error = fmt::format("the window cannot be opened ({})", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = CreateRenderer(window, !config.offscreen);
  if (!renderer) {
    // No SdlWindow owns the window yet, so it is destroyed by hand, after SDL's error text has
    // been read.
    error = fmt::format("the window cannot be drawn into ({})", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

// Falls back to 1 on an axis whose size is unknown or zero, so InjectPointer can divide by the
// result. A window 540 units wide with 1080 pixels of output gives 2.
void SdlWindow::PixelScale(float& x, float& y) const {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  x = windowWidth > 0 && pixelWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
  y = windowHeight > 0 && pixelHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
}

void SdlWindow::PollEvents(InputFrame& frame) {
  float scaleX = 1, scaleY = 1;
  PixelScale(scaleX, scaleY);
  int pixelWidth = 0, pixelHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  auto mouse = [&](int x, int y) { return Vec2(x * scaleX, y * scaleY); };

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: AddOnce(frame, AppEvent::Quit); break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          // Closing the last window makes SDL send SDL_QUIT as well; AddOnce merges the two.
          case SDL_WINDOWEVENT_CLOSE: AddOnce(frame, AppEvent::Quit); break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // Minimized and Restored are reported only on a change. The SHOWN event of a newly
            // opened window therefore yields no Restored.
            if (!minimized_) frame.app.push_back(AppEvent::Minimized);
            minimized_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) frame.app.push_back(AppEvent::Restored);
            minimized_ = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: frame.app.push_back(AppEvent::FocusGained); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: frame.app.push_back(AppEvent::FocusLost); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: AddOnce(frame, AppEvent::Resized); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = ButtonIndex(event.button.button);
        // SDL also reports touches as a mouse; the finger cases below handle them, so taking both
        // would double each press.
        if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
        PointerKind kind = event.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up;
        frame.pointer.push_back({kind, mouse(event.button.x, event.button.y), 0, button});
        break;
      }
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        frame.pointer.push_back({PointerKind::Move, mouse(event.motion.x, event.motion.y), 0, 0});
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The precise value keeps fractions of a notch from smooth scrolling; the whole count is
        // used only when it is zero.
        float notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
        // Flipped devices report the opposite sign, so this gives one meaning to the direction on
        // all of them.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) break;
        frame.pointer.push_back(
            {PointerKind::Wheel, mouse(event.wheel.mouseX, event.wheel.mouseY), notches, 0});
        break;
      }
      case SDL_FINGERDOWN:
        // Further fingers are ignored while one is followed. After it lifts, a finger still
        // resting on the screen stays ignored until a new touch begins.
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = event.tfinger.fingerId;
        // Finger positions are fractions of the window from 0 to 1, so they are multiplied by the
        // output size and not by the scale: 0.5 across 1080 pixels is 540.
        frame.pointer.push_back(
            {PointerKind::Down, {event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight}, 0, 0});
        break;
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
        bool up = event.type == SDL_FINGERUP;
        if (up) fingerDown_ = false;
        frame.pointer.push_back({up ? PointerKind::Up : PointerKind::Move,
                                 {event.tfinger.x * pixelWidth, event.tfinger.y * pixelHeight},
                                 0,
                                 0});
        break;
      }
      case SDL_TEXTINPUT: frame.text += event.text.text; break;
      case SDL_KEYDOWN: {
        Key key;
        // A shortcut held down is one press; editing keys repeat.
        if (KeyOf(event.key.keysym.sym, key) && !(key == Key::F12 && event.key.repeat))
          frame.keys.push_back(key);
        break;
      }
      default: break;
    }
  }
  // Modifiers are a state, not events: they are read once the queue is drained and overwrite the
  // frame's values.
  const SDL_Keymod held = SDL_GetModState();
  frame.leftControl = (held & KMOD_LCTRL) != 0;
  frame.leftShift = (held & KMOD_LSHIFT) != 0;
  if (QuitSignal::Take()) AddOnce(frame, AppEvent::Quit);
}

// Positions are rounded to whole window units, so at a scale of 2 pixel 201 becomes unit 101 and
// comes back as 202.
void SdlWindow::InjectPointer(const PointerEvent& pointer) {
  float scaleX = 1, scaleY = 1;
  PixelScale(scaleX, scaleY);
  int x = static_cast<int>(std::lround(pointer.screen.x / scaleX));
  int y = static_cast<int>(std::lround(pointer.screen.y / scaleY));
  uint32_t windowId = SDL_GetWindowID(window_);

  // Zeroing leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so PollEvents does not discard
  // the event as a copy of a touch.
  SDL_Event event = {};
  switch (pointer.kind) {
    case PointerKind::Down:
    case PointerKind::Up:
      event.type = pointer.kind == PointerKind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.windowID = windowId;
      event.button.button = SdlButton(pointer.button);
      event.button.state = pointer.kind == PointerKind::Down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = x;
      event.button.y = y;
      break;
    case PointerKind::Move:
      event.type = SDL_MOUSEMOTION;
      event.motion.windowID = windowId;
      event.motion.x = x;
      event.motion.y = y;
      break;
    case PointerKind::Wheel:
      event.type = SDL_MOUSEWHEEL;
      event.wheel.windowID = windowId;
      event.wheel.y = static_cast<int>(std::lround(pointer.wheelY));
      // Carries what the rounding above loses: a wheelY of 0.4 has a whole count of 0 but still
      // scrolls.
      event.wheel.preciseY = pointer.wheelY;
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      event.wheel.mouseX = x;
      event.wheel.mouseY = y;
      break;
  }
  event.common.timestamp = SDL_GetTicks();
  if (SDL_PushEvent(&event) < 0) Log::Error(fmt::format("pointer event not queued: {}", SDL_GetError()));
}

void SdlWindow::InjectText(std::string_view utf8) {
  // One byte is left for the terminator, since PollEvents appends the text as a C string.
  constexpr size_t kChunk = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  uint32_t windowId = SDL_GetWindowID(window_);
  while (!utf8.empty()) {
    size_t length = std::min(utf8.size(), kChunk);
    // Cut before a continuation byte, so no character is split across events.
    while (length < utf8.size() && length > 0 && (static_cast<uint8_t>(utf8[length]) & 0xC0) == 0x80)
      --length;
    // Reached when a full chunk holds nothing but continuation bytes, which is not valid UTF-8.
    // Cutting anywhere keeps the loop advancing.
    if (length == 0) length = std::min(utf8.size(), kChunk);
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    event.text.windowID = windowId;
    // Adds no terminator; the zeroed event supplies it.
    utf8.copy(event.text.text, length);
    if (SDL_PushEvent(&event) < 0) Log::Error(fmt::format("text not queued: {}", SDL_GetError()));
    utf8.remove_prefix(length);
  }
}

}  // namespace engine::sdl
