/*
 * Keeps a scene object's place in the hierarchy and answers world questions from it. Only local
 * position, rotation and scale are stored; world values are worked out through the parent chain at
 * each call, and the world setters turn their value back into local terms. Changes that others
 * depend on are passed to the engine: names and tags for its lookups, activation, moves of watched
 * objects and new parents.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/engine.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
  // Must come before the change, while the object still bears the name it was indexed under.
  engine_->unindex(*this);
  name_ = std::move(name);
  engine_->index(*this);
}

void SceneObject::setTag(std::string tag) {
  engine_->unindex(*this);
  tag_ = std::move(tag);
  engine_->index(*this);
}

std::string SceneObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  engine_->refreshActivation(*this);
}

Vec3 SceneObject::position() const { return parent_ ? parent_->worldMatrix().point(localPosition_) : localPosition_; }

void SceneObject::setPosition(Vec3 world) {
  // Under a flattened parent (a scale of 0 on an axis) the world place is met
  // on the other axes and the local value along the flat one stays.
  localPosition_ = parent_ ? parent_->worldMatrix().pointBefore(world, localPosition_) : world;
  moved();
}

void SceneObject::tellMoved() { engine_->objectMoved(*this); }

Quat SceneObject::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void SceneObject::setRotation(Quat world) {
  // rotation() multiplies parent by local, so the local value is the parent's inverse times the
  // world one.
  localRotation_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized();
  moved();
}

Vec3 SceneObject::lossyScale() const { return parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_; }

Mat4 SceneObject::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

SceneObject& SceneObject::child(std::size_t index) const {
  if (index >= children_.size()) throw LookupError("'" + name_ + "' has no child number " + std::to_string(index));
  return *children_[index];
}

// Goes down one name at a time: for "a/b" it looks for a here, then for b in a. Among children of
// one name the first wins, with no return to the others if the rest of the path fails. An empty
// path gives nullptr.
SceneObject* SceneObject::findChild(std::string_view pathBelow) const {
  const SceneObject* at = this;
  while (!pathBelow.empty()) {
    auto slash = pathBelow.find('/');
    std::string_view part = pathBelow.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& c : at->children_)
      if (!c->removed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    pathBelow = slash == std::string_view::npos ? std::string_view{} : pathBelow.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<SceneObject*>(at);
}

bool SceneObject::isDescendantOf(const SceneObject& other) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isDescendantOf(*this)) return;  // would make a loop
  // Read while the old parent still holds; after the move the same calls would answer for the new
  // one.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  // Holds the object alive while it is in neither the old list nor the new.
  auto self = shared_from_this();
  engine_->reparented(*this);  // unlinks from the old parent or the roots
  parent_ = parent;
  if (parent)
    parent->children_.push_back(self);
  else
    engine_->roots_.push_back(self);
  engine_->setAttached(*this, parent ? parent->attached_ : true);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
    // World scale 6 under a parent of 2 gives a local 3. A parent flattened to 0 cannot be divided
    // by, so the world value is taken as it is.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // Colliders below now follow the new parents too.
  if (watched_)
    for (SceneObject* p = parent_; p && !p->watched_; p = p->parent_) p->watched_ = true;
  // The scale above is written straight into its field, so this call reports it; with keepWorld
  // off it is the only report of the move.
  moved();
  engine_->refreshActivation(*this);
}

Component& SceneObject::addComponent(std::shared_ptr<Component> component) {
  Component& ref = *component;
  engine_->attachComponent(*this, std::move(component));
  return ref;
}

void SceneObject::throwMissingComponent(const std::type_info& type) const {
  throw LookupError("'" + name_ + "' has no " + engine_->registry().nameOf(type));
}

SceneObject& ObjectRef::require() const {
  // get() also gives nullptr for an object that is removed but not yet freed.
  if (SceneObject* o = get()) return *o;
  throw LookupError("a scene object reference that is not set, or whose object was removed");
}

}  // namespace platform
