#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
  spans_.clear();
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    Collider* c = slots_[slot];
    if (!c || !c->reportsTriggers() || !c->isLive()) continue;
    Entry e{c, serials_[slot], c->worldBox()};
    const Vec3 r = e.box.reach();
    const Vec3 lo = e.box.center - r, hi = e.box.center + r;
    spans_.push_back({{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, c->isTrigger});
    entries_.push_back(e);
  }
}

void PhysicsSystem::findOverlaps() {
  broadPhase_.findPairs(spans_, candidates_);
  overlaps_.clear();
  for (const auto& [i, j] : candidates_) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (&a.collider->object() == &b.collider->object()) continue;
    if (!boxesOverlap(a.box, b.box)) continue;
    if (a.serial < b.serial)
      overlaps_.push_back({a.serial, b.serial, a.collider, b.collider});
    else
      overlaps_.push_back({b.serial, a.serial, b.collider, a.collider});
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

namespace {

// Whether the ray meets the world-aligned bounds of the collider's box within
// maxDistance (starting inside them counts): a test without square roots.
bool rayMeetsBounds(const Collider& c, const Mat4& world, Vec3 origin, Vec3 dir, float maxDistance) {
  Vec3 center, size;
  c.localBox(center, size);
  const Vec3 mid = world.point(center);
  const float half[3] = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
  const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z}, m[3] = {mid.x, mid.y, mid.z};
  constexpr float kSkin = 1e-4f;
  float enter = 0, exit = maxDistance;
  for (int k = 0; k < 3; ++k) {
    const float reach = std::abs(world.m[k]) * half[0] + std::abs(world.m[4 + k]) * half[1] +
                        std::abs(world.m[8 + k]) * half[2] + kSkin;
    const float lo = m[k] - reach, hi = m[k] + reach;
    if (std::abs(d[k]) < 1e-8f) {
      if (o[k] < lo || o[k] > hi) return false;
      continue;
    }
    float t1 = (lo - o[k]) / d[k], t2 = (hi - o[k]) / d[k];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

}  // namespace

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
    const Mat4 world = c->object().worldMatrix();
    // Most boxes are far from the ray: their world-aligned bounds, cheap to get, rule them out.
    if (!rayMeetsBounds(*c, world, ray.origin, dir, std::min(maxDistance, best ? bestDistance : maxDistance)))
      continue;
    auto t = rayEntersBox(c->worldBox(world), ray.origin, dir, maxDistance);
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
