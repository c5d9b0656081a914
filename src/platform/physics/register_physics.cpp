#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/pointer_events.h"
#include "platform/register_platform.h"

namespace platform {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider>("BoxCollider")
      .property("center", &BoxCollider::center, &BoxCollider::setCenter)
      .property("size", &BoxCollider::size, &BoxCollider::setSize)
      .property("isTrigger", static_cast<bool (BoxCollider::*)() const>(&Collider::isTrigger),
                static_cast<void (BoxCollider::*)(bool)>(&Collider::setIsTrigger));
  // A 2D box never reports triggers; the flag is read so scene files may carry it.
  registry.add<BoxCollider2D>("BoxCollider2D")
      .property("offset", &BoxCollider2D::offset, &BoxCollider2D::setOffset)
      .property("size", &BoxCollider2D::size, &BoxCollider2D::setSize)
      .property("isTrigger", static_cast<bool (BoxCollider2D::*)() const>(&Collider::isTrigger),
                static_cast<void (BoxCollider2D::*)(bool)>(&Collider::setIsTrigger));
  registry.add<Rigidbody>("Rigidbody");
  registry.add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("main2D", &Camera::isMain2D)
      .field("background", &Camera::background);
}

void installPhysicsSystems(Engine& engine) {
  // Frame order: the screen, then input, then pointer events from it; the physics steps come later.
  engine.addSystem<Display>();
  engine.addSystem<Input>();
  engine.addSystem<PointerEvents>();
  engine.addSystem<PhysicsSystem>();
  engine.addSystem<CameraList>();
}

}  // namespace platform
