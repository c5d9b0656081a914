#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/physics_system.h"

namespace platform {

namespace {

// One axis of a world matrix: its unit direction and the length it scales by.
void splitAxis(Vec3 column, Vec3 fallback, Vec3& axis, float& scale) {
  scale = column.length();
  axis = scale > 1e-12f ? column / scale : fallback;
}

OrientedBox boxFrom(const Mat4& world, Vec3 localCenter, Vec3 localSize) {
  static const Vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const float sizes[3] = {localSize.x, localSize.y, localSize.z};
  OrientedBox box;
  box.center = world.point(localCenter);
  float half[3];
  for (int i = 0; i < 3; ++i) {
    float scale = 0;
    splitAxis(world.vector(units[i]), units[i], box.axis[i], scale);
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

Vec3 OrientedBox::boundsMin() const { return center - (boundsMax() - center); }

Vec3 OrientedBox::boundsMax() const {
  Vec3 reach;
  for (int i = 0; i < 3; ++i) {
    const Vec3 a = axis[i] * (i == 0 ? half.x : i == 1 ? half.y : half.z);
    reach += Vec3(std::abs(a.x), std::abs(a.y), std::abs(a.z));
  }
  return center + reach;
}

bool Collider::isLive() const {
  return !removed() && isActiveAndEnabled() && !pendingRemoval(object());
}

void Collider::enabled() {
  if (PhysicsSystem* physics = PhysicsSystem::find(engine())) physics->join(*this);
}

void Collider::disabled() {
  if (PhysicsSystem* physics = PhysicsSystem::find(engine())) physics->leave(*this);
}

OrientedBox BoxCollider::worldBox() const { return boxFrom(object().worldMatrix(), center, size); }

OrientedBox BoxCollider2D::worldBox() const {
  return boxFrom(object().worldMatrix(), {offset.x, offset.y, 0}, {size.x, size.y, 0});
}

}  // namespace platform
