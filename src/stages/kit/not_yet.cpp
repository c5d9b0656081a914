#include "stages/kit/not_yet.h"

#include "input/pivra_button.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

namespace kit {

namespace {
constexpr float kWobbleSeconds = 0.4f;
}  // namespace

bool NotYet::asleep() const {
  const auto* button = object().findComponent<PivraButton>();
  return !button || !button->isEnabled();
}

void NotYet::pointerDown() {
  if (!asleep()) return;
  const double now = engine().clock().time;
  if (now < quietUntil_) return;
  quietUntil_ = now + kWobbleSeconds;
  if (wobble != 0) platform::tween::punchRotation(object(), {0, 0, wobble}, kWobbleSeconds, 6, 0.5f);
  if (!sound) return;
  auto* voice = object().findComponent<platform::AudioSource>();
  if (!voice) {
    voice = &object().addComponent<platform::AudioSource>();
    voice->playOnAwake = false;
  }
  voice->playOneShot(sound, volume);
}

}  // namespace kit
