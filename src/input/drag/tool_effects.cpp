/*
 * Plays or stops an object's particles and sound together, so the object passed in is expected to
 * carry both components, not just one.
 */
#include "input/drag/tool_effects.h"

#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"

namespace tool_effects {

void start(platform::SceneObject& effect) {
  effect.getComponent<platform::ParticleSystem>().play();
  effect.getComponent<platform::AudioSource>().play();
}

void stop(platform::SceneObject& effect) {
  effect.getComponent<platform::ParticleSystem>().stop();
  effect.getComponent<platform::AudioSource>().stop();
}

}  // namespace tool_effects
