#pragma once
// Two effects on an object's own sprite (or UI image), each switched on and
// off with the component's enabled flag or removed:
//   ShineEffect  a soft glint that sweeps across the picture every few seconds
//   JellyEffect  a squash-and-stretch wobble
// Both only change how the picture is drawn: the object's transform, its
// colliders and its renderer's world bounds stay as they are.

#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class ShineEffect : public Component {
 public:
  float period = 3;       // seconds from one glint's start to the next
  float duration = 0.6f;  // seconds a glint takes to cross the picture
  float width = 0.25f;    // the glint's width, as a fraction of the picture's width
  Color color{1, 1, 1, 0.6f};

  // Where the glint's centre is across the picture, 0 (left edge) to 1 (right
  // edge); nullopt between glints. The first glint starts when switched on.
  std::optional<float> glint() const;

  void enabled() override { elapsed_ = 0; }
  void update() override;

 private:
  double elapsed_ = 0;  // game seconds since switched on
};

class JellyEffect : public Component {
 public:
  float amplitude = 0.08f;  // largest stretch, as a fraction of the size
  float frequency = 2;      // wobbles per second
  float damping = 0;        // how fast the wobble dies (per second); 0 keeps it going

  // The scale on top of the transform this frame: x grows as y shrinks.
  // (1, 1) when still.
  Vec2 scale() const;

  void enabled() override { elapsed_ = 0; }
  void update() override;

 private:
  double elapsed_ = 0;
};

}  // namespace platform
