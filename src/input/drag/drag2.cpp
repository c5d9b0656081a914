/*
 * Moves the object with the pointer by the offset taken at the press, hiding the cursor until the
 * release.
 */
#include "input/drag/drag2.h"

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"

using namespace platform;

namespace {
void setCursor(Engine& engine, bool visible) {
  if (Input* input = Input::find(engine)) input->setCursorVisible(visible);
}
}  // namespace

void Drag2::pointerDown() {
  // With the object at x 5 and the pointer at 3, offset is 2; a pointer at 4 then gives 6.
  offset = object().position() - Camera::pointerWorld(engine(), screenPoint.z);
  setCursor(engine(), false);
  ActionDownEvent.raise();
}

void Drag2::pointerDrag() {
  object().setPosition(Camera::pointerWorld(engine(), screenPoint.z) + offset);
  ActionMoveEvent.raise();
}

void Drag2::pointerUp() {
  setCursor(engine(), true);
  ActionUpEvent.raise();
}
