#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Room a leaf gives its box: a collider that moves less than this stays in
// its leaf, and its pairs are found again only once it leaves it.
constexpr float kRoom = 0.1f;
// A leaf this much wider than its box (a collider that shrank) is made to fit again.
constexpr float kTooRoomy = 12 * kRoom;

Bounds boundsOf(const OrientedBox& box) {
  const Vec3 r = box.reach();
  return {box.center - r, box.center + r};
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
  pairs_.reserve(1024);
  found_.reserve(256);
  merged_.reserve(1024);
  contacts_.reserve(1024);
}

// ---------------------------------------------------------------- membership

void PhysicsSystem::join(Collider& collider) {
  if (collider.physicsSlot_ >= 0) return;
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(nullptr);
    proxies_.emplace_back();
  }
  slots_[slot] = &collider;
  Proxy& p = proxies_[slot];
  p = Proxy{};
  p.collider = &collider;
  p.serial = nextSerial_++;
  p.solid = collider.reportsTriggers();
  p.trigger = collider.isTrigger();
  collider.physicsSlot_ = static_cast<int>(slot);
  // From now on a change of this object's transform, or a parent's, reaches objectMoved.
  for (SceneObject* o = &collider.object(); o && !o->watched_; o = o->parent_) o->watched_ = true;
  markDirty(slot);
}

void PhysicsSystem::leave(Collider& collider) {
  const int at = collider.physicsSlot_;
  if (at < 0 || at >= int(slots_.size()) || slots_[std::size_t(at)] != &collider) return;
  const auto slot = static_cast<std::uint32_t>(at);
  Proxy& p = proxies_[slot];
  const std::uint64_t serial = p.serial;
  if (p.leaf >= 0) (p.solid ? solids_ : flats_).remove(p.leaf);
  p = Proxy{};  // also takes it off the dirty, changed and query lists
  slots_[slot] = nullptr;
  freeSlots_.push_back(slot);
  collider.physicsSlot_ = -1;
  // Pairs and contacts are being read while a step tells the objects: purge after it.
  if (stepping_)
    contactsDirty_ = true;
  else
    dropPairsOf(slot, serial);
}

void PhysicsSystem::dropPairsOf(std::uint32_t slot, std::uint64_t serial) {
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                              [&](const Pair& p) {
                                return (p.slotA == slot && p.a == serial) || (p.slotB == slot && p.b == serial);
                              }),
               pairs_.end());
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [serial](const Contact& c) { return c.a == serial || c.b == serial; }),
                  contacts_.end());
}

void PhysicsSystem::colliderChanged(Collider& collider) {
  const int at = collider.physicsSlot_;
  if (at < 0 || at >= int(slots_.size()) || slots_[std::size_t(at)] != &collider) return;
  const auto slot = static_cast<std::uint32_t>(at);
  Proxy& p = proxies_[slot];
  if (p.trigger != collider.isTrigger()) {
    p.trigger = collider.isTrigger();
    // Pairs it could not make before may be possible now.
    if (p.solid && !p.queued) {
      p.queued = true;
      queries_.push_back(slot);
    }
  }
  markDirty(slot);
}

void PhysicsSystem::componentRemoved(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) leave(*collider);
}

void PhysicsSystem::objectRemoved(SceneObject& object) {
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get())) leave(*collider);
  if (object.moveMark_ == moveMark_)
    std::replace(movedObjects_.begin(), movedObjects_.end(), &object, static_cast<SceneObject*>(nullptr));
}

// ---------------------------------------------------------------- following the colliders

void PhysicsSystem::objectMoved(SceneObject& object) {
  if (object.moveMark_ == moveMark_) return;  // listed already
  object.moveMark_ = moveMark_;
  movedObjects_.push_back(&object);
}

void PhysicsSystem::markDirty(std::uint32_t slot) const {
  Proxy& p = proxies_[slot];
  if (p.dirty) return;
  p.dirty = true;
  dirty_.push_back(slot);
}

void PhysicsSystem::markBelow(SceneObject& object) const {
  bool any = false;
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && collider->physicsSlot_ >= 0) {
      markDirty(static_cast<std::uint32_t>(collider->physicsSlot_));
      any = true;
    }
  for (const auto& child : object.children())
    if (child->watched_) {
      markBelow(*child);
      any = any || child->watched_;
    }
  // Nothing below is in the world any more: its moves need not be heard.
  object.watched_ = any;
}

