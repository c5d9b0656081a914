#include "stages/kit/not_yet.h"

#include <cmath>

#include "input/button/pivra_button.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/pointer_events.h"
#include "stages/kit/touch_answer.h"

namespace kit {

namespace {
constexpr double kShakeSeconds = 0.45;
constexpr float kSwings = 3;  // to and fro, dying away
constexpr float kPi = 3.14159265f;

// An angle's difference, the short way round.
float angleGap(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

platform::SceneObject& NotYet::shaken() const {
  platform::SceneObject* t = thing.get();
  return t ? *t : object();
}

bool NotYet::asleep() const {
  if (const platform::SceneObject* t = thing.get()) {
    if (const platform::SceneObject* h = home.get(); h && t->parent() != h) return false;
    const auto* box = t->findComponent<platform::BoxCollider>();
    return !(box && box->isEnabled());
  }
  const auto* button = object().findComponent<PivraButton>();
  if (button && button->isEnabled()) return false;
  const auto* answer = object().findComponent<TouchAnswer>();
  return !(answer && answer->isEnabled());
}

void NotYet::start() { followThing(); }

// A stand-in takes presses only while the thing it stands for is asleep.
void NotYet::followThing() {
  if (!thing.get()) return;
  auto* box = object().findComponent<platform::Collider>();
  const bool on = asleep();
  if (box && box->isEnabled() != on) box->setEnabled(on);
}

void NotYet::pointerDown() {
  if (!asleep()) return;
  // Answered: a finger left resting on a sleeping thing holds nothing.
  if (auto* pointers = platform::PointerEvents::find(engine())) pointers->letGo(object());
  const double now = engine().clock().time;
  if (shaking_ && now < startedAt_ + kShakeSeconds) return;
  startedAt_ = now;
  if (wobble != 0 && !shaking_) {
    shaking_ = true;
    shown_ = 0;
    drawnZ_ = shaken().localEulerAngles().z;
  }
  if (!sound) return;
  auto* voice = object().findComponent<platform::AudioSource>();
  if (!voice) {
    voice = &object().addComponent<platform::AudioSource>();
    voice->playOnAwake = false;
  }
  voice->playOneShot(sound, volume);
}

void NotYet::update() {
  followThing();
  if (!shaking_) return;
  const float t = static_cast<float>((engine().clock().time - startedAt_) / kShakeSeconds);
  const float offset = t >= 1 ? 0 : wobble * std::sin(2 * kPi * kSwings * t) * (1 - t);
  turnBy(offset);
  if (t >= 1) shaking_ = false;
}

// Something else (a tween) may have turned the thing since the last frame:
// then its new angle is the one to shake about, with nothing to take back.
void NotYet::turnBy(float offset) {
  platform::SceneObject& o = shaken();
  platform::Vec3 euler = o.localEulerAngles();
  const bool untouched = std::abs(angleGap(euler.z, drawnZ_)) < 1e-3f;
  const float base = untouched ? euler.z - shown_ : euler.z;
  euler.z = base + offset;
  o.setLocalEulerAngles(euler);
  shown_ = offset;
  drawnZ_ = o.localEulerAngles().z;
}

}  // namespace kit
