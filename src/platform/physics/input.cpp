/*
 * Queues pointer, touch and back key events as they are fed and turns them into state for one
 * frame. beginFrame clears the last frame's changes, then hands queued events to apply in arrival
 * order until one has to wait; that one and everything behind it stay queued. The mouse and one
 * finger share the primary pointer's flags, while touches_ keeps the fingers on their own.
 * collectPointers joins both into one list once the events are in.
 */
#include "platform/physics/input.h"

#include <algorithm>

namespace platform {

void Input::pointerDown(Vec2 px) { feed({Kind::Down, -1, px}); }
void Input::pointerMove(Vec2 px) { feed({Kind::Move, -1, px}); }
void Input::pointerUp(Vec2 px) { feed({Kind::Up, -1, px}); }
void Input::touchDown(int fingerId, Vec2 px) { feed({Kind::TouchDown, fingerId, px}); }
void Input::touchMove(int fingerId, Vec2 px) { feed({Kind::TouchMove, fingerId, px}); }
void Input::touchUp(int fingerId, Vec2 px) { feed({Kind::TouchUp, fingerId, px}); }
void Input::touchCancel(int fingerId) { feed({Kind::TouchCancel, fingerId, {}}); }
void Input::backKey() { feed({Kind::Back, -1, {}}); }

void Input::feed(const Event& e) {
  // Touches steer the pointer only through the first finger; that is known when they are applied.
  if (e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up) latest_ = e.px;
  queue_.push_back(e);
}

const Touch* Input::touch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Touch* Input::findTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const Touch* Input::pointer(int id) const {
  for (const Touch& t : pointers_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool Input::anyPointerHeld() const {
  for (const Touch& t : pointers_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return true;
  return false;
}

void Input::collectPointers() {
  pointers_.clear();  // keeps its capacity: no allocation in a steady game
  pointers_.insert(pointers_.end(), touches_.begin(), touches_.end());
  if (mouseHeld_ || mouseWentUp_) {
    // Began is tested first, so a press that also moved within its frame still reads as Began. A
    // press and a release never meet here, because apply holds the second one back a frame.
    TouchPhase phase = mouseWentDown_ ? TouchPhase::Began
                       : !mouseHeld_  ? TouchPhase::Ended
                       : mouseMoved_  ? TouchPhase::Moved
                                      : TouchPhase::Stationary;
    pointers_.push_back({kMousePointer, mouse_, phase});
  }
}

bool Input::changedThisFrame(int fingerId) const {
  return std::find(changedFingers_.begin(), changedFingers_.end(), fingerId) != changedFingers_.end();
}

void Input::primaryDown(Vec2 px) {
  held_ = true;
  wentDown_ = true;
  pointer_ = px;
}

void Input::primaryUp(Vec2 px) {
  held_ = false;
  wentUp_ = true;
  pointer_ = px;
}

void Input::beginFrame(Engine&) {
  wentDown_ = wentUp_ = false;
  mouseWentDown_ = mouseWentUp_ = mouseMoved_ = false;
  back_ = false;
  changedFingers_.clear();
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; }),
      touches_.end());
  // Must run before the events are applied, or a finger that lands this frame would lose its
  // Began.
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

  std::size_t used = 0;
  while (used < queue_.size() && apply(queue_[used])) ++used;
  queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(used));
  collectPointers();
}

bool Input::apply(const Event& e) {
  switch (e.kind) {
    case Kind::Down:
      if (held_) return true;  // a finger holds the pointer already
      if (primaryChangedThisFrame()) return false;
      if (gate_ && gate_(true, e.px)) return true;  // taken by what covers the game
      mouseHeld_ = true;
      mouseWentDown_ = true;
      mouse_ = e.px;
      primaryDown(e.px);
      return true;
    case Kind::Move:
      if (primaryFinger_ < 0) pointer_ = e.px;  // a finger, not the mouse, steers it
      if (mouseHeld_ && !(mouse_ == e.px)) mouseMoved_ = true;
      mouse_ = e.px;
      return true;
    case Kind::Up:
      if (!mouseHeld_) {
        if (gate_) gate_(false, e.px);  // the release of a press the cover took
        return true;
      }
      if (primaryChangedThisFrame()) return false;
      mouseHeld_ = false;
      mouseWentUp_ = true;
      mouse_ = e.px;
      primaryUp(e.px);
      return true;

    case Kind::TouchDown: {
      // A finger that lifted this frame is still listed as Ended; without the wait, its new press
      // would be taken below for a mere change of position and be lost.
      if (changedThisFrame(e.finger)) return false;
      // A further finger leaves the primary pointer alone, so it need not wait for that pointer's
      // changes. Fingers still resting when the first one lifts do not inherit the pointer; it
      // takes a new press.
      const bool takesPointer = !held_ && primaryFinger_ < 0;
      if (takesPointer && primaryChangedThisFrame()) return false;
      multiTouch_ = true;
      if (Touch* t = findTouch(e.finger)) {  // already down: only its position is new
        t->position = e.px;
        return true;
      }
      // A press the gate takes is not listed, so its later TouchUp finds no touch and goes to the
      // gate.
      if (gate_ && gate_(true, e.px)) return true;
      touches_.push_back({e.finger, e.px, TouchPhase::Began});
      changedFingers_.push_back(e.finger);
      if (takesPointer) {
        primaryFinger_ = e.finger;
        primaryDown(e.px);
      }
      return true;
    }
    case Kind::TouchMove: {
      Touch* t = findTouch(e.finger);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return true;
      t->position = e.px;
      // Began stays Began, so a finger that lands and moves within one frame still shows its
      // press.
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      if (e.finger == primaryFinger_) pointer_ = e.px;
      return true;
    }
    case Kind::TouchUp:
    case Kind::TouchCancel: {
      Touch* t = findTouch(e.finger);
      if (!t && gate_ && e.kind == Kind::TouchUp) gate_(false, e.px);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled) return true;
      if (changedThisFrame(e.finger)) return false;
      const bool cancelled = e.kind == Kind::TouchCancel;
      // A cancel carries no position, so the last known one stands, also for the primary release
      // below.
      if (!cancelled) t->position = e.px;
      t->phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
      changedFingers_.push_back(e.finger);
      if (e.finger == primaryFinger_) {
        primaryFinger_ = -1;
        primaryUp(t->position);
      }
      return true;
    }

    case Kind::Back:
      // Two releases queued together show in two successive frames instead of merging into one.
      if (back_) return false;
      back_ = true;
      return true;
  }
  return true;
}

}  // namespace platform
