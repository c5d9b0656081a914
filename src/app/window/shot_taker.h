#pragma once
// Screenshots for the script's `shot FILE`: drawn on the window when there is
// one, else on an off-screen surface of --size made at the first shot (the
// headless runner draws nothing otherwise). The party photos are drawn with
// the same renderer and drawer.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/runner/script.h"

namespace platform {
class Engine;
}

namespace app {

class GameWindow;
class SceneDrawer;
class SdlContext;

class ShotTaker {
 public:
  // The size of the off-screen surface, in pixels.
  ShotTaker(int width, int height);
  ~ShotTaker();
  // Uses the window's renderer and drawer (they stay the caller's).
  void useWindow(GameWindow* window, SceneDrawer* drawer);
  // Draws the current frame and writes it; empty on success, else why not.
  std::string take(platform::Engine& engine, const std::string& file);
  // The drawer shots are drawn with (the off-screen one is made at the first
  // call); nullptr, with why in `problem`, when there is none.
  SceneDrawer* drawer(platform::Engine& engine, std::string& problem);
  SDL_Renderer* renderer() const;

 private:
  int width_, height_;
  GameWindow* window_ = nullptr;
  SceneDrawer* drawer_ = nullptr;
  // Off-screen, made at the first shot.
  std::unique_ptr<SdlContext> sdl_;
  std::unique_ptr<GameWindow> offscreen_;
  std::unique_ptr<SceneDrawer> offscreenDrawer_;
};

// Adds `shot FILE` to a script's commands.
void addShotCommand(ScriptCommands& commands, ShotTaker& shots);

}  // namespace app
