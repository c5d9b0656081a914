#pragma once
// The multi-role drag. The object follows the finger and goes back to where
// it was picked up when let go; the role a stage gave its name or tag
// (`roles`, filled by each stage's <stage>_drag.cpp), chosen at every event
// with the stage's current choice, says what else happens: a role may keep
// the thing in a box while it is held, or send it back elsewhere. A thing no
// role takes is a plain drag that snaps back. Unlike the tool drag, it tells
// of a held frame before the thing moves and of the release once the thing
// is back.

#include "input/drag/drag_roles.h"
#include "platform/math.h"

class Drag3 : public RoleDrag<Drag3> {
 public:
  void pointerDown() override;
  void pointerDrag() override;
  void pointerUp() override;

 private:
  platform::Vec3 screenPoint;  // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;
  platform::Vec3 dft;
};
