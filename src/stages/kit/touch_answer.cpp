#include "stages/kit/touch_answer.h"

#include "platform/media/audio_source.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

namespace kit {

void TouchAnswer::start() {
  if (sound && !object().findComponent<platform::AudioSource>())
    object().addComponent<platform::AudioSource>().playOnAwake = false;
}

void TouchAnswer::pointerDown() {
  if (squash > 0) {
    const platform::Vec3 s = object().localScale();
    platform::tween::punchScale(object(), {s.x * squash, s.y * squash, 0}, 0.3f, 6, 0.5f);
  }
  if (sound) object().getComponent<platform::AudioSource>().playOneShot(sound, volume);
}

}  // namespace kit
