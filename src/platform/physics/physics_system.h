#pragma once
// The physics world: the live colliders, trigger areas (enter once, then
// stay on every physics step, told to both objects) and ray casts.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/broad_phase.h"
#include "platform/physics/collider.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // need not be of unit length
};

struct RayHit {
  Collider* collider = nullptr;
  float distance = 0;  // along the ray, in world units
  Vec3 point;
};

enum class RayTargets {
  All,      // 3D and 2D boxes
  Only3D,   // 3D boxes only
};

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();

  static PhysicsSystem* find(Engine& engine) { return engine.system<PhysicsSystem>(); }

  // The nearest collider the ray meets within maxDistance (triggers included),
  // among live colliders. Ties go to the collider that joined first.
  std::optional<RayHit> raycast(const Ray& ray, float maxDistance, RayTargets targets = RayTargets::All) const;
  // Where the ray meets this one collider within maxDistance, whatever else is in the way.
  // A ray that starts inside a box does not hit it.
  static std::optional<RayHit> raycastOne(const Collider& collider, const Ray& ray, float maxDistance);

  // Live colliders by slot; a slot left empty holds nullptr.
  const std::vector<Collider*>& colliders() const { return slots_; }
  // Pairs that overlapped at the last physics step.
  std::size_t contactCount() const { return contacts_.size(); }

  // The engine's turn.
  void fixedStep(Engine& engine) override;
  void objectRemoved(SceneObject& object) override;
  void componentRemoved(Component& component) override;

  // Called by colliders as they become live and stop being live.
  void join(Collider& collider);
  void leave(Collider& collider);

 private:
  struct Entry {
    Collider* collider;
    std::uint64_t serial;
    OrientedBox box;
  };

  struct Contact {
    std::uint64_t a, b;  // serials, a < b
    Collider* first;     // the collider of serial a
    Collider* second;
    bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
  };

  void collect();
  void findOverlaps();
  void deliver(Engine& engine);
  void dropContactsOf(std::uint64_t serial);

  std::vector<Collider*> slots_;
  std::vector<std::uint64_t> serials_;  // by slot
  std::vector<int> freeSlots_;
  std::uint64_t nextSerial_ = 1;
  bool stepping_ = false;
  bool contactsDirty_ = false;  // a collider left during a step: purge after it

  // Reused every step.
  std::vector<Entry> entries_;
  std::vector<Span> spans_;  // by entry
  BroadPhase broadPhase_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> candidates_;
  std::vector<Contact> contacts_;      // last step's overlaps, sorted
  std::vector<Contact> overlaps_;      // this step's overlaps
  std::vector<bool> wasTouching_;      // by contact: touched at the last step too
  std::vector<Component*> listeners_;
};

// The pointer test of the buttons: the ray meets `target` within maxDistance
// and no other live collider lies closer than that hit's distance minus 0.01.
bool rayHitsFirst(const PhysicsSystem& physics, const Ray& ray, const Collider& target, float maxDistance,
                  RayTargets targets = RayTargets::All);

// True when the two boxes overlap (touching counts), by separating axes.
bool boxesOverlap(const OrientedBox& a, const OrientedBox& b);
// Distance along a unit-length ray to where it enters the box, if within maxDistance.
std::optional<float> rayEntersBox(const OrientedBox& box, Vec3 origin, Vec3 unitDirection, float maxDistance);

}  // namespace platform
