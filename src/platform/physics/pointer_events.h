#pragma once
// Pointer press, drag and release on objects. Each finger and the mouse is a
// pointer of its own. One object is held at a time: when nothing is held, the
// first pointer that goes down over a collider (the nearest under it, by a
// ray from the main camera) presses that object and owns it. Every frame
// after that while its pointer stays down, the object is dragged, moved or
// not; when that pointer lifts, the object is released. A pointer that goes
// down over nothing holds nothing, so a finger resting on the screen never
// blocks another; while an object is held, other pointers press no second
// object (buttons still follow every finger themselves).
//
// A hold ends at once, with no further drag and no release, when the held
// object is removed or the collider the press hit is switched off or
// removed, or when the thing lets go of it (`letGo`): that is how a stage
// takes a thing out of the child's hands. A deactivated object misses the
// frames it is inactive but keeps the press.
// Each call goes to every enabled component of the object.

#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class Collider;

class PointerEvents : public EngineSystem {
 public:
  static PointerEvents* find(Engine& engine) { return engine.system<PointerEvents>(); }

  // The object a pointer pressed and still holds; nullptr when none.
  SceneObject* pressedObject() const { return pressed_.get(); }
  // Whether a press is held (until its release has been delivered).
  bool holding() const { return holding_; }
  // The pointer holding the pressed object: a finger id or kMousePointer.
  int holdingPointer() const { return pointerId_; }
  // Where the holding pointer is (screen pixels), during its press, drags and
  // release; after that, where the last hold ended, until the next press.
  Vec2 holdingPosition() const { return position_; }
  // Some pointer has pressed an object since the scene's systems started.
  bool pressedBefore() const { return pressedBefore_; }

  // Ends the hold of `target` at once, with no further drag and no release:
  // a thing that only answers a touch keeps the finger resting on it from
  // blocking another finger that picks something up.
  void letGo(const SceneObject& target);

  void dispatchPointer(Engine& engine) override;

 private:
  enum class Hook { Down, Drag, Up };
  void send(Engine& engine, SceneObject& target, Hook hook);
  void followHold(Engine& engine);
  void pressNew(Engine& engine);
  void drop();

  ObjectRef pressed_;
  ComponentRef<Collider> collider_;  // the collider the press hit
  int pointerId_ = 0;
  Vec2 position_;
  bool holding_ = false;
  bool pressedBefore_ = false;
  std::vector<Component*> listeners_;
};

}  // namespace platform
