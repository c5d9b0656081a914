#pragma once
// Small helpers the physics, camera and pointer tests share.

#include <string>
#include <vector>

#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/pointer_events.h"
#include "support/probe.h"

namespace physics_test {

using namespace platform;

// Writes the trigger and pointer calls it receives as "object:call[:other]".
class Listener : public Component {
 public:
  explicit Listener(std::vector<std::string>* journal_ = nullptr) : journal(journal_) {}
  std::vector<std::string>* journal;

  void note(const std::string& what) {
    if (journal) journal->push_back(object().name() + ":" + what);
  }
  void triggerEnter(Collider& other) override { note("enter:" + other.object().name()); }
  void triggerStay(Collider& other) override { note("stay:" + other.object().name()); }
  void pointerDown() override { note("down"); }
  void pointerDrag() override { note("drag"); }
  void pointerUp() override { note("up"); }
};

inline SceneObject& box(Engine& e, const std::string& name, Vec3 position, bool trigger,
                        std::vector<std::string>* journal = nullptr, Vec3 size = Vec3::one()) {
  SceneObject& o = e.createObject(name);
  o.setPosition(position);
  auto& c = o.addComponent<BoxCollider>();
  c.setIsTrigger(trigger);
  c.setSize(size);
  if (journal) o.addComponent<Listener>(journal);
  return o;
}

inline Camera& camera(Engine& e, Vec3 position = {0, 0, -10}) {
  SceneObject& o = e.createObject("Main Camera");
  o.setTag("MainCamera");
  o.setPosition(position);
  return o.addComponent<Camera>();
}

inline PhysicsSystem& physics(Engine& e) { return *PhysicsSystem::find(e); }
inline Input& input(Engine& e) { return *Input::find(e); }

// A frame a hair longer than the physics step: one step per frame (0.02f as a
// float falls a little short of the clock's 0.02 s and would skip one now and then).
constexpr float kStep = 0.0201f;

}  // namespace physics_test
