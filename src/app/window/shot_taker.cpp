/*
 * Settles which window and drawer a shot uses, has that drawer paint the current frame, then saves
 * the renderer's output. The choice stays in window_ and drawer_, so later shots reuse it. The
 * script command turns the returned text into a log line, empty meaning success.
 */
#include "app/window/shot_taker.h"

#include <stdexcept>

#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"

namespace app {

ShotTaker::ShotTaker(int width, int height) : width_(width), height_(height) {}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
ShotTaker::~ShotTaker() = default;

void ShotTaker::useWindow(GameWindow* window, SceneDrawer* drawer) {
  window_ = window;
  drawer_ = drawer;
}

SceneDrawer* ShotTaker::drawer(platform::Engine& engine, std::string& problem) {
  // After useWindow(nullptr, nullptr) an off-screen set made earlier is picked up again, not
  // rebuilt.
  if (!window_) {
    if (!offscreen_) {
      try {
        sdl_ = std::make_unique<SdlContext>(true);
        WindowSettings settings;
        settings.width = width_;
        settings.height = height_;
        settings.offscreen = true;
        offscreen_ = std::make_unique<GameWindow>(settings);
        offscreenDrawer_ = std::make_unique<SceneDrawer>(offscreen_->renderer(), engine);
      } catch (const std::runtime_error& e) {
        // Torn down in reverse order of making, as the drawer uses the window's renderer and both
        // need SDL. With offscreen_ null again, the next call retries.
        offscreenDrawer_.reset();
        offscreen_.reset();
        sdl_.reset();
        problem = std::string("no off-screen surface to draw on: ") + e.what();
        return nullptr;
      }
    }
    window_ = offscreen_.get();
    drawer_ = offscreenDrawer_.get();
  }
  return drawer_;
}

SDL_Renderer* ShotTaker::renderer() const { return window_ ? window_->renderer() : nullptr; }

std::string ShotTaker::take(platform::Engine& engine, const std::string& file) {
  std::string problem;
  SceneDrawer* drawer = this->drawer(engine, problem);
  if (!drawer) return problem;
  drawer->draw();
  return writeScreenshot(window_->renderer(), file);
}

void addShotCommand(ScriptCommands& commands, ShotTaker& shots) {
  ScriptCommand shot;
  shot.check = [](const ScriptLine& line) -> std::string {
    return line.words.size() == 2 ? "" : "shot takes one file name: shot FILE";
  };
  shot.start = [&shots](const ScriptLine& line, ScriptContext&) {
    // Copied so the step holds its own name, not a reference into the script line.
    std::string file = line.words[1];
    return instant([&shots, file](ScriptContext& ctx) {
      std::string problem = shots.take(ctx.engine, file);
      if (problem.empty()) {
        ctx.engine.log().info("shot " + file);
      } else {
        ctx.engine.log().error("shot failed: " + problem);
        ctx.failed = true;
      }
    });
  };
  commands.add("shot", std::move(shot));
}

}  // namespace app
