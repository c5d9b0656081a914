/*
 * Frees the finger from the touched prop, then moves the one effect object to the spot and plays
 * it there.
 */
#include "stages/kit/touch_burst.h"

#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/pointer_events.h"
#include "stages/kit/friend_call.h"

namespace kit {

void burstAt(platform::SceneObject& touched, platform::SceneObject& effect, platform::Vec3 at,
             std::string_view reaction) {
  platform::Engine& e = touched.engine();
  // Comes first: while the pointer still holds the prop, StageHint keeps its hand away.
  if (auto* pointers = platform::PointerEvents::find(e)) pointers->letGo(touched);
  effect.setPosition({at.x, at.y, effect.position().z});
  effect.getComponent<platform::ParticleSystem>().play();
  effect.getComponent<platform::AudioSource>().play();
  if (!reaction.empty()) tellFriend(e, reaction);
}

}  // namespace kit
