#pragma once
// The curtain between two scenes in the window: on every scene load a circle
// of the party's pink closes over the old scene's last frame, then opens on
// the new scene. The load itself happens when the game asks for it; the
// curtain only covers the new scene's first moments, so no timing changes.
//
// Each frame is drawn into one of two pictures the size of the screen and
// then put on the screen, so the last frame of the old scene is still there
// to close the curtain over.

#include <SDL.h>

#include "platform/engine.h"

namespace app {

class SceneDrawer;

class SceneTransition {
 public:
  static constexpr double kCloseSeconds = 0.3;
  static constexpr double kOpenSeconds = 0.3;

  SceneTransition(SDL_Renderer* renderer, platform::Engine& engine);
  ~SceneTransition();
  SceneTransition(const SceneTransition&) = delete;
  SceneTransition& operator=(const SceneTransition&) = delete;

  // Draws this frame of the game, with the curtain where one is running, on
  // the renderer's output (not presented). Without render targets it draws
  // straight onto the screen, curtain and all, over the new scene.
  void draw(SceneDrawer& drawer);
  // The render targets' pixels were lost: nothing is left of the old frame.
  void forgetFrames();
  bool running() const { return phase_ != Phase::None; }

 private:
  enum class Phase { None, Closing, Opening };
  bool ensureFrames(SDL_Point size);
  void drawCurtain(SDL_Point size, double closedness);
  SDL_Texture* iris();

  SDL_Renderer* renderer_;
  platform::Engine& engine_;
  SDL_Texture* frames_[2] = {nullptr, nullptr};
  SDL_Point size_{0, 0};
  int current_ = 0;
  bool haveLastFrame_ = false;
  bool framesFailed_ = false;
  SDL_Texture* iris_ = nullptr;
  long long seenLoads_ = 0;
  Phase phase_ = Phase::None;
  double phaseStart_ = 0;
};

}  // namespace app
