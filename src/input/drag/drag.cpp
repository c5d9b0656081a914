/*
 * Moves one object under the finger and hands each press, held frame and release on to the event
 * listeners and then the role.
 */
#include "input/drag/drag.h"

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"

using namespace platform;

namespace {

void showCursor(Engine& engine) {
  if (Input* input = Input::find(engine)) input->setCursorVisible(true);
}

}  // namespace

Vec3 Drag::pointerWorld() const { return Camera::pointerWorld(engine(), screenPoint.z); }

void Drag::pointerDown() {
  SceneObject& self = object();
  // A hand-out tween left running would go on moving the thing while the finger holds it.
  takeFromFlight();
  offset = self.position() - pointerWorld();
  showCursor(engine());
  DFT = self.position();
  ActionDownEvent.raise();
  // DFT goes in by reference: what the role writes here, pointerUp hands to sendHome.
  if (const DragRole* r = role(); r && r->pressed) r->pressed(self, DFT);
}

void Drag::pointerDrag() {
  SceneObject& self = object();
  const DragRole* r = role();
  Vec3 at = pointerWorld() + offset;
  if (r && r->keep) at = r->keep(at);
  self.setPosition(at);
  ActionMoveEvent.raise();
  if (r && r->held) r->held(self, at);
}

void Drag::pointerUp() {
  SceneObject& self = object();
  showCursor(engine());
  ActionUpEvent.raise();
  sendHome(DFT);
  if (const DragRole* r = role(); r && r->letGo) r->letGo(self);
}
