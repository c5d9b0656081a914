#pragma once
// The tool drag. The object follows the finger at the point where it was
// grabbed and goes back to where it was picked up when let go; the role a
// stage gave its tag (`roles`, filled by each stage's <stage>_drag.cpp) says
// what else happens. It works when added to an object while the scene runs.
// A tool the stage hands out (`handOut`) goes back to where it was handed
// out.

#include <cstdint>

#include "input/drag/drag_roles.h"
#include "platform/math.h"

class Drag : public RoleDrag<Drag> {
 public:
  void pointerDown() override;
  void pointerDrag() override;
  void pointerUp() override;

 private:
  platform::Vec3 pointerWorld() const;

  platform::Vec3 screenPoint;  // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;
  platform::Vec3 DFT;
  [[maybe_unused]] std::int32_t A = 0;  // kept for scene content; the drag itself never uses it
};
