/*
 * Owns the SDL window and its renderer, paces the frames and turns SDL events into the engine's
 * input. Events are pumped one by one into handle, which passes pointer, finger and back-key input
 * to the engine and keeps the rest as state: whether the window is open, whether the player has
 * touched anything, and which graphics resources were lost. Positions reach the engine in output
 * pixels, the same unit updateDisplay gives it for the screen size.
 */
#include "app/window/game_window.h"

#include <algorithm>
#include <stdexcept>

#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"

namespace app {

namespace {
constexpr float kLongestFrame = 0.1f;  // after a stall (a dragged window) the game does not leap ahead
}

GameWindow::GameWindow(const WindowSettings& s) {
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!s.offscreen) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    flags |= SDL_WINDOW_HIDDEN;
  }
  window_ = SDL_CreateWindow("Party", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
  if (!window_ && (flags & SDL_WINDOW_OPENGL)) {
    // Some drivers refuse a GL window; the renderer then picks what it can.
    flags &= ~static_cast<Uint32>(SDL_WINDOW_OPENGL);
    window_ = SDL_CreateWindow("Party", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
  }
  if (!window_) throw std::runtime_error("cannot open a window: " + sdlError());
  if (!s.offscreen) SDL_SetWindowMinimumSize(window_, 320, 180);

  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (s.vsync && !s.offscreen) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  // The second try drops both the demand for acceleration and vsync, so a software renderer will
  // do; present then makes up for the missing wait when pacing is on.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    // The message is copied before another SDL call can replace it. The window is destroyed by
    // hand because a constructor that throws never gets its destructor run.
    std::string why = sdlError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw in the window: " + why);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  paced_ = !s.offscreen && s.paceFrames;
  SDL_DisplayMode mode;
  // SDL gives a refresh rate of 0 when it does not know it; refreshSeconds_ then keeps its initial
  // value, which also avoids dividing by zero.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshSeconds_ = 1.0 / mode.refresh_rate;
  fingers_.reserve(10);
  fingerUsed_.reserve(10);
}

GameWindow::~GameWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Point GameWindow::outputSize() const {
  SDL_Point p{0, 0};
  SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
  return p;
}

// Pixels per window point: a window 1280 points wide with an output of 2560 pixels gives 2. When
// either width is unknown it falls back to 1.
float GameWindow::pixelDensity() const {
  int points = 0, h = 0;
  SDL_GetWindowSize(window_, &points, &h);
  SDL_Point pixels = outputSize();
  return points > 0 && pixels.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points) : 1.0f;
}

void GameWindow::updateDisplay(platform::Engine& engine) const {
  auto* display = platform::Display::find(engine);
  if (!display) return;
  SDL_Point size = outputSize();
  display->setSize(size.x, size.y);
  display->setPixelDensity(pixelDensity());
}

void GameWindow::present() {
  SDL_RenderPresent(renderer_);
  if (!paced_) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::uint64_t now = SDL_GetPerformanceCounter();
  // How much of a refresh is left since the last present. At 60 Hz a refresh lasts 16.7 ms, so a
  // frame of 5 ms leaves 11.7 and waits 11, as the cast drops the fraction.
  double early = refreshSeconds_ - static_cast<double>(now - lastPresent_) / frequency;
  // With vsync the present itself waited; a frame much shorter than a refresh means it did not.
  if (lastPresent_ != 0 && early > 0.002) {
    SDL_Delay(static_cast<Uint32>(early * 1000));
    now = SDL_GetPerformanceCounter();
  }
  lastPresent_ = now;
}

float GameWindow::frameSeconds() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  float seconds = 1.0f / 60.0f;
  // The first call has no earlier tick to measure from and reports a sixtieth of a second. Later
  // ones are measured, then clamped: a stall of 2 seconds counts as 0.1.
  if (lastTick_ != 0)
    seconds =
        static_cast<float>(static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  lastTick_ = now;
  return std::clamp(seconds, 0.0f, kLongestFrame);
}

GameWindow::Lost GameWindow::takeLost() {
  // Reading clears it, so each loss is reported to one caller only, who has to act on it.
  Lost lost = lost_;
  lost_ = Lost::Nothing;
  return lost;
}

// Gives SDL's finger ids small, steady numbers by taking the lowest free slot. Fingers 7 and 9
// become 0 and 1; when 7 lifts, the next new finger becomes 0 while 9 stays 1. Without assign, an
// unknown finger gives -1.
int GameWindow::fingerNumber(SDL_FingerID finger, bool assign) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
  if (!assign) return -1;
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!fingerUsed_[i]) {
      fingers_[i] = finger;
      fingerUsed_[i] = true;
      return static_cast<int>(i);
    }
  fingers_.push_back(finger);
  fingerUsed_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

bool GameWindow::pumpEvents(platform::Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, engine);
  return open_;
}

void GameWindow::handle(const SDL_Event& e, platform::Engine& engine) {
  platform::Input* input = platform::Input::find(engine);
  const float density = pixelDensity();
  // SDL reports the mouse in window points but fingers as fractions of the window from 0 to 1, so
  // one is scaled by the density and the other by the output size.
  auto mouseAt = [&](int x, int y) { return platform::Vec2{x * density, y * density}; };
  auto fingerAt = [&](float x, float y) {
    SDL_Point size = outputSize();
    return platform::Vec2{x * static_cast<float>(size.x), y * static_cast<float>(size.y)};
  };

  switch (e.type) {
    case SDL_QUIT: open_ = false; return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) open_ = false;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateDisplay(engine);
      return;
    case SDL_RENDER_TARGETS_RESET:
      // Losing all textures is the greater loss, so a render target reset must not overwrite one
      // still waiting to be taken.
      if (lost_ == Lost::Nothing) lost_ = Lost::RenderTargets;
      return;
    case SDL_RENDER_DEVICE_RESET: lost_ = Lost::Textures; return;
    case SDL_APP_WILLENTERBACKGROUND:
      // Fingers on the screen are gone for the game once it leaves the screen.
      if (input)
        for (std::size_t i = 0; i < fingerUsed_.size(); ++i)
          if (fingerUsed_[i]) {
            input->touchCancel(static_cast<int>(i));
            fingerUsed_[i] = false;
          }
      return;
    case SDL_KEYUP:
      touched_ = true;
      if (input && !e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        input->backKey();
      return;
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONUP:
    // Noted before the check for input below, so it counts even when the engine has none. These
    // events break rather than return, since releases still have to reach the second switch.
    case SDL_FINGERUP: touched_ = true; break;
    default: break;
  }
  if (!input) return;
  switch (e.type) {
    // Touches come as finger events; the copies SDL makes of them as mouse events are left out.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        input->pointerDown(mouseAt(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        input->pointerUp(mouseAt(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input->pointerMove(mouseAt(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      input->touchDown(fingerNumber(e.tfinger.fingerId, true), fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // A finger with no number is ignored. That happens when its touch was cancelled as the app
      // went to the background and it moves or lifts afterwards.
      if (int id = fingerNumber(e.tfinger.fingerId, false); id >= 0)
        input->touchMove(id, fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int id = fingerNumber(e.tfinger.fingerId, false); id >= 0) {
        input->touchUp(id, fingerAt(e.tfinger.x, e.tfinger.y));
        // Freed only after touchUp has used the number, so the next finger down may take it over.
        fingerUsed_[static_cast<std::size_t>(id)] = false;
      }
      break;
    default: break;
  }
}

}  // namespace app
