#include "stages/kit/touch_answer.h"

#include "platform/media/audio_source.h"
#include "platform/object.h"
#include "platform/physics/pointer_events.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kit {

namespace {
// The object's own audio source; one is added for a thing that has none
// (also when it is pressed in the scene's very first frame, before start).
platform::AudioSource& voiceOf(platform::SceneObject& o) {
  if (auto* source = o.findComponent<platform::AudioSource>()) return *source;
  auto& source = o.addComponent<platform::AudioSource>();
  source.playOnAwake = false;
  return source;
}
}  // namespace

void TouchAnswer::start() {
  if (sound) voiceOf(object());
}

void TouchAnswer::pointerDown() {
  if (squash > 0) {
    // A tap on a thing still squashing starts again from its size at rest:
    // punched from the squashed size, taps doubled would leave it bigger.
    if (squashing_.active()) {
      squashing_.kill();
      object().setLocalScale(rest_);
    }
    rest_ = object().localScale();
    squashing_ = platform::tween::punchScale(object(), {rest_.x * squash, rest_.y * squash, 0}, 0.3f, 6, 0.5f);
  }
  if (sound) voiceOf(object()).playOneShot(sound, volume);
  if (auto* picture = object().findComponent<platform::SpriteRenderer>(); picture && lift != 0 && !lifted_) {
    picture->sortingOrder += lift;
    lifted_ = true;
  }
}

void TouchAnswer::pointerUp() { settle(); }

void TouchAnswer::update() {
  // A stage may take the thing out of the child's hands, with no release.
  if (!lifted_) return;
  const auto* events = platform::PointerEvents::find(engine());
  if (!events || events->pressedObject() != &object()) settle();
}

void TouchAnswer::settle() {
  if (!lifted_) return;
  lifted_ = false;
  if (auto* picture = object().findComponent<platform::SpriteRenderer>()) picture->sortingOrder -= lift;
}

}  // namespace kit
