/*
 * Turns the pointers of a frame into down, drag and up calls on at most one held object. A
 * dispatch first advances the current hold and looks for a new press only when nothing is held
 * afterwards, so one finger's release and another's press can fall in the same frame. The object
 * and the collider are set together on a press and cleared together by drop(), while the pointer
 * id and position outlast the hold.
 */
#include "platform/physics/pointer_events.h"

#include <limits>

#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"

namespace platform {

namespace {

// Still in the scene and taking calls: not removed, not about to be, active.
bool reachable(const SceneObject* o) {
  if (!o || o->removed() || !o->activeInHierarchy()) return false;
  for (const SceneObject* p = o; p; p = p->parent())
    if (p->removalPending()) return false;
  return true;
}

// Unlike reachable(), this ignores the active state: an inactive object gets no calls but keeps
// its hold.
bool gone(const SceneObject* o) {
  if (!o || o->removed()) return true;
  for (const SceneObject* p = o; p; p = p->parent())
    if (p->removalPending()) return true;
  return false;
}

// A null pointer counts as lifted, so a hold ends even when no Ended phase was seen.
bool lifted(const Touch* p) { return !p || p->phase == TouchPhase::Ended || p->phase == TouchPhase::Cancelled; }

}  // namespace

void PointerEvents::send(Engine& engine, SceneObject& target, Hook hook) {
  // A copy: handlers may add components to the object.
  listeners_.clear();
  for (const auto& c : target.components()) listeners_.push_back(c.get());
  for (Component* c : listeners_) {
    // Checked again before each component, since the previous handler may have removed or
    // deactivated the object; the remaining ones then get no call.
    if (!reachable(&target)) return;
    if (c->removed() || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Down: engine.guard(*c, "pointerDown", [c] { c->pointerDown(); }); break;
      case Hook::Drag: engine.guard(*c, "pointerDrag", [c] { c->pointerDrag(); }); break;
      case Hook::Up: engine.guard(*c, "pointerUp", [c] { c->pointerUp(); }); break;
    }
  }
}

void PointerEvents::drop() {
  pressed_ = {};
  collider_ = {};
  holding_ = false;
}

void PointerEvents::letGo(const SceneObject& target) {
  if (holding_ && pressed_.get() == &target) drop();
}

void PointerEvents::followHold(Engine& engine) {
  const Input* input = Input::find(engine);
  SceneObject* target = pressed_.get();
  Collider* collider = collider_.get();
  if (gone(target) || !collider || !collider->isEnabled()) {
    drop();  // taken out of the child's hands: no more drags, no release
    return;
  }
  const Touch* p = input->pointer(pointerId_);
  if (p) position_ = p->position;
  if (lifted(p)) {
    // The hold is dropped after the handlers have run, so they can still query it. An object
    // inactive at this moment loses the hold without a pointerUp.
    if (reachable(target)) send(engine, *target, Hook::Up);
    drop();
    return;
  }
  if (reachable(target)) send(engine, *target, Hook::Drag);
}

void PointerEvents::pressNew(Engine& engine) {
  const Input* input = Input::find(engine);
  const Camera* camera = Camera::main(engine);
  const PhysicsSystem* physics = PhysicsSystem::find(engine);
  if (!camera || !physics) return;
  for (const Touch& p : input->pointers()) {
    if (p.phase != TouchPhase::Began) continue;
    const auto hit = physics->raycast(camera->screenRay(p.position), std::numeric_limits<float>::infinity());
    if (!hit) continue;
    SceneObject& target = hit->collider->object();
    // Stored before the handlers run, so that pointerDown can already end the hold with letGo().
    pressed_ = &target;
    collider_ = hit->collider;
    pointerId_ = p.fingerId;
    position_ = p.position;
    holding_ = true;
    pressedBefore_ = true;
    send(engine, target, Hook::Down);
    return;
  }
}

void PointerEvents::dispatchPointer(Engine& engine) {
  if (!Input::find(engine)) return;
  if (holding_) {
    followHold(engine);
    if (holding_) return;
  }
  pressNew(engine);
}

}  // namespace platform
