#include "platform/register_platform.h"

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/pointer_events.h"

namespace platform {

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider>("BoxCollider")
      .field("center", &BoxCollider::center)
      .field("size", &BoxCollider::size)
      .field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger));
  // A 2D box never reports triggers; the flag is read so scene files may carry it.
  registry.add<BoxCollider2D>("BoxCollider2D")
      .field("offset", &BoxCollider2D::offset)
      .field("size", &BoxCollider2D::size)
      .field("isTrigger", static_cast<bool BoxCollider2D::*>(&Collider::isTrigger));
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
