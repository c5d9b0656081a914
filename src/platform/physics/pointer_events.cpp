#include "platform/physics/pointer_events.h"

#include <limits>

#include "platform/physics/camera.h"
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

}  // namespace

void PointerEvents::send(Engine& engine, SceneObject& target, Hook hook) {
  // A copy: handlers may add components to the object.
  listeners_.clear();
  for (const auto& c : target.components()) listeners_.push_back(c.get());
  for (Component* c : listeners_) {
    if (!reachable(&target)) return;
    if (c->removed() || !c->isActiveAndEnabled()) continue;
    switch (hook) {
      case Hook::Down: engine.guard(*c, "pointerDown", [c] { c->pointerDown(); }); break;
      case Hook::Drag: engine.guard(*c, "pointerDrag", [c] { c->pointerDrag(); }); break;
      case Hook::Up: engine.guard(*c, "pointerUp", [c] { c->pointerUp(); }); break;
    }
  }
}

void PointerEvents::dispatchPointer(Engine& engine) {
  const Input* input = Input::find(engine);
  if (!input) return;

  if (input->pointerWentDown()) {
    pressed_ = {};
    const Camera* camera = Camera::main(engine);
    const PhysicsSystem* physics = PhysicsSystem::find(engine);
    if (!camera || !physics) return;
    const auto hit = physics->raycast(camera->screenRay(input->pointerPosition()),
                                      std::numeric_limits<float>::infinity());
    if (!hit) return;
    SceneObject& target = hit->collider->object();
    pressed_ = &target;
    send(engine, target, Hook::Down);
    return;
  }

  SceneObject* target = pressed_.get();
  if (!target) return;
  if (input->pointerHeld()) {
    // A deactivated object misses the frames it is inactive but keeps the press.
    if (reachable(target)) send(engine, *target, Hook::Drag);
  } else {
    pressed_ = {};
    if (reachable(target)) send(engine, *target, Hook::Up);
  }
}

}  // namespace platform
