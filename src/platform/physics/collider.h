#pragma once
// Colliders: the shapes that pointer rays hit and that trigger areas test.
// A collider takes part while it is enabled on an active object; it joins
// the physics world when it becomes live and leaves it when it stops.

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// A box in world space: a centre, three unit axes and the half size along each.
// A flat box (a 2D collider) has a half size of 0 along its third axis.
struct OrientedBox {
  Vec3 center;
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 half;  // half size along axis[0], axis[1], axis[2]

  // The world-aligned box around it: centre -/+ reach.
  Vec3 reach() const;
  Vec3 boundsMin() const { return center - reach(); }
  Vec3 boundsMax() const { return center + reach(); }
};

// The shape's values are set through functions, so the physics world hears
// of a change and a collider that stays as it is costs a physics step nothing.
class Collider : public Component {
 public:
  // A trigger area reports the colliders that enter and stay in it.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // The box in its object's local space: centre and size (a flat box has size z 0).
  virtual void localBox(Vec3& center, Vec3& size) const = 0;
  // The collider's box in world space, from its object's transform
  // (position, rotation and scale through the parent chain).
  OrientedBox worldBox() const { return worldBox(object().worldMatrix()); }
  OrientedBox worldBox(const Mat4& objectToWorld) const;
  // 3D boxes take part in trigger areas; 2D boxes only catch the pointer.
  virtual bool reportsTriggers() const = 0;

  // The tag of the collider's own object (not of a parent).
  const std::string& tag() const { return object().tag(); }
  // Enabled on an active object that is not marked for removal.
  bool isLive() const;

  // Set by the physics world while the collider is part of it.
  int physicsSlot() const { return physicsSlot_; }

  void enabled() override;
  void disabled() override;

 protected:
  // The box in its object's space changed.
  void shapeChanged();

 private:
  friend class PhysicsSystem;
  bool isTrigger_ = false;
  int physicsSlot_ = -1;
};

// A 3D box: `center` and `size` in the object's local space.
class BoxCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
  }
  Vec3 size() const { return size_; }
  void setSize(Vec3 size) {
    size_ = size;
    shapeChanged();
  }

  void localBox(Vec3& c, Vec3& s) const override { c = center_, s = size_; }
  bool reportsTriggers() const override { return true; }

 private:
  Vec3 center_;
  Vec3 size_ = Vec3::one();
};

// A 2D box: a flat box at its object's z, for pointer hits only (never in a trigger area).
class BoxCollider2D : public Collider {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
  }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
  }

  void localBox(Vec3& c, Vec3& s) const override { c = {offset_.x, offset_.y, 0}, s = {size_.x, size_.y, 0}; }
  bool reportsTriggers() const override { return false; }

 private:
  Vec2 offset_;
  Vec2 size_{1, 1};
};

// Marks an object as a moving body. Trigger areas report with or without
// one: the game's trigger areas and tools carry none, so nothing depends on it.
class Rigidbody : public Component {};

}  // namespace platform
