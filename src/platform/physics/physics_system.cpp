#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Room a leaf gives its box: a collider that moves less than this stays in
// its leaf, and its pairs are found again only once it leaves it.
constexpr float kRoom = 0.1f;
// A leaf this many times wider than a snug one (its collider shrank) is made to fit again.
constexpr float kTooRoomy = 4;
// A collider that left its leaf gets one reaching this many of its last moves
// ahead, so one that keeps going is not moved in the tree every step.
constexpr float kMovesAhead = 4;

// The leaf's box for bounds that moved by `moved` since the leaf was made.
Bounds leafFor(const Bounds& bounds, Vec3 moved) {
  Bounds fat = bounds.grown(kRoom);
  const float d[3] = {moved.x * kMovesAhead, moved.y * kMovesAhead, moved.z * kMovesAhead};
  float* lo[3] = {&fat.min.x, &fat.min.y, &fat.min.z};
  float* hi[3] = {&fat.max.x, &fat.max.y, &fat.max.z};
  for (int k = 0; k < 3; ++k) *(d[k] < 0 ? lo[k] : hi[k]) += d[k];
  return fat;
}

Bounds boundsOf(const OrientedBox& box) {
  const Vec3 r = box.reach();
  return {box.center - r, box.center + r};
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
  pairs_.reserve(1024);
  found_.reserve(1024);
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
  unlink(slot);
  // A clean slot: off the dirty and changed lists; its list keeps its memory for the next.
  std::vector<std::uint32_t> near = std::move(p.near);
  p = Proxy{};
  p.near = std::move(near);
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
  proxies_[slot].trigger = collider.isTrigger();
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

void PhysicsSystem::unlink(std::uint32_t slot) const {
  for (std::uint32_t other : proxies_[slot].near) {
    auto& theirs = proxies_[other].near;
    auto it = std::find(theirs.begin(), theirs.end(), slot);
    if (it != theirs.end()) {
      *it = theirs.back();
      theirs.pop_back();
    }
  }
  proxies_[slot].near.clear();
}

void PhysicsSystem::relink(std::uint32_t slot) const {
  unlink(slot);
  const Proxy& p = proxies_[slot];
  const SceneObject* object = &p.collider->object();
  solids_.query(p.fat, [&](std::uint32_t other) {
    if (other == slot || &proxies_[other].collider->object() == object) return;
    proxies_[slot].near.push_back(other);
    proxies_[other].near.push_back(slot);
  });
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
    const Vec3 was = p.box.center;
    p.box = p.collider->worldBox();
    p.bounds = boundsOf(p.box);
    BoxTree& tree = p.solid ? solids_ : flats_;
    if (p.leaf < 0) {
      p.fat = p.bounds.grown(kRoom);
      p.leaf = tree.insert(p.fat, slot);
      if (p.solid) relink(slot);
    } else if (!p.fat.contains(p.bounds) || p.fat.reach() > kTooRoomy * (p.bounds.reach() + 6 * kRoom)) {
      p.fat = leafFor(p.bounds, p.box.center - was);
      tree.move(p.leaf, p.fat);
      if (p.solid) relink(slot);
    }
    if (p.solid && !p.changed) {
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
  // Only colliders that moved, changed or joined can have come into contact or
  // left it: each tests its neighbours; every other contact stays.
  found_.clear();
  for (std::uint32_t s : changed_) {
    const Proxy& p = proxies_[s];
    if (!p.changed || p.leaf < 0) continue;  // it left since, or is listed twice
    for (std::uint32_t other : p.near) {
      const Proxy& q = proxies_[other];
      if (!p.trigger && !q.trigger) continue;
      if (q.changed && other < s) continue;  // found from the other side
      if (!p.bounds.overlaps(q.bounds) || !boxesOverlap(p.box, q.box)) continue;
      if (p.serial < q.serial)
        found_.push_back({p.serial, q.serial, s, other});
      else
        found_.push_back({q.serial, p.serial, other, s});
    }
  }
  std::sort(found_.begin(), found_.end());
  // A slot that was left and joined again between steps may be listed twice.
  found_.erase(
      std::unique(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
      found_.end());

  // This step's contacts, in the order the colliders joined so runs repeat
  // exactly: the last step's between colliders that stayed as they were,
  // and those just found (entered unless they were in contact before).
  auto current = [this](const Pair& pair) {
    return proxies_[pair.slotA].serial == pair.a && proxies_[pair.slotB].serial == pair.b;
  };
  merged_.clear();
  std::size_t i = 0, k = 0;
  while (i < pairs_.size() || k < found_.size()) {
    if (k == found_.size() || (i < pairs_.size() && pairs_[i] < found_[k])) {
      Pair old = pairs_[i++];
      // A pair with a collider that changed and was not found again has parted.
      if (!current(old) || proxies_[old.slotA].changed || proxies_[old.slotB].changed) continue;
      old.entered = false;
      merged_.push_back(old);
    } else {
      Pair now = found_[k++];
      const bool before = i < pairs_.size() && !(now < pairs_[i]) && current(pairs_[i]);
      if (i < pairs_.size() && !(now < pairs_[i])) ++i;
      now.entered = !before;
      merged_.push_back(now);
    }
  }
  for (std::uint32_t s : changed_) proxies_[s].changed = false;
  changed_.clear();

  pairs_.clear();
  contacts_.clear();
  for (const Pair& pair : merged_) {
    Collider* a = proxies_[pair.slotA].collider;
    Collider* b = proxies_[pair.slotB].collider;
    // Marked for removal this frame: left out of the step, as if gone already.
    // Should either be live again later, it is looked at afresh.
    if (!a->isLive() || !b->isLive()) {
      markDirty(pair.slotA);
      markDirty(pair.slotB);
      continue;
    }
    pairs_.push_back(pair);
    contacts_.push_back({pair.a, pair.b, a, b, pair.entered});
  }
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
