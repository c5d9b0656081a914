#pragma once
// A scene object: name, tag, active flag, a transform through the parent
// chain, ordered children and ordered components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/errors.h"
#include "platform/math.h"

namespace platform {

class Component;
class Engine;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // "Canvas/Panel/Button": the names from the root down.
  std::string path() const;

  // Own flag, and the flag through the parent chain.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // Marked for removal at the end of this frame; until then the running code still sees it.
  bool removalPending() const { return removalPending_; }
  // Removed: detached, its components told, no more calls; freed at the end of the frame.
  bool removed() const { return removed_; }
  bool surviveSceneLoad() const { return survive_; }
  void setSurviveSceneLoad(bool keep) { survive_ = keep; }

  // Transform. Rotation is given in Euler degrees.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    moved();
  }
  Vec3 localEulerAngles() const { return localRotation_.euler(); }
  void setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = Quat::fromEuler(degrees);
    moved();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().euler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::fromEuler(degrees)); }
  Vec3 lossyScale() const;
  Mat4 localMatrix() const { return Mat4::trs(localPosition_, localRotation_, localScale_); }
  Mat4 worldMatrix() const;

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const;
  // The direct child with this name (active or not), or a path "a/b" below this object.
  SceneObject* findChild(std::string_view pathBelow) const;
  // Moves this object under a new parent (nullptr: to the scene's roots),
  // keeping its world position, rotation and scale unless told otherwise.
  void setParent(SceneObject* parent, bool keepWorld = true);
  bool isDescendantOf(const SceneObject& other) const;

  // Components.
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  Component& addComponent(std::shared_ptr<Component> component);
  template <class T>
  T* findComponent() const;  // nullptr when there is none
  template <class T>
  T& getComponent() const;  // throws LookupError when there is none
  template <class T>
  std::vector<T*> componentsOf() const;
  template <class T>
  T* findComponentInChildren() const;  // this object first, then its subtree

  [[noreturn]] void throwMissingComponent(const std::type_info& type) const;

 private:
  friend class Engine;
  friend class SceneLoader;
  friend class Component;
  friend class PhysicsSystem;

  // The physics world keeps world boxes of the colliders at or below a
  // watched object: it is told when the transform changes, and still
  // colliders cost it nothing.
  void moved() {
    if (watched_) tellMoved();
  }
  void tellMoved();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool removalPending_ = false;
  bool removed_ = false;
  bool survive_ = false;
  bool attached_ = false;             // part of the scene (not a template being built)
  bool watched_ = false;              // a collider at or below it is in the physics world (or was)
  std::uint64_t moveMark_ = 0;        // the physics world's mark: listed as moved since its last look
  int nameSlot_ = -1, tagSlot_ = -1;  // in the engine's lookup lists while part of the scene
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// A reference to a scene object that never dangles: it reads as empty once
// the object is freed. Dereferencing an empty one throws a LookupError.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object) : ref_(object ? object->weak_from_this() : std::weak_ptr<SceneObject>{}) {}
  ObjectRef(SceneObject& object) : ref_(object.weak_from_this()) {}

  explicit operator bool() const { return get() != nullptr; }
  SceneObject* get() const {
    SceneObject* o = ref_.lock().get();
    return (o && !o->removed()) ? o : nullptr;
  }
  SceneObject& operator*() const { return require(); }
  SceneObject* operator->() const { return &require(); }
  SceneObject& require() const;
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }
  bool operator==(const SceneObject* o) const { return get() == o; }

 private:
  std::weak_ptr<SceneObject> ref_;
};

}  // namespace platform
