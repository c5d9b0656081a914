#pragma once
// Pointer, touches and the back key, as the game reads them each frame.
//
// Front ends (the window, the runner's script, tests) feed events at any
// time; they are applied in order at the next beginFrame. A press and a
// release that arrive within one frame are never lost: the press shows in
// one frame (wentDown) and the release in the next (wentUp). The same holds
// for a finger that touches and lifts between two frames.
//
// The primary pointer is the mouse, or the first finger down while nothing
// else holds the pointer. A front end that feeds touches should not also
// feed mouse events made up from those touches.

#include <vector>

#include "platform/engine.h"
#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels
  TouchPhase phase = TouchPhase::Began;
};

// The mouse, among the fingers, in Input::pointers().
constexpr int kMousePointer = -1;

class Input : public EngineSystem {
 public:
  static Input* find(Engine& engine) { return engine.system<Input>(); }

  // ---- feeding (screen pixels, origin top-left, y down)
  void pointerDown(Vec2 px);
  void pointerMove(Vec2 px);
  void pointerUp(Vec2 px);
  void touchDown(int fingerId, Vec2 px);
  void touchMove(int fingerId, Vec2 px);
  void touchUp(int fingerId, Vec2 px);
  void touchCancel(int fingerId);
  void backKey();  // the back key (Escape on a desktop) was released
  // Something drawn over the game (an advertisement) may take presses:
  // the gate is asked for each new press (down true) and for the release of a
  // press it took (down false); a press it takes never reaches the game.
  using Gate = std::function<bool(bool down, Vec2 px)>;
  void setGate(Gate gate) { gate_ = std::move(gate); }
  // The device delivers touches; also set by the first touch event.
  void setMultiTouch(bool on) { multiTouch_ = on; }

  // ---- reading, for the current frame
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentDown() const { return wentDown_; }
  bool pointerWentUp() const { return wentUp_; }
  // Every finger on the screen this frame, and those that lifted or were cancelled in it.
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* touch(int fingerId) const;
  bool isMultiTouch() const { return multiTouch_; }
  // Every pointer of this frame, each finger and the mouse alike (the mouse
  // as kMousePointer while its button is down or was released this frame),
  // with the phase it is in. What presses objects and buttons reads this, so
  // a finger resting somewhere never stands in the way of another.
  const std::vector<Touch>& pointers() const { return pointers_; }
  const Touch* pointer(int id) const;
  // Some finger or the mouse button is down.
  bool anyPointerHeld() const;
  bool backKeyReleased() const { return back_; }

  // The system's pointer cursor (the drag components hide and show it).
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  // Events waiting for the next frame.
  std::size_t pendingEvents() const { return queue_.size(); }
  // Where the last pointer event fed (applied or still waiting) put the primary pointer.
  Vec2 latestPointer() const { return latest_; }

  void beginFrame(Engine& engine) override;

 private:
  enum class Kind { Down, Move, Up, TouchDown, TouchMove, TouchUp, TouchCancel, Back };
  struct Event {
    Kind kind;
    int finger;
    Vec2 px;
  };
  void feed(const Event& e);
  // Applies one event; false when it must wait for the next frame.
  bool apply(const Event& e);
  Touch* findTouch(int fingerId);
  bool changedThisFrame(int fingerId) const;
  bool primaryChangedThisFrame() const { return wentDown_ || wentUp_; }
  void primaryDown(Vec2 px);
  void primaryUp(Vec2 px);
  void collectPointers();

  std::vector<Event> queue_;  // in arrival order
  Vec2 pointer_;
  Vec2 latest_;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool mouseHeld_ = false;
  int primaryFinger_ = -1;  // the finger that drives the primary pointer, -1 none
  std::vector<Touch> touches_;
  std::vector<Touch> pointers_;  // touches_ and the mouse; rebuilt each frame
  bool mouseWentDown_ = false;
  bool mouseWentUp_ = false;
  bool mouseMoved_ = false;
  Vec2 mouse_;
  std::vector<int> changedFingers_;  // fingers that began, ended or were cancelled this frame
  bool multiTouch_ = false;
  bool back_ = false;
  bool cursorVisible_ = true;
  Gate gate_;
};

}  // namespace platform
