#pragma once
// The game in a window, a frame at a time: SDL, the runner with the window's
// sound and links, the drawer and the scene curtain, made in the order they
// need each other. A desktop calls frame() in a loop; a browser calls it once
// a display refresh.

#include <SDL.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/runner/headless_runner.h"
#include "app/window/shot_taker.h"

namespace platform {
class Engine;
class Services;
}  // namespace platform

namespace app {

class GameWindow;
class MixerAudio;
class PictureCache;
class SceneDrawer;
class SceneTransition;
class SdlContext;

struct WindowGameSettings {
  // Window pixels per point before the window can say (a browser knows its device pixel ratio).
  float expectedDensity = 1;
  // A browser lets a page make sound only after a touch, a click or a key:
  // the mixer then opens at the first of them, not after the first frame.
  bool soundAfterFirstInput = false;
  // A browser paces frames itself; a desktop window waits out what vsync did not.
  bool paceFrames = true;
  // Where links open; empty: SDL's (the system's browser).
  std::function<std::unique_ptr<platform::Services>(platform::Engine&)> services;
  // More set-up once the engine exists, before the first scene loads (a
  // browser sends the log to its console).
  std::function<void(platform::Engine&)> setUp;
};

class WindowGame {
 public:
  using Clock = std::chrono::steady_clock;

  WindowGame(Options options, std::ostream& out, std::ostream& err, Clock::time_point launched,
             WindowGameSettings settings = {});
  ~WindowGame();
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // Loads the first scene and opens the window; false (status() says why) when either fails.
  bool start();
  // One frame; false once the game is over (the window closed, the game quit, the script ended).
  bool frame();
  int status() const { return status_; }
  // Only after start() succeeded.
  platform::Engine& engine() { return runner_.engine(); }
  long long framesDrawn() const { return framesDrawn_; }

 private:
  SDL_Point expectedOutput() const;
  void afterFrame(platform::Engine& engine);

  Options options_;
  std::ostream& err_;
  Clock::time_point launched_;
  WindowGameSettings settings_;
  // Declared in the order they must go, last first: the window's textures
  // before the engine, the engine (with the sound device it owns) before SDL.
  std::unique_ptr<SdlContext> sdl_;
  Runner runner_;
  std::unique_ptr<PictureCache> pictures_;  // none without a data folder
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<SceneDrawer> drawer_;
  std::unique_ptr<SceneTransition> transition_;
  ShotTaker shots_;
  RunnerHooks hooks_;
  MixerAudio* audio_ = nullptr;
  long long framesDrawn_ = 0;
  int status_ = kExitOk;
};

}  // namespace app
