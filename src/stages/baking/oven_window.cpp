#include "stages/baking/oven_window.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/pointer_events.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/kit/friend_call.h"

using namespace platform;

namespace {
constexpr Vec3 kBatterLow{0.92f, 0.2f, 1};  // how the dome starts: flat in the tin
constexpr float kGlowUpSeconds = 0.15f;     // from clear to full
constexpr float kGlowDownSeconds = 0.5f;
}  // namespace

void OvenWindow::start() { setTaking(false); }

void OvenWindow::setTaking(bool on) {
  if (auto* box = object().findComponent<BoxCollider>()) box->setEnabled(on);
}

void OvenWindow::bake(float seconds) {
  setTaking(true);
  SceneObject& dome = *rising;
  dome.setActive(true);
  dome.setLocalScale(kBatterLow);
  tween::scale(dome, {1, 1, 1}, seconds).ease(Ease::InOutSine);
}

void OvenWindow::baked() {
  setTaking(false);
  lampUpUntil_ = -1;
  rising->setActive(false);
}

void OvenWindow::pointerDown() {
  if (auto* pointers = PointerEvents::find(engine())) pointers->letGo(object());
  if (click) object().getComponent<AudioSource>().playOneShot(click);
  kit::tellFriend(engine(), kit::reaction::kWatch);
  lampUpUntil_ = engine().clock().time + peekSeconds;
}

// The lamp comes up fast and dies down softly, frame by frame, so taps in
// quick succession only keep it up.
void OvenWindow::update() {
  SpriteRenderer* lamp = glow ? glow->findComponent<SpriteRenderer>() : nullptr;
  if (!lamp) return;
  const bool up = engine().clock().time < lampUpUntil_;
  const float step =
      static_cast<float>(engine().clock().deltaTime) * glowAlpha / (up ? kGlowUpSeconds : kGlowDownSeconds);
  float& a = lamp->color.a;
  a = up ? std::min(glowAlpha, a + step) : std::max(0.0f, a - step);
}
