#pragma once
// Advances the animation players and particle systems of the scene, once per
// frame in the engine's tweens-and-animation step: players first, so a
// particle system that an animation event starts emits in the same frame.
//
// Players and systems join when they first become active (their created()
// hook) and leave when they are removed; the ones switched off or on an
// inactive object are skipped, which is what pauses them.
//
// It is also the render list's source of particles: each live particle is one
// RenderKind::Particle item at its system's sorting order, a square of its
// size (a sprite keeps its proportions, its longer side that size), centred
// on the particle and turned by its rotation.

#include <vector>

#include "platform/engine.h"
#include "platform/sprites/render_list.h"

namespace platform {

class AnimationPlayer;
class ParticleSystem;

class AnimationSystem : public EngineSystem, public RenderSource {
 public:
  // The system of an engine; nullptr when animation was not installed.
  static AnimationSystem* of(Engine& engine) { return engine.system<AnimationSystem>(); }

  void add(AnimationPlayer& player);
  void add(ParticleSystem& particles);

  // Particle systems enabled on active objects that have live particles, in
  // the order they joined. The render list draws these.
  template <class F>
  void forEachVisibleParticleSystem(F&& visit) const;

  void advance(Engine& engine) override;
  void componentRemoved(Component& component) override;
  void collectRenderItems(RenderCollector& out) override;

 private:
  std::vector<AnimationPlayer*> players_;
  std::vector<ParticleSystem*> particles_;
  bool advancing_ = false;  // removals during advance leave a gap, closed afterwards
};

}  // namespace platform

#include "platform/animation/particle_system.h"

namespace platform {

template <class F>
void AnimationSystem::forEachVisibleParticleSystem(F&& visit) const {
  for (ParticleSystem* p : particles_)
    if (p && p->liveCount() > 0 && p->isActiveAndEnabled()) visit(static_cast<const ParticleSystem&>(*p));
}

}  // namespace platform
