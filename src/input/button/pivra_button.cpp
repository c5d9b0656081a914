#include "input/button/pivra_button.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

using namespace platform;

namespace {
// Far enough to reach anything the camera sees.
constexpr float kRayLength = 100000000.0f;

Camera* cameraAbove(SceneObject& object) {
  for (SceneObject* o = &object; o; o = o->parent())
    if (auto* c = o->findComponent<Camera>()) return c;
  return nullptr;
}

// The scroll list whose content holds this button, if any.
ScrollView* scrollListAround(Engine& engine, SceneObject& button) {
  for (ScrollView* list : engine.findComponents<ScrollView>()) {
    SceneObject* content = list->content.get();
    if (content && (content == &button || button.isDescendantOf(*content))) return list;
  }
  return nullptr;
}

// The finger of the press whose message is being delivered. A message may
// press another button in turn, so each delivery puts back what it found.
std::optional<Vec2> sendingFrom_;

class Sending {
 public:
  explicit Sending(Vec2 from) : saved_(sendingFrom_) { sendingFrom_ = from; }
  ~Sending() { sendingFrom_ = saved_; }
  Sending(const Sending&) = delete;
  Sending& operator=(const Sending&) = delete;

 private:
  std::optional<Vec2> saved_;
};
}  // namespace

std::optional<Vec2> PivraButton::sendingFrom() { return sendingFrom_; }

int PivraButton::CallbackList::subscribe(Callback fn) {
  entries_.emplace_back(next_, std::move(fn));
  return next_++;
}

void PivraButton::CallbackList::unsubscribe(int token) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == token; }),
                 entries_.end());
}

void PivraButton::CallbackList::raise(PivraButton& button) const {
  auto copy = entries_;  // a callback may unsubscribe
  for (const auto& e : copy) e.second(button);
}

