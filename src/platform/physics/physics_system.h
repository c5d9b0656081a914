#pragma once
// The physics world: the live colliders, trigger areas (enter once, then
// stay on every physics step, told to both objects) and ray casts.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_tree.h"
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
  All,     // 3D and 2D boxes
  Only3D,  // 3D boxes only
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
  // Whether any live collider but `except` meets the ray closer than maxDistance.
  bool anyCloser(const Ray& ray, float maxDistance, const Collider* except, RayTargets targets) const;

  // Live colliders by slot; a slot left empty holds nullptr.
  const std::vector<Collider*>& colliders() const { return slots_; }
  // Pairs that overlapped at the last physics step.
  std::size_t contactCount() const { return contacts_.size(); }

  // The engine's turn.
  void fixedStep(Engine& engine) override;
  void objectRemoved(SceneObject& object) override;
  void componentRemoved(Component& component) override;
  void objectMoved(SceneObject& object) override;

  // Called by colliders as they become live and stop being live, and when their box changes.
  void join(Collider& collider);
  void leave(Collider& collider);
  void colliderChanged(Collider& collider);

 private:
  // What the world keeps of a collider, by slot. Boxes are brought up to date
  // only for colliders that moved, changed or joined (refresh()).
  struct Proxy {
    Collider* collider = nullptr;  // nullptr: a free slot
    std::uint64_t serial = 0;
    OrientedBox box;
    Bounds bounds;       // the box's world-aligned bounds
    Bounds fat;          // its leaf's box: the bounds with room to move
    int leaf = -1;       // in solids_ (3D boxes) or flats_ (2D boxes)
    bool solid = false;  // a 3D box: takes part in trigger areas
    bool trigger = false;
    bool dirty = false;    // listed in dirty_: the box is out of date
    bool changed = false;  // listed in changed_: its contacts are to be found again
    // 3D boxes of other objects whose leaves meet this one's: all it can be in contact with.
    std::vector<std::uint32_t> near;
  };

  // Two 3D colliders in contact, at least one a trigger.
  struct Pair {
    std::uint64_t a, b;  // serials, a < b
    std::uint32_t slotA, slotB;
    bool entered = false;  // not in contact at the step before
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
  };

  struct Contact {
    std::uint64_t a, b;  // serials, a < b
    Collider* first;     // the collider of serial a
    Collider* second;
    bool entered;
  };

  // Brings the boxes of colliders that moved or changed up to date.
  void refresh() const;
  void markBelow(SceneObject& object) const;
  void markDirty(std::uint32_t slot) const;
  // Finds the neighbours of a 3D box whose leaf was made or moved, and leaves the old ones.
  void relink(std::uint32_t slot) const;
  void unlink(std::uint32_t slot) const;
  void findPairs();
  void deliver(Engine& engine);
  void dropPairsOf(std::uint32_t slot, std::uint64_t serial);

  std::vector<Collider*> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t nextSerial_ = 1;
  bool stepping_ = false;
  bool contactsDirty_ = false;  // a collider left during a step: purge after it

  // The boxes as of the last refresh; kept up to date by const ray casts too.
  mutable std::vector<Proxy> proxies_;  // by slot
  mutable BoxTree solids_, flats_;
  mutable std::vector<SceneObject*> movedObjects_;
  mutable std::uint64_t moveMark_ = 1;
  mutable std::vector<std::uint32_t> dirty_, changed_;

  // Reused every step.
  std::vector<Pair> pairs_;  // the last step's contacts, sorted
  std::vector<Pair> found_, merged_;
  std::vector<Contact> contacts_;  // the last step's, in the order the colliders joined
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