void PhysicsSystem::refresh() const {
  if (!movedObjects_.empty()) {
    for (SceneObject* o : movedObjects_)
      if (o) markBelow(*o);
    movedObjects_.clear();
    ++moveMark_;  // every object may be listed again
  }
  for (std::uint32_t slot : dirty_) {
    Proxy& p = proxies_[slot];
    if (!p.dirty) continue;  // it left since
    p.dirty = false;
    p.box = p.collider->worldBox();
    const Bounds tight = boundsOf(p.box);
    BoxTree& tree = p.solid ? solids_ : flats_;
    bool moved = true;
    if (p.leaf < 0) {
      p.fat = tight.grown(kRoom);
      p.leaf = tree.insert(p.fat, slot);
    } else if (!p.fat.contains(tight) || p.fat.reach() > tight.reach() + kTooRoomy) {
      p.fat = tight.grown(kRoom);
      tree.move(p.leaf, p.fat);
    } else {
      moved = false;
    }
    if (!p.solid) continue;
    if (moved && !p.queued) {
      p.queued = true;
      queries_.push_back(slot);
    }
    if (!p.changed) {
      p.changed = true;
      changed_.push_back(slot);
    }
  }
  dirty_.clear();
}

// ---------------------------------------------------------------- trigger areas

void PhysicsSystem::fixedStep(Engine& engine) {
  stepping_ = true;
  refresh();
  findPairs();
  deliver(engine);
  stepping_ = false;
  if (contactsDirty_) {
    contactsDirty_ = false;
    // Keep only pairs and contacts whose two colliders are still the members they were.
    auto current = [this](std::uint32_t slot, std::uint64_t serial) {
      return slot < proxies_.size() && proxies_[slot].collider && proxies_[slot].serial == serial;
    };
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [&](const Pair& p) { return !current(p.slotA, p.a) || !current(p.slotB, p.b); }),
                 pairs_.end());
    auto currentCollider = [&](const Collider* c, std::uint64_t serial) {
      return c->physicsSlot_ >= 0 && current(static_cast<std::uint32_t>(c->physicsSlot_), serial);
    };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& k) {
                                     return !currentCollider(k.first, k.a) || !currentCollider(k.second, k.b);
                                   }),
                    contacts_.end());
  }
}

void PhysicsSystem::findPairs() {
  // New pairs: only colliders that joined or left their leaf's box can have any.
  found_.clear();
  for (std::uint32_t s : queries_) {
    const Proxy& p = proxies_[s];
    if (!p.queued || p.leaf < 0) continue;  // it left since
    const SceneObject* object = &p.collider->object();
    solids_.query(p.fat, [&](std::uint32_t other) {
      if (other == s) return;
      const Proxy& q = proxies_[other];
      if (!p.trigger && !q.trigger) return;
      if (q.queued && other < s) return;  // found from the other side
      if (&q.collider->object() == object) return;
      if (p.serial < q.serial)
        found_.push_back({p.serial, q.serial, s, other});
      else
        found_.push_back({q.serial, p.serial, other, s});
    });
  }
  for (std::uint32_t s : queries_) proxies_[s].queued = false;
  queries_.clear();
  if (!found_.empty()) {
    std::sort(found_.begin(), found_.end());
    merged_.clear();
    std::size_t i = 0, k = 0;
    while (i < pairs_.size() || k < found_.size()) {
      if (k == found_.size() || (i < pairs_.size() && pairs_[i] < found_[k])) {
        merged_.push_back(pairs_[i++]);
      } else if (i == pairs_.size() || found_[k] < pairs_[i]) {
        if (merged_.empty() || merged_.back() < found_[k]) merged_.push_back(found_[k]);
        ++k;
      } else {
        merged_.push_back(pairs_[i++]);  // known already: it keeps its state
        ++k;
      }
    }
    pairs_.swap(merged_);
  }

  // Test again only the pairs with a collider that moved or changed; report
  // those in contact in the order the colliders joined, so runs repeat exactly.
  contacts_.clear();
  std::size_t kept = 0;
  for (Pair pair : pairs_) {
    const Proxy& a = proxies_[pair.slotA];
    const Proxy& b = proxies_[pair.slotB];
    if (a.serial != pair.a || b.serial != pair.b) continue;  // one of them left
    const bool wasTouching = pair.touching;
    if (pair.fresh || a.changed || b.changed) {
      if ((!a.trigger && !b.trigger) || !a.fat.overlaps(b.fat)) continue;
      pair.touching = boxesOverlap(a.box, b.box);
      pair.fresh = false;
    }
    // Marked for removal this frame: left out of the step, as if gone already.
    if (pair.touching && (!a.collider->isLive() || !b.collider->isLive())) {
      pair.touching = false;
      pair.fresh = true;
    }
    pairs_[kept++] = pair;
    if (pair.touching) contacts_.push_back({pair.a, pair.b, a.collider, b.collider, !wasTouching});
  }
  pairs_.resize(kept);
  for (std::uint32_t s : changed_) proxies_[s].changed = false;
  changed_.clear();
}

