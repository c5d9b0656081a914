#pragma once
// The base of every behaviour. The engine calls the hooks; the registry makes
// the fields and operations reachable by name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/sequence.h"

namespace platform {

class Collider;
struct ComponentType;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Lifecycle hooks, in the order the engine calls them.
  virtual void created() {}    // once, the first time its object is active
  virtual void enabled() {}    // each time it becomes enabled in an active object
  virtual void start() {}      // once, before its first every-frame call
  virtual void update() {}     // every frame while enabled in an active object
  virtual void disabled() {}   // each time it stops being enabled and active
  virtual void destroyed() {}  // once, when it or its object is removed

  // Pointer on this object's collider: press, every held frame, release.
  virtual void pointerDown() {}
  virtual void pointerDrag() {}
  virtual void pointerUp() {}
  // Another collider entering or staying in a trigger area shared with this object.
  virtual void triggerEnter(Collider&) {}
  virtual void triggerStay(Collider&) {}

  SceneObject& object() const { return *object_; }
  // Carried by an object (a component made by its factory is not, until added).
  bool attached() const { return object_ != nullptr; }
  Engine& engine() const { return object_->engine(); }
  const ComponentType* type() const { return type_; }
  std::string typeName() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active through the parent chain.
  bool isActiveAndEnabled() const;
  bool removed() const { return removed_; }
  bool hasStarted() const { return started_; }

  // Timed sequences run by this component; they stop when its object is
  // deactivated or removed.
  void startSequence(Sequence sequence);
  // Starts a sequence registered under this name for the component's class.
  void startSequence(std::string_view name);
  void stopSequences();

  // Delayed call of one of this component's registered operations. It still
  // fires when the object has been deactivated, and is dropped on removal.
  void invoke(std::string_view operation, float delaySeconds);
  void cancelInvoke();

 private:
  friend class Engine;
  friend class SceneLoader;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool liveEnabled_ = false;  // enabled() delivered and disabled() not since
  bool removed_ = false;
};

// A reference to a component that reads as empty once it or its object is removed.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) : ref_(c ? std::static_pointer_cast<T>(c->shared_from_this()) : std::shared_ptr<T>{}) {}
  explicit operator bool() const { return get() != nullptr; }
  T* get() const {
    T* c = ref_.lock().get();
    return (c && !c->removed()) ? c : nullptr;
  }
  T* operator->() const { return &require(); }
  T& operator*() const { return require(); }
  T& require() const {
    if (T* c = get()) return *c;
    throw LookupError("a component reference that is not set or was removed");
  }

 private:
  std::weak_ptr<T> ref_;
};

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *c;
  addComponent(std::shared_ptr<Component>(std::move(c)));
  return ref;
}

template <class T>
T* SceneObject::findComponent() const {
  for (const auto& c : components_)
    if (!c->removed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T& SceneObject::getComponent() const {
  if (T* t = findComponent<T>()) return *t;
  throwMissingComponent(typeid(T));
}

template <class T>
std::vector<T*> SceneObject::componentsOf() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->removed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::findComponentInChildren() const {
  if (T* t = findComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->findComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace platform
