/*
 * Makes two component classes reachable by name and puts the animation system into an engine. The
 * first function chains one registry entry per class, tying text names to members. The second adds
 * the system and offers it to the renderer as a source of things to draw.
 */
#include "platform/animation/animation_player.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/register_platform.h"
#include "platform/sprites/render_list.h"

namespace platform {

void registerAnimationComponents(ComponentRegistry& registry) {
  // A property goes through a getter and a setter, a field straight to the data member. A rule
  // about a value, such as a limit on speed, can therefore act on writes by name only where a
  // setter is registered.
  registry.add<AnimationPlayer>("AnimationPlayer")
      .property("clips", &AnimationPlayer::clips, &AnimationPlayer::setClips)
      .property("defaultClip", &AnimationPlayer::defaultClip, &AnimationPlayer::setDefaultClip)
      .field("playOnStart", &AnimationPlayer::playOnStart)
      .property("speed", &AnimationPlayer::speed, &AnimationPlayer::setSpeed)
      .operation("Play", &AnimationPlayer::Play)
      .operation("PlayClip", &AnimationPlayer::PlayClip)
      .operation("Stop", &AnimationPlayer::Stop);

  // The texts are what callers match: Component::invoke() with "Clear" is looked up under the name
  // given here. Changing a text still compiles but cuts off those who use the old one.
  registry.add<ParticleSystem>("ParticleSystem")
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("looping", &ParticleSystem::looping)
      .property("duration", &ParticleSystem::duration, &ParticleSystem::setDuration)
      .property("rate", &ParticleSystem::rate, &ParticleSystem::setRate)
      .field("bursts", &ParticleSystem::bursts)
      .property("lifetime", &ParticleSystem::lifetime, &ParticleSystem::setLifetime)
      .field("speed", &ParticleSystem::speed)
      .field("direction", &ParticleSystem::direction)
      .field("spread", &ParticleSystem::spread)
      .field("gravity", &ParticleSystem::gravity)
      .property("startSize", &ParticleSystem::startSize, &ParticleSystem::setStartSize)
      .property("endSize", &ParticleSystem::endSize, &ParticleSystem::setEndSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("rotationSpeed", &ParticleSystem::rotationSpeed)
      .field("sprite", &ParticleSystem::sprite)
      .property("maxParticles", &ParticleSystem::maxParticles, &ParticleSystem::setMaxParticles)
      .field("sortingOrder", &ParticleSystem::sortingOrder)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("emitterShape", &ParticleSystem::emitterShape)
      .field("emitterSize", &ParticleSystem::emitterSize)
      .operation("Play", &ParticleSystem::Play)
      .operation("Stop", &ParticleSystem::Stop)
      .operation("Clear", &ParticleSystem::Clear);
}

// The renderer is looked up once, during this call, so it has to be in the engine already. Without
// one the system is still added, but it is not handed to a renderer here.
void installAnimationSystems(Engine& engine) {
  auto& animation = engine.addSystem<AnimationSystem>();
  // Particles are drawn with the sprites when the sprite systems are installed.
  if (auto* render = engine.system<RenderSystem>()) render->addSource(animation);
}

}  // namespace platform
