#pragma once
// The plainest drag: the object follows the finger at the point where it was
// grabbed, anywhere, and stays where it is let go. It tells of its press,
// every held frame and its release through three events.

#include "input/drag/drag_event.h"
#include "platform/component.h"
#include "platform/math.h"

class Drag2 : public platform::Component {
 public:
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;

  void pointerDown() override;
  void pointerDrag() override;
  void pointerUp() override;

 private:
  platform::Vec3 screenPoint;  // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;
};
