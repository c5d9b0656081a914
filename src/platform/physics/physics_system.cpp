#include "platform/physics/physics_system.h"

#include <algorithm>

namespace platform {

PhysicsSystem::PhysicsSystem() {
  entries_.reserve(1024);
  contacts_.reserve(1024);
  overlaps_.reserve(1024);
  wasTouching_.reserve(1024);
}

// ---------------------------------------------------------------- membership

void PhysicsSystem::join(Collider& collider) {
  if (collider.physicsSlot_ >= 0) return;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = int(slots_.size());
    slots_.push_back(nullptr);
    serials_.push_back(0);
  }
  slots_[slot] = &collider;
  serials_[slot] = nextSerial_++;
  collider.physicsSlot_ = slot;
}

void PhysicsSystem::leave(Collider& collider) {
  const int slot = collider.physicsSlot_;
  if (slot < 0 || slot >= int(slots_.size()) || slots_[slot] != &collider) return;
  const std::uint64_t serial = serials_[slot];
  slots_[slot] = nullptr;
  serials_[slot] = 0;
  freeSlots_.push_back(slot);
  collider.physicsSlot_ = -1;
  // Contacts are being read while a step tells the objects: purge after it.
  if (stepping_)
    contactsDirty_ = true;
  else
    dropContactsOf(serial);
}

void PhysicsSystem::dropContactsOf(std::uint64_t serial) {
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [serial](const Contact& c) { return c.a == serial || c.b == serial; }),
                  contacts_.end());
}

void PhysicsSystem::componentRemoved(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) leave(*collider);
}

void PhysicsSystem::objectRemoved(SceneObject& object) {
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get())) leave(*collider);
}

// ---------------------------------------------------------------- trigger areas

void PhysicsSystem::fixedStep(Engine& engine) {
  stepping_ = true;
  collect();
  findOverlaps();
  deliver(engine);
  stepping_ = false;
  if (contactsDirty_) {
    contactsDirty_ = false;
    // Keep only contacts whose two colliders are still the members they were.
    auto current = [this](Collider* c, std::uint64_t serial) {
      const int slot = c->physicsSlot_;
      return slot >= 0 && serials_[slot] == serial && slots_[slot] == c;
    };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& k) { return !current(k.first, k.a) || !current(k.second, k.b); }),
                    contacts_.end());
  }
}

void PhysicsSystem::collect() {
  entries_.clear();
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Collider* c = slots_[slot];
    if (!c || !c->reportsTriggers() || !c->isLive()) continue;
    Entry e;
    e.collider = c;
    e.serial = serials_[slot];
    e.box = c->worldBox();
    e.min = e.box.boundsMin();
    e.max = e.box.boundsMax();
    e.trigger = c->isTrigger;
    entries_.push_back(e);
  }
}

void PhysicsSystem::findOverlaps() {
  // Sort and sweep along x: only boxes whose x ranges meet are tested further.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.min.x < b.min.x; });
  overlaps_.clear();
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Entry& a = entries_[i];
    for (std::size_t j = i + 1; j < n && entries_[j].min.x <= a.max.x; ++j) {
      const Entry& b = entries_[j];
      if (!a.trigger && !b.trigger) continue;
      if (a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z || b.max.z < a.min.z) continue;
      if (&a.collider->object() == &b.collider->object()) continue;
      if (!boxesOverlap(a.box, b.box)) continue;
      if (a.serial < b.serial)
        overlaps_.push_back({a.serial, b.serial, a.collider, b.collider});
      else
        overlaps_.push_back({b.serial, a.serial, b.collider, a.collider});
    }
  }
  // Report in the order the colliders joined, so runs repeat exactly.
  std::sort(overlaps_.begin(), overlaps_.end());
  // Which of them already touched at the last step (both lists are sorted).
  wasTouching_.assign(overlaps_.size(), false);
  std::size_t k = 0;
  for (std::size_t i = 0; i < overlaps_.size(); ++i) {
    while (k < contacts_.size() && contacts_[k] < overlaps_[i]) ++k;
    wasTouching_[i] = k < contacts_.size() && !(overlaps_[i] < contacts_[k]);
  }
  contacts_.swap(overlaps_);
}

namespace {

// Every enabled component of the object hears of the other collider.
void tell(Engine& engine, Collider& self, Collider& other, bool entered, std::vector<Component*>& buffer) {
  buffer.clear();
  for (const auto& c : self.object().components()) buffer.push_back(c.get());
  for (Component* c : buffer) {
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
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    Collider& a = *contacts_[i].first;
    Collider& b = *contacts_[i].second;
    const bool entered = !wasTouching_[i];
    tell(engine, a, b, entered, listeners_);
    tell(engine, b, a, entered, listeners_);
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
  Collider* best = nullptr;
  std::uint64_t bestSerial = 0;
  float bestDistance = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Collider* c = slots_[slot];
    if (!c || !c->isLive()) continue;
    if (targets == RayTargets::Only3D && !c->reportsTriggers()) continue;
    auto t = rayEntersBox(c->worldBox(), ray.origin, dir, maxDistance);
    if (!t) continue;
    const bool closer = !best || *t < bestDistance || (*t == bestDistance && serials_[slot] < bestSerial);
    if (closer) {
      best = c;
      bestSerial = serials_[slot];
      bestDistance = *t;
    }
  }
  if (!best) return std::nullopt;
  return RayHit{best, bestDistance, ray.origin + dir * bestDistance};
}

bool rayHitsFirst(const PhysicsSystem& physics, const Ray& ray, const Collider& target, float maxDistance,
                  RayTargets targets) {
  if (!target.isLive()) return false;
  if (targets == RayTargets::Only3D && !target.reportsTriggers()) return false;
  auto hit = PhysicsSystem::raycastOne(target, ray, maxDistance);
  if (!hit) return false;
  const float limit = hit->distance - 0.01f;
  for (Collider* c : physics.colliders()) {
    if (!c || c == &target || !c->isLive()) continue;
    if (targets == RayTargets::Only3D && !c->reportsTriggers()) continue;
    auto other = PhysicsSystem::raycastOne(*c, ray, limit);
    if (other && other->distance < limit) return false;
  }
  return true;
}

}  // namespace platform
