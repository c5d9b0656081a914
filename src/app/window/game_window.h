#pragma once
// The game's window and its renderer, and the events it receives: mouse and
// touches become the game's pointer and fingers, Escape and a phone's back
// key its back key, size changes its display size. Headless, the same class
// makes an invisible surface of a fixed size to draw screenshots on.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {
class Engine;
}

namespace app {

struct WindowSettings {
  int width = 1280;  // window points (pixels of the surface off-screen)
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;  // no window on a screen: a surface for screenshots
  bool vsync = true;
  // Waits out a refresh interval that vsync did not (a browser paces frames itself).
  bool paceFrames = true;
};

class GameWindow {
 public:
  // Throws std::runtime_error with SDL's reason when there is no window or renderer.
  explicit GameWindow(const WindowSettings& settings);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // The drawing surface in pixels (on a dense screen, more than the window's points).
  SDL_Point outputSize() const;
  float pixelDensity() const;

  // Tells the engine's display the current size and density.
  void updateDisplay(platform::Engine& engine) const;
  // Hands waiting events to the engine's input; false once the window was closed.
  bool pumpEvents(platform::Engine& engine);
  // Shows the frame. Where the screen does not wait for its refresh (no vsync),
  // waits out the rest of a refresh interval so the loop does not spin.
  void present();
  bool open() const { return open_; }
  // Whether a touch, a click or a key has reached the window: what a browser
  // waits for before a page may make sound.
  bool touched() const { return touched_; }

  // Real seconds since the last call, for the frame clock (the first call: one 60th).
  float frameSeconds();

  // What the renderer lost since the last call: the pixels of its render
  // targets, or (a device reset) every texture.
  enum class Lost { Nothing, RenderTargets, Textures };
  Lost takeLost();

 private:
  // A small id for a finger, stable while it touches the screen.
  int fingerNumber(SDL_FingerID finger, bool assign);
  void handle(const SDL_Event& e, platform::Engine& engine);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool open_ = true;
  bool touched_ = false;
  Lost lost_ = Lost::Nothing;
  std::vector<SDL_FingerID> fingers_;  // index: the game's finger id
  std::vector<bool> fingerUsed_;
  std::uint64_t lastTick_ = 0;
  std::uint64_t lastPresent_ = 0;
  double refreshSeconds_ = 1.0 / 60;
  bool paced_ = true;  // a window on a screen (off-screen surfaces draw as fast as asked)
};

}  // namespace app
