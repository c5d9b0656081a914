/*
 * Keeps two lists of raw pointers, animation players and particle systems, steps both once per
 * frame, and turns live particles into render items. A removal that arrives while advance is
 * running only nulls its slot, and the gaps are closed after both loops. Drawing changes no
 * particle: it reads the state the last step left and places each sprite with matrices.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"

namespace platform {

namespace {

template <class T>
void join(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void leave(std::vector<T*>& list, T& item, bool advancing) {
  // Erasing mid-loop would shift the later slots. With A, B, C in the list and B's event removing
  // A, C would slide to index 1 and the loop, going on to 2, would skip it.
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  if (advancing)
    *it = nullptr;
  else
    list.erase(it);
}

template <class T>
void closeGaps(std::vector<T*>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

void AnimationSystem::add(AnimationPlayer& player) { join(players_, player); }

void AnimationSystem::add(ParticleSystem& particles) { join(particles_, particles); }

void AnimationSystem::componentRemoved(Component& component) {
  if (auto* p = dynamic_cast<AnimationPlayer*>(&component)) leave(players_, *p, advancing_);
  if (auto* p = dynamic_cast<ParticleSystem*>(&component)) leave(particles_, *p, advancing_);
}

void AnimationSystem::advance(Engine& engine) {
  float dt = engine.clock().deltaTime;
  advancing_ = true;
  // Index loops: an animation event may add players or remove them.
  for (std::size_t i = 0; i < players_.size(); ++i) {
    // The pointer is copied out because an add during the callback may reallocate the vector. The
    // size is read again each turn, so a newcomer is reached in this same pass.
    AnimationPlayer* p = players_[i];
    if (p && p->isAdvancing()) engine.guard(*p, "animation", [&] { p->advance(dt); });
  }
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    ParticleSystem* p = particles_[i];
    if (p && p->isPlaying() && p->isActiveAndEnabled()) engine.guard(*p, "particles", [&] { p->advance(dt); });
  }
  advancing_ = false;
  closeGaps(players_);
  closeGaps(particles_);
}

void AnimationSystem::collectRenderItems(RenderCollector& out) {
  forEachVisibleParticleSystem([&out](const ParticleSystem& system) {
    RenderItem placed;
    if (!out.place(system.object(), placed)) return;
    Vec2 shape{1, 1};
    if (const Sprite* sprite = system.sprite.get()) {
      Vec2 size = sprite->worldSize();
      float longer = std::max(size.x, size.y);
      // Scales the longer side to 1: a 2 by 1 sprite gives {1, 0.5}. A size of zero keeps the
      // square and avoids dividing by zero.
      if (longer > 0) shape = {size.x / longer, size.y / longer};
    }
    // The unit square's centre onto the particle.
    const Mat4 centred = Mat4::trs({-0.5f, -0.5f, 0}, Quat{}, Vec3::one());
    const Mat4 toWorld = system.simulationToWorld();
    for (const Particle& p : system.particles()) {
      RenderItem& item = out.add();
      item.kind = RenderKind::Particle;
      item.sprite = system.sprite.get();
      float size = system.sizeOf(p);
      item.world = toWorld *
                   Mat4::trs(p.position, Quat::axisAngle({0, 0, 1}, p.rotation), {size * shape.x, size * shape.y, 1}) *
                   centred;
      item.color = system.colorOf(p);
      item.sortingOrder = system.sortingOrder;
      item.hierarchyOrder = placed.hierarchyOrder;
      item.clip = placed.clip;
      item.object = &system.object();
      item.source = &system;
    }
  });
}

}  // namespace platform