namespace {

// Every enabled component of the object hears of the other collider.
void tell(Engine& engine, Collider& self, Collider& other, bool entered) {
  // By index, without a copy: components leave the list only at the end of the
  // frame, and one added by a handler does not hear of this contact.
  const auto& components = self.object().components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!self.isLive() || !other.isLive()) return;
    if (c->removed() || !c->isActiveAndEnabled()) continue;
    if (entered)
      engine.guard(*c, "triggerEnter", [&] { c->triggerEnter(other); });
    else
      engine.guard(*c, "triggerStay", [&] { c->triggerStay(other); });
  }
}

}  // namespace

void PhysicsSystem::deliver(Engine& engine) {
  // Components are freed only at the end of the frame, so these pointers stay good
  // while handlers switch colliders off or remove objects.
  for (const Contact& contact : contacts_) {
    tell(engine, *contact.first, *contact.second, contact.entered);
    tell(engine, *contact.second, *contact.first, contact.entered);
  }
}

// ---------------------------------------------------------------- ray casts

std::optional<RayHit> PhysicsSystem::raycastOne(const Collider& collider, const Ray& ray, float maxDistance) {
  const float length = ray.direction.length();
  if (length <= 0) return std::nullopt;
  const Vec3 dir = ray.direction / length;
  auto t = rayEntersBox(collider.worldBox(), ray.origin, dir, maxDistance);
  if (!t) return std::nullopt;
  return RayHit{const_cast<Collider*>(&collider), *t, ray.origin + dir * *t};
}

std::optional<RayHit> PhysicsSystem::raycast(const Ray& ray, float maxDistance, RayTargets targets) const {
  const float length = ray.direction.length();
  if (length <= 0) return std::nullopt;
  const Vec3 dir = ray.direction / length;
  refresh();
  const Proxy* best = nullptr;
  float bestDistance = 0;
  auto visit = [&](std::uint32_t slot, float& limit) {
    const Proxy& p = proxies_[slot];
    auto t = rayEntersBox(p.box, ray.origin, dir, maxDistance);
    if (!t || !p.collider->isLive()) return false;
    if (!best || *t < bestDistance || (*t == bestDistance && p.serial < best->serial)) {
      best = &p;
      bestDistance = *t;
      limit = *t;  // only what may be as near is still worth a look
    }
    return false;
  };
  solids_.raycast(ray.origin, dir, maxDistance, visit);
  if (targets == RayTargets::All) flats_.raycast(ray.origin, dir, best ? bestDistance : maxDistance, visit);
  if (!best) return std::nullopt;
  return RayHit{best->collider, bestDistance, ray.origin + dir * bestDistance};
}

bool PhysicsSystem::anyCloser(const Ray& ray, float maxDistance, const Collider* except, RayTargets targets) const {
  const float length = ray.direction.length();
  if (length <= 0) return false;
  const Vec3 dir = ray.direction / length;
  refresh();
  bool found = false;
  auto visit = [&](std::uint32_t slot, float&) {
    const Proxy& p = proxies_[slot];
    if (p.collider == except) return false;
    auto t = rayEntersBox(p.box, ray.origin, dir, maxDistance);
    found = t && *t < maxDistance && p.collider->isLive();
    return found;
  };
  solids_.raycast(ray.origin, dir, maxDistance, visit);
  if (!found && targets == RayTargets::All) flats_.raycast(ray.origin, dir, maxDistance, visit);
  return found;
}

bool rayHitsFirst(const PhysicsSystem& physics, const Ray& ray, const Collider& target, float maxDistance,
                  RayTargets targets) {
  if (!target.isLive()) return false;
  if (targets == RayTargets::Only3D && !target.reportsTriggers()) return false;
  auto hit = PhysicsSystem::raycastOne(target, ray, maxDistance);
  if (!hit) return false;
  return !physics.anyCloser(ray, hit->distance - 0.01f, &target, targets);
}

}  // namespace platform