void PivraButton::start() {
  if (!viewCamera) {
    Camera* camera = cameraAbove(object());
    if (!camera) camera = Camera::main2D(engine());
    if (!camera) camera = Camera::main(engine());
    viewCamera = camera;
  }
  sprite = object().findComponent<SpriteRenderer>();
  buttonDownSpriteId = sprite ? sprite->spriteIdByName(buttonDownSprite) : -1;
  buttonUpSpriteId = sprite ? sprite->spriteIdByName(buttonUpSprite) : -1;
  buttonPressedSpriteId = sprite ? sprite->spriteIdByName(buttonPressedSprite) : -1;

  if (!object().findComponent<Collider>()) {
    auto& box = object().addComponent<BoxCollider>();
    // Fitted to the picture, as thin as a card.
    Vec3 size{1, 1, 0.2f};
    if (sprite && sprite->sprite) {
      Vec2 lo = sprite->sprite->localMin(), hi = sprite->sprite->localMax();
      box.setCenter({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
      size = {hi.x - lo.x, hi.y - lo.y, 0.2f};
    }
    box.setSize(size);
  }
  if ((buttonDownSound || buttonUpSound || buttonPressedSound) && !object().findComponent<AudioSource>())
    object().addComponent<AudioSource>().playOnAwake = false;
  scrollList_ = scrollListAround(engine(), object());
}

void PivraButton::enabled() { buttonDown = false; }

// Switched off or hidden in the middle of a press: the press is over, and the
// button goes back to its rest size (else each such press would leave it a
// little bigger than the last).
void PivraButton::disabled() {
  if (!buttonDown) return;
  stopSequences();
  object().setLocalScale(restScale_);
  showSprite(buttonUpSpriteId);
  tint(false);
}

void PivraButton::update() {
  if (buttonDown && !takesEveryTap) return;
  Input* input = Input::find(engine());
  if (!input) return;
  // Every finger (and the mouse) that went down this frame, whatever else rests on the screen.
  for (const Touch& t : input->pointers()) {
    if (t.phase != TouchPhase::Began || !pointerOver(t.position)) continue;
    if (buttonDown) {
      finishAtOnce();
      if (!isActiveAndEnabled()) return;  // its message closed what it stands on
    }
    startSequence(pressHandling(t.fingerId, t.position));
    return;
  }
}

// The press on show ends here, as if its shrink and wait were over: it
// counts if it was on the button.
void PivraButton::finishAtOnce() {
  stopSequences();
  object().setLocalScale(restScale_);
  showSprite(buttonUpSpriteId);
  tint(false);
  buttonDown = false;
  if (!downSent_) sendActionDown();
  if (over_ && !upSent_) sendActionUp();
}

bool PivraButton::pointerOver(Vec2 screenPx) const {
  auto* collider = object().findComponent<Collider>();
  auto* physics = PhysicsSystem::find(engine());
  if (!collider || !physics || !viewCamera) return false;
  const Ray ray = viewCamera->screenRay(screenPx);
  // A button scrolled out of its list's window is hidden there: it takes no press.
  if (ScrollView* list = scrollList_.get(); list && !list->viewportContains(ray.origin.xy())) return false;
  return rayHitsFirst(*physics, ray, *collider, kRayLength);
}

void PivraButton::followFinger() {
  if (lifted_) return;
  Input* input = Input::find(engine());
  const Touch* t = input ? input->pointer(finger_) : nullptr;
  // Down again means a new press of the same pointer (the mouse): this one
  // lifted before it, and the new one belongs to whatever lies under it.
  if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled && t->phase != TouchPhase::Began) {
    fingerAt_ = t->position;
    return;
  }
  lifted_ = true;
  if (t && t->phase == TouchPhase::Ended) {
    fingerAt_ = t->position;
    over_ = over_ && !scrolledAway() && pointerOver(t->position);
  }
}

bool PivraButton::scrolledAway() const {
  ScrollView* list = scrollList_.get();
  return list && list->scrolling();
}

void PivraButton::showSprite(int id) {
  if (id != -1 && sprite) sprite->setSpriteById(id);
}

void PivraButton::tint(bool pressed) {
  if (!sprite || pressed == tinted_) return;
  if (pressed) {
    if (pressedColor == Color{1, 1, 1, 1}) return;
    restColor_ = sprite->color;
    tintColor_ = {restColor_.r * pressedColor.r, restColor_.g * pressedColor.g, restColor_.b * pressedColor.b,
                  restColor_.a * pressedColor.a};
    sprite->color = tintColor_;
  } else if (sprite->color == tintColor_) {
    sprite->color = restColor_;  // a colour the game set in the meantime stays
  }
  tinted_ = pressed;
}

void PivraButton::playSound(const ClipRef& clip) {
  if (!clip) return;
  object().getComponent<AudioSource>().playOneShot(clip, 1);
}

void PivraButton::sendActionDown() {
  if (!targetObject || ActionDown.empty()) return;
  const Sending sending(fingerAt_);
  engine().sendMessage(*targetObject, ActionDown);
}

void PivraButton::sendActionUp() {
  if (!targetObject || ActionUp.empty()) return;
  const Sending sending(fingerAt_);
  if (itemNumber != 0)
    engine().sendMessage(*targetObject, ActionUp, itemNumber);
  else
    engine().sendMessage(*targetObject, ActionUp);
}

Sequence PivraButton::scaleBetween(Vec3 rest, float from, float to) {
  const double begin = engine().clock().realTime;
  for (;;) {
    double k = scaleTime > 0 ? (engine().clock().realTime - begin) / scaleTime : 1.0;
    if (k >= 1) break;
    object().setLocalScale(rest * (from + (to - from) * static_cast<float>(k)));
    co_await nextFrame();
    followFinger();  // a quick tap lifts during the grow
  }
  object().setLocalScale(rest * to);
}

Sequence PivraButton::slideOff(Vec3 rest) {
  if (targetScale != 1) co_await scaleBetween(rest, targetScale, 1);
  playSound(buttonUpSound);
  showSprite(buttonUpSpriteId);
  tint(false);
  ButtonUpEvent.raise(*this);
}

Sequence PivraButton::slideOn(Vec3 rest) {
  tint(true);
  if (targetScale != 1) co_await scaleBetween(rest, 1, targetScale);
  playSound(buttonDownSound);
  showSprite(buttonDownSpriteId);
  ButtonDownEvent.raise(*this);
}

Sequence PivraButton::pressHandling(int fingerId, Vec2 from) {
  buttonDown = true;
  finger_ = fingerId;
  fingerAt_ = from;
  lifted_ = false;
  over_ = true;
  downSent_ = upSent_ = false;
  const Vec3 rest = object().localScale();
  restScale_ = rest;
  tint(true);
  if (targetScale != 1) co_await scaleBetween(rest, 1, targetScale);
  playSound(buttonDownSound);
  showSprite(buttonDownSpriteId);
  downSent_ = true;
  sendActionDown();
  ButtonDownEvent.raise(*this);
  // Its message may have switched it off or hidden it, which ended the press
  // and put it back to rest: nothing of the press may follow.
  if (!isActiveAndEnabled()) co_return;

  // Whether the button shows the press; over_ is where the finger is.
  bool shown = true;
  for (;;) {
    if (!lifted_) {
      co_await nextFrame();
      followFinger();
    }
    if (lifted_) break;
    // Dragging the list this button sits in is a scroll: the press lets go.
    over_ = !scrolledAway() && pointerOver(Input::find(engine())->pointer(finger_)->position);
    if (shown && !over_) {
      co_await slideOff(rest);
      shown = false;
    } else if (!shown && over_) {
      co_await slideOn(rest);
      shown = true;
    }
    if (shown) ButtonAutoFireEvent.raise(*this);
  }

  if (over_) {
    if (targetScale != 1) co_await scaleBetween(rest, targetScale, 1);
    playSound(buttonPressedSound);
    showSprite(buttonPressedSpriteId);
    upSent_ = true;
    sendActionUp();
    if (!ButtonUpEvent.empty()) ButtonUpEvent.raise(*this);
    if (!ButtonPressedEvent.empty()) ButtonPressedEvent.raise(*this);
    if (object().activeInHierarchy()) co_await waitReal(pressedWaitTime);
    showSprite(buttonUpSpriteId);
    tint(false);
  } else if (shown) {
    co_await slideOff(rest);  // lifted off the button before the grow was over
  }
  buttonDown = false;
}
