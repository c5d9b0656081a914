#pragma once
// The tool drag. The object follows the finger at the point where it was
// grabbed and goes back to where it was picked up when let go; the role a
// stage gave its tag (`roles`, filled by each stage's <stage>_drag.cpp) says
// what else happens. It works when added to an object while the scene runs.
//
// A stage that brings a tool within reach tells the drag (`handOut`): a
// finger that takes the tool on its way in ends the flight and holds it from
// the first touch, and wherever the tool is let go it goes back to where it
// was handed out, never to where it was caught.

#include <cstdint>
#include <optional>

#include "input/drag/drag_roles.h"
#include "platform/math.h"
#include "platform/tween/tween.h"

class Drag : public RoleDrag<Drag> {
 public:
  void pointerDown() override;
  void pointerDrag() override;
  void pointerUp() override;

  // The tween bringing the tool in, and where it rests once it is in reach.
  void handOut(platform::TweenHandle flight, platform::Vec3 rest);
  // Still on its way in.
  bool inFlight() const { return flight_.active(); }

 private:
  platform::Vec3 pointerWorld() const;

  platform::Vec3 screenPoint;  // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;
  platform::Vec3 DFT;
  [[maybe_unused]] std::int32_t A = 0;  // kept for scene content; the drag itself never uses it
  platform::TweenHandle flight_;
  std::optional<platform::Vec3> rest_;  // none: back to where it was picked up
};
