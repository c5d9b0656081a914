/*
 * Turns a collider's local box into an oriented box in world space and tells the physics world
 * about the collider. Enabling joins it and disabling makes it leave, while a changed trigger flag
 * or shape is announced only for a collider that holds a slot. The world box is not stored here
 * but computed from the matrix on every call.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/physics_system.h"

namespace platform {

namespace {

// One axis of a world matrix: its unit direction and the length it scales by.
void splitAxis(Vec3 column, Vec3 fallback, Vec3& axis, float& scale) {
  scale = column.length();
  // An axis scaled to nothing has no direction, so the fallback avoids a division by zero.
  axis = scale > 1e-12f ? column / scale : fallback;
}

OrientedBox boxFrom(const Mat4& world, Vec3 localCenter, Vec3 localSize) {
  static const Vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float sizes[3] = {localSize.x, localSize.y, localSize.z};
  OrientedBox box;
  box.center = world.point(localCenter);
  float half[3];
  for (int i = 0; i < 3; ++i) {
    // Column i of the matrix is where the local axis i goes.
    const Vec3 column{world.m[4 * i], world.m[4 * i + 1], world.m[4 * i + 2]};
    float scale = 0;
    splitAxis(column, units[i], box.axis[i], scale);
    half[i] = std::abs(sizes[i]) * scale * 0.5f;
  }
  box.half = {half[0], half[1], half[2]};
  return box;
}

bool pendingRemoval(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o->removalPending()) return true;
  return false;
}

}  // namespace

Vec3 OrientedBox::reach() const {
  Vec3 r;
  const float h[3] = {half.x, half.y, half.z};
  // Summing absolute parts covers every corner: half (2, 1, 0) turned 45 degrees about z reaches
  // 1.414 + 0.707 = 2.121 along both x and y.
  for (int i = 0; i < 3; ++i) {
    const Vec3 a = axis[i] * h[i];
    r += Vec3(std::abs(a.x), std::abs(a.y), std::abs(a.z));
  }
  return r;
}

bool Collider::isLive() const { return !removed() && isActiveAndEnabled() && !pendingRemoval(object()); }

void Collider::enabled() {
  if (PhysicsSystem* physics = PhysicsSystem::find(engine())) physics->join(*this);
}

void Collider::disabled() {
  if (PhysicsSystem* physics = PhysicsSystem::find(engine())) physics->leave(*this);
}

void Collider::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  // Without a slot there is nothing to update; joining marks the collider dirty, so its current
  // shape is read then.
  if (physicsSlot_ < 0) return;
  if (PhysicsSystem* physics = PhysicsSystem::find(engine())) physics->colliderChanged(*this);
}

OrientedBox Collider::worldBox(const Mat4& objectToWorld) const {
  Vec3 center, size;
  localBox(center, size);
  return boxFrom(objectToWorld, center, size);
}

}  // namespace platform
