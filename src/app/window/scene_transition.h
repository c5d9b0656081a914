#pragma once
// The curtain between two scenes in the window: on every scene load a circle
// of the party's pink closes over the old scene's last frame, then opens on
// the new scene. The load itself happens when the game asks for it; the
// curtain only covers the new scene's first moments, so no timing changes.
// The new scene is drawn from the moment the curtain is shut.
//
// Frames are drawn straight onto the screen. When a scene is about to
// replace the old one, the old scene is drawn once more and copied into a
// picture the size of the screen, kept for the curtain to close over and
// freed once the curtain is shut.

#include <SDL.h>

#include <vector>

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
  // the renderer's output (not presented). Without render targets the
  // curtain only opens, over the new scene.
  void draw(SceneDrawer& drawer);
  // The render targets' pixels were lost: nothing is left of the old frame.
  void forgetFrames();
  bool running() const { return phase_ != Phase::None; }
  // Whether a picture of the screen's size is held (only while a curtain runs).
  bool holdsFrame() const { return lastFrame_ != nullptr; }

 private:
  enum class Phase { None, Closing, Opening };
  // The engine's hook: the old scene's last frame, drawn with the drawer last given to draw().
  void keepLastFrame();
  bool ensureFrame(SDL_Point size);
  // Copies what the screen shows into the kept frame; false when the renderer cannot read it back.
  bool copyScreen(SDL_Point size);
  void freeFrame();
  void drawCurtain(SDL_Point size, double closedness);
  // A ring of curtain between two radii, from innerAlpha at the inner one to opaque at the outer.
  void drawRing(SDL_FPoint centre, double inner, double outer, Uint8 innerAlpha, SDL_BlendMode mode);

  SDL_Renderer* renderer_;
  platform::Engine& engine_;
  SceneDrawer* drawer_ = nullptr;
  SDL_Texture* lastFrame_ = nullptr;
  SDL_Point size_{0, 0};
  bool haveLastFrame_ = false;
  bool framesFailed_ = false;
  std::vector<SDL_Vertex> ringVertices_;
  std::vector<int> ringIndices_;
  long long seenLoads_ = 0;
  Phase phase_ = Phase::None;
  double phaseStart_ = 0;
};

}  // namespace app
