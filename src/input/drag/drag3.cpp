/*
 * Drags one object and calls its role last at each step, reading the pointer's world point afresh
 * every time.
 */
#include "input/drag/drag3.h"

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"

using namespace platform;

namespace {

void showCursor(Engine& engine) {
  if (Input* input = Input::find(engine)) input->setCursorVisible(true);
}

}  // namespace

void Drag3::pointerDown() {
  SceneObject& self = object();
  takeFromFlight();
  offset = self.position() - Camera::pointerWorld(engine(), screenPoint.z);
  dft = self.position();
  showCursor(engine());
  ActionDownEvent.raise();
  // The role may overwrite dft, which is what pointerUp passes to sendHome.
  if (const DragRole* r = role(); r && r->pressed) r->pressed(self, dft);
}

void Drag3::pointerDrag() {
  SceneObject& self = object();
  Vec3 at = Camera::pointerWorld(engine(), screenPoint.z) + offset;
  ActionMoveEvent.raise();
  // Looked up after the event, so a choice that a listener has just changed already counts for
  // this frame.
  const DragRole* r = role();
  if (r && r->keep) at = r->keep(at);
  self.setPosition(at);
  if (r && r->held) r->held(self, at);
}

void Drag3::pointerUp() {
  SceneObject& self = object();
  showCursor(engine());
  sendHome(dft);
  ActionUpEvent.raise();
  if (const DragRole* r = role(); r && r->letGo) r->letGo(self);
}
