/*
 * Runs one SDL window: PumpEvents feeds its mouse, keys and text to Input, and Present copies the
 * painted frame onto it. Everything shares a single WindowState, whose scale is set in Open and
 * undone in ToScreen for pointer positions. PumpEvents also sets mustShow, which makes Present
 * copy a frame even when nothing in it changed. Until Open succeeds, Present, PumpEvents and Close
 * return at once.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  float scale = 1;  // window pixels per screen pixel
  bool mouseDown = false;
  // Frames are drawn at the window's own size, and only when they change.
  FramePainter painter;
  bool mustShow = true;  // the window lost what it showed (exposed, resized)
};

WindowState& W() {
  static WindowState w;
  return w;
}

// Undoes the window scale and flips y, since SDL counts from the top and the screen from the
// bottom. At scale 0.5 and screen height 1920, window point (100, 200) becomes (200, 1520).
Vector2 ToScreen(int x, int y) {
  const WindowState& w = W();
  return {static_cast<float>(x) / w.scale, static_cast<float>(Screen::Height()) - static_cast<float>(y) / w.scale};
}

KeyCode KeyFor(SDL_Keycode k) {
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::Escape;
  if (k == SDLK_BACKSPACE) return KeyCode::Backspace;
  if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return KeyCode::Return;
  if (k == SDLK_TAB) return KeyCode::Tab;
  if (k == SDLK_SPACE) return KeyCode::Space;
  // SDL's digit and letter codes are consecutive, so the offset carries over; KeyCode must keep
  // its digits and letters consecutive too.
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k == SDLK_UP) return KeyCode::UpArrow;
  if (k == SDLK_DOWN) return KeyCode::DownArrow;
  if (k == SDLK_LEFT) return KeyCode::LeftArrow;
  if (k == SDLK_RIGHT) return KeyCode::RightArrow;
  return KeyCode::None;
}

}  // namespace

bool GameWindow::Open(const std::string& title, int maxHeight) {
  WindowState& w = W();
  // A second Open must not initialise the subsystem again: SDL counts the calls, and Close quits
  // only once.
  if (w.window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  int sw = std::max(1, Screen::Width()), sh = std::max(1, Screen::Height());
  // Shrinks only: a 1080x1920 screen with maxHeight 960 gets scale 0.5 and a 540x960 window. A
  // maxHeight of zero or less means no limit.
  w.scale = sh > maxHeight && maxHeight > 0 ? static_cast<float>(maxHeight) / static_cast<float>(sh) : 1.f;
  w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, static_cast<int>(sw * w.scale)), std::max(1, static_cast<int>(sh * w.scale)),
                              0);
  if (!w.window) {
    Debug::LogError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_StartTextInput();
  return true;
}

bool GameWindow::IsOpen() { return W().window != nullptr; }

void GameWindow::Present() {
  WindowState& w = W();
  if (!w.window) return;
  // SDL owns this surface and a resize invalidates it, so it is fetched for each frame and not
  // freed here.
  SDL_Surface* target = SDL_GetWindowSurface(w.window);
  if (!target) return;
  const FramePainter::Outcome outcome = w.painter.Paint(target->w, target->h);
  if (outcome == FramePainter::Outcome::Failed) return;
  if (outcome == FramePainter::Outcome::Unchanged && !w.mustShow) return;
  const PixelImage& frame = w.painter.Frame();
  // Wraps the frame's pixels without copying them, so the frame must stay put until src is freed.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba.data()), frame.width,
                                                        frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (src) {
    // SDL blends surfaces with alpha by default, which would mix the frame with what the window
    // showed before.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    const bool sameSize = frame.width == target->w && frame.height == target->h;
    if (sameSize && !w.mustShow && !w.painter.DrewWhole()) {
      // The window still shows the last frame: only what was drawn again moves.
      std::vector<SDL_Rect> rects;
      for (const PixelBox& b : w.painter.Damage()) {
        SDL_Rect r{b.x, b.y, b.w, b.h};
        SDL_BlitSurface(src, &r, target, &r);
        // Built from b again, since the blit writes its clipped rectangle into r.
        rects.push_back({b.x, b.y, b.w, b.h});
      }
      if (!rects.empty()) SDL_UpdateWindowSurfaceRects(w.window, rects.data(), static_cast<int>(rects.size()));
    } else {
      if (sameSize) {
        SDL_BlitSurface(src, nullptr, target, nullptr);
      } else {
        SDL_BlitScaled(src, nullptr, target, nullptr);
      }
      SDL_UpdateWindowSurface(w.window);
    }
    w.mustShow = false;
    SDL_FreeSurface(src);
  }
}

void GameWindow::PumpEvents() {
  WindowState& w = W();
  if (!w.window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          w.mustShow = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          w.mouseDown = true;
          Input::InjectPointerDown(0, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // A mouse moves without a button held, but a touch pointer does not, so such moves are
        // dropped.
        if (w.mouseDown) Input::InjectPointerMove(0, ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && w.mouseDown) {
          w.mouseDown = false;
          Input::InjectPointerUp(0, ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so holding a key injects one press; typed characters arrive
        // separately through SDL_TEXTINPUT.
        if (e.key.repeat == 0)
          if (KeyCode k = KeyFor(e.key.keysym.sym); k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      default: break;
    }
  }
}

void GameWindow::Close() {
  WindowState& w = W();
  if (!w.window) return;
  SDL_StopTextInput();
  SDL_DestroyWindow(w.window);
  w.window = nullptr;
  w.painter.Invalidate();
  // The state outlives the window, so one opened later must start with a whole copy of the frame.
  w.mustShow = true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
