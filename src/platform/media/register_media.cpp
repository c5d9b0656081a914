/*
 * Makes the media part known to the engine: one function registers the AudioSource component by
 * name, the other adds the sound, application and ad systems.
 */
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/media/application.h"
#include "platform/media/audio.h"
#include "platform/register_platform.h"

namespace platform {

void registerMediaComponents(ComponentRegistry& registry) {
  // Engine::instantiate copies a component through its registered fields, so a member without a
  // field here is not carried over.
  registry.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .operation("Play", &AudioSource::play)
      .operation("Stop", &AudioSource::stop)
      .operation("Pause", &AudioSource::pause)
      .operation("UnPause", &AudioSource::unPause);
}

void installMediaSystems(Engine& engine) {
  engine.addSystem<AudioLibrary>(engine);
  engine.addSystem<AudioSystem>(engine);
  engine.addSystem<Application>(engine);
  engine.addSystem<AdNetworks>(engine);
}

}  // namespace platform
