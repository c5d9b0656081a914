#include "stages/kit/stage_hint.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/physics/pointer_events.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/grown_up_gate.h"
#include "shell/pause_menu_new.h"
#include "shell/paused_menu.h"

using namespace platform;

namespace kit {

namespace {

constexpr int kPasses = 2;  // taps or carries in one nudge
constexpr float kAppear = 0.25f;
constexpr float kGrowth = 1.12f;      // the appearing hand overshoots its size by a tenth
constexpr float kEdgeMargin = 0.1f;   // kept free between the hand and the screen's edge
constexpr float kTargetInset = 0.4f;  // how far in a thing must be before the hand points at it
// The hand's turns, the likeliest first: hanging below the fingertip, then
// leaning, then from either side, then from above.
constexpr float kTurns[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};

// Only a finger that holds something keeps the hand away: a palm or a wrist
// resting on the screen holds nothing, and the child behind it may be the
// one who needs the nudge most.
bool thingInHand(Engine& engine) {
  const PointerEvents* pointers = PointerEvents::find(engine);
  return pointers && pointers->holding();
}

bool pressedThisFrame(Engine& engine) {
  const Input* input = Input::find(engine);
  if (!input) return false;
  if (input->pointerWentDown()) return true;
  for (const Touch& t : input->touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

StageHint* sceneHint(Engine& engine) { return engine.findComponent<StageHint>(); }

}  // namespace

void StageHint::point(Engine& engine, SceneObject& target) {
  if (StageHint* h = sceneHint(engine)) h->aim(target, std::nullopt, false);
}
void StageHint::point(Engine& engine, SceneObject& target, Vec3 goal) {
  if (StageHint* h = sceneHint(engine)) h->aim(target, goal, false);
}
void StageHint::pointNow(Engine& engine, SceneObject& target) {
  if (StageHint* h = sceneHint(engine)) h->aim(target, std::nullopt, true);
}
void StageHint::pointNow(Engine& engine, SceneObject& target, Vec3 goal) {
  if (StageHint* h = sceneHint(engine)) h->aim(target, goal, true);
}
void StageHint::clear(Engine& engine) {
  if (StageHint* h = sceneHint(engine)) {
    h->stopNudge();
    h->target_ = {};
  }
}

void StageHint::start() {
  // Found once, hidden ones too: the pause panel waits inactive until it is opened.
  engine().forEachObject([this](SceneObject& o) {
    if (auto* menu = o.findComponent<Paused_Menu>(); menu && !pausePanel_) pausePanel_ = menu;
    if (auto* fan = o.findComponent<Pause_Menu_New>(); fan && !pauseFan_) pauseFan_ = fan;
    if (auto* gate = o.findComponent<GrownUpGate>(); gate && !gate_) gate_ = gate;
  });
  if (SceneObject* h = hand.get()) h->setActive(false);
}

void StageHint::aim(SceneObject& target, std::optional<Vec3> goal, bool now) {
  stopNudge();
  target_ = &target;
  goal_ = goal;
  const bool first = !pointedBefore_;
  pointedBefore_ = true;
  // With idleSeconds at 6 and the clock at 20, a later point call is due at 26, but pointNow or
  // the scene's first call is due at 20. Clearing the hint leaves pointedBefore_ set, so the next
  // point call still waits.
  dueAt_ = engine().clock().time + ((now || first) ? 0.0 : idleSeconds);
}

// A menu, the grown-up gate or an ad covers the stage: a hand pointing
// through it at the stage behind would only confuse.
bool StageHint::stageCovered() const {
  const Paused_Menu* menu = pausePanel_.get();
  if (menu && menu->object().activeInHierarchy()) return true;
  const Pause_Menu_New* fan = pauseFan_.get();
  if (fan && fan->isOpen()) return true;
  const GrownUpGate* gate = gate_.get();
  if (gate && gate->isOpen()) return true;
  AdNetworks* ads = engine().system<AdNetworks>();
  return ads && ads->overlay().visible();
}

// What the window shows, in world x and y, less `inset` all round; none without a camera.
std::optional<StageHint::Area> StageHint::screenArea(float inset) const {
  const Camera* camera = Camera::main(engine());
  if (!camera) return std::nullopt;
  const Vec2 half = camera->visibleHalfExtents();
  const Vec3 eye = camera->object().position();
  return Area{eye.x - half.x + inset, eye.y - half.y + inset, eye.x + half.x - inset, eye.y + half.y - inset};
}

// A thing still on its way in from beyond the edge is pointed at once it is in.
bool StageHint::onScreen(Vec3 point) const {
  const std::optional<Area> a = screenArea(kTargetInset);
  return !a || (point.x >= a->minX && point.x <= a->maxX && point.y >= a->minY && point.y <= a->maxY);
}

// Tried at its biggest, as it appears; the first turn that fits wins, or else
// the one that reaches least far past the edges.
void StageHint::turnToFit(SceneObject& h, std::initializer_list<Vec3> points) {
  const Vec3 rest = h.localScale();
  const Vec3 restAt = h.position();
  const auto* picture = h.findComponent<SpriteRenderer>();
  const std::optional<Area> area = screenArea(kEdgeMargin);
  if (!picture || !area) return;
  const float minX = area->minX, maxX = area->maxX, minY = area->minY, maxY = area->maxY;
  h.setLocalScale(rest * kGrowth);
  float best = kTurns[0], leastOver = std::numeric_limits<float>::max();
  for (float turn : kTurns) {
    h.setEulerAngles({0, 0, turn});
    float over = 0;
    for (const Vec3& p : points) {
      h.setPosition({p.x, p.y, restAt.z});
      const SpriteBounds b = picture->worldBounds();
      over += std::max(0.0f, minX - b.min.x) + std::max(0.0f, b.max.x - maxX) + std::max(0.0f, minY - b.min.y) +
              std::max(0.0f, b.max.y - maxY);
    }
    if (over < leastOver - 1e-5f) {
      leastOver = over;
      best = turn;
    }
    if (over <= 0) break;
  }
  h.setEulerAngles({0, 0, best});
  h.setLocalScale(rest);
  h.setPosition(restAt);
}

void StageHint::stopNudge() {
  if (showing_) stopSequences();
  showing_ = false;
  // A stopped sequence never reaches its own closing lines, so the hand has to be hidden here.
  if (SceneObject* h = hand.get()) h->setActive(false);
}

void StageHint::disabled() { stopNudge(); }

void StageHint::update() {
  const double now = engine().clock().time;
  if (!target_) {
    if (showing_) stopNudge();
    return;
  }
  if (stageCovered()) {
    if (showing_) stopNudge();
    dueAt_ = std::max(dueAt_, now + idleSeconds);
    return;
  }
  if (showing_) {
    if (pressedThisFrame(engine())) {
      stopNudge();
      dueAt_ = now + idleSeconds;
    } else if (SceneObject* h = hand.get(); h && !goal_) {
      // A tap's hand keeps its fingertip on a thing that is still sliding into place.
      const Vec3 at = target_->position();
      h->setPosition({at.x, at.y, h->position().z});
    }
    return;
  }
  if (now + 1e-6 < dueAt_ || thingInHand(engine()) || !hand || !onScreen(target_->position())) return;
  showing_ = true;
  startSequence(nudge());
}

Sequence StageHint::nudge() {
  SceneObject& h = *hand;
  SceneObject& target = *target_;
  const Vec3 rest = h.localScale();
  h.setActive(true);
  if (goal_)
    co_await dragNudge(h, target.position(), *goal_);
  else
    co_await tapNudge(h, target);
  h.setActive(false);
  h.setLocalScale(rest);
  showing_ = false;
  dueAt_ = engine().clock().time + idleSeconds;
}

Sequence StageHint::tapNudge(SceneObject& h, SceneObject& target) {
  const Vec3 rest = h.localScale();
  Vec3 at = target.position();
  turnToFit(h, {at});
  h.setPosition({at.x, at.y, h.position().z});
  h.setLocalScale(rest * 0.2f);
  co_await tween::scale(h, rest, kAppear).ease(Ease::OutBack).finished();
  for (int pass = 0; pass < kPasses; ++pass) {
    co_await tween::scale(h, rest * 0.82f, 0.18f).ease(Ease::InOutSine).finished();
    if (target_.get() == &target) tween::punchScale(target, {0.12f, 0.12f, 0}, 0.5f, 6, 0.6f);
    co_await tween::scale(h, rest, 0.18f).ease(Ease::InOutSine).finished();
    co_await wait(0.35);
  }
  co_await tween::scale(h, rest * 0.2f, kAppear).ease(Ease::InBack).finished();
}

Sequence StageHint::dragNudge(SceneObject& h, Vec3 from, Vec3 to) {
  const Vec3 rest = h.localScale();
  const float z = h.position().z;
  turnToFit(h, {from, to});  // the carry goes straight, so the hand fits all along
  for (int pass = 0; pass < kPasses; ++pass) {
    h.setPosition({from.x, from.y, z});
    h.setLocalScale(rest * 0.2f);
    co_await tween::scale(h, rest, kAppear).ease(Ease::OutBack).finished();
    co_await tween::scale(h, rest * 0.85f, 0.15f).finished();
    co_await tween::move(h, {to.x, to.y, z}, 1.1f).ease(Ease::InOutSine).finished();
    co_await tween::scale(h, rest, 0.15f).finished();
    co_await tween::scale(h, rest * 0.2f, kAppear).ease(Ease::InBack).finished();
    co_await wait(0.2);
  }
}

}  // namespace kit
