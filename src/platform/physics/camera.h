#pragma once
// The orthographic camera. It looks along +z from its object's position
// (a camera at z -10 sees what lies at z 0) and always shows the whole 16:9
// reference area around it, x -8.889..8.889 and y -5..5 at the default size;
// a wider or taller screen shows more, never less.
//
// Screen positions are in pixels, origin top-left, y down.

#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_system.h"

namespace platform {

class Camera : public Component {
 public:
  static constexpr float kReferenceAspect = 16.0f / 9.0f;

  float orthographicSize = 5;  // half-height of the reference area
  bool isMain2D = false;       // the scene's main 2D camera (the buttons' fallback); "main2D" in scene files
  Color background{0, 0, 0, 1};

  // The camera on an active object tagged "MainCamera", else the first active camera; nullptr if none.
  static Camera* main(Engine& engine);
  // As main(), but throws a LookupError when the scene has no camera.
  static Camera& requireMain(Engine& engine);
  // The first active camera marked isMain2D; nullptr if none.
  static Camera* main2D(Engine& engine);

  // Half width and half height of the visible area in world units.
  Vec2 visibleHalfExtents() const;
  // The world point under a screen position, `depth` in front of the camera
  // (depth 0 gives a point at the camera's own z).
  Vec3 screenToWorld(Vec2 px, float depth = 0) const;
  Vec2 worldToScreen(Vec3 world) const;
  // The ray from the camera's plane through a screen position, along +z.
  Ray screenRay(Vec2 px) const;

  // The pointer's world point with the main camera, as the drag components
  // and the stages use it: the pointer that holds the pressed object (or held
  // the last one, until the next press), or the primary pointer before any press.
  static Vec3 pointerWorld(Engine& engine, float depth = 0);

  void enabled() override;
  void disabled() override;

 private:
  Vec2 screenSize() const;
};

// The cameras enabled on active objects, kept as they come and go, so that
// finding the main camera (the drags ask every frame) looks at a camera or
// two instead of walking a scene of thousands of objects.
class CameraList : public EngineSystem {
 public:
  void add(Camera& camera);
  void remove(Camera& camera);
  // The first live camera in hierarchy order that is tagged "MainCamera" (or
  // any, when not `tagged`), and marked main2D when `only2D`; nullptr when none is.
  Camera* first(bool tagged, bool only2D) const;

 private:
  std::vector<Camera*> live_;
};

}  // namespace platform
