#pragma once
// Pointer press, drag and release on objects: a press goes to the object
// whose collider is nearest under the primary pointer (a ray from the main
// camera); every frame after it while the pointer is held, that object is
// dragged, moved or not; the release goes to the same object unless it was
// removed or deactivated meanwhile. Each goes to every enabled component of
// the object.

#include "platform/engine.h"
#include "platform/object.h"

#include <vector>

namespace platform {

class PointerEvents : public EngineSystem {
 public:
  static PointerEvents* find(Engine& engine) { return engine.system<PointerEvents>(); }

  // The object the pointer pressed and still holds; nullptr when none.
  SceneObject* pressedObject() const { return pressed_.get(); }

  void dispatchPointer(Engine& engine) override;

 private:
  enum class Hook { Down, Drag, Up };
  void send(Engine& engine, SceneObject& target, Hook hook);

  ObjectRef pressed_;
  std::vector<Component*> listeners_;
};

}  // namespace platform
