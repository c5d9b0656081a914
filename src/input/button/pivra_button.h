#pragma once
// The sprite button every menu, tool bar and stage uses. A press grows it,
// shows its down sprite, plays a sound and sends `ActionDown` to its target;
// a release over it sends `ActionUp`, with `itemNumber` when that is not 0.
// Sliding the finger off and back on is followed frame by frame.
//
// `pressedColor` tints the picture from the frame of the press until the
// pressed sprite gives way to the rest sprite, so even the quickest tap shows
// (icon buttons have one picture for down, up and pressed). It darkens a
// little unless the scene says otherwise; white changes nothing.
//
// A button takes no second press while the last one is still shown (its
// grow, shrink and pressed wait): a double tap on "Play" or "Next" counts
// once. A keypad key or a toy that throws a toy of its own each time wants
// every tap instead: `takesEveryTap` makes a new press finish the one on show
// at once (its messages sent if it counted) and begin anew.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/media/audio_clip.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/sequence.h"

namespace platform {
class ScrollView;
class SpriteRenderer;
}  // namespace platform

class PivraButton : public platform::Component {
 public:
  using Callback = std::function<void(PivraButton&)>;

  // A list of callbacks taking the button; no game code subscribes, but
  // tools and tests may.
  class CallbackList {
   public:
    int subscribe(Callback fn);
    void unsubscribe(int token);
    bool empty() const { return entries_.empty(); }
    void raise(PivraButton& button) const;

   private:
    std::vector<std::pair<int, Callback>> entries_;
    int next_ = 1;
  };

  platform::ComponentRef<platform::Camera> viewCamera;
  std::string buttonDownSprite = "button_down";
  std::string buttonUpSprite = "button_up";
  std::string buttonPressedSprite = "button_up";
  std::int32_t itemNumber = 0;
  platform::ClipRef buttonDownSound;
  platform::ClipRef buttonUpSound;
  platform::ClipRef buttonPressedSound;
  platform::ObjectRef targetObject;
  std::string ActionDown;
  std::string ActionUp;
  CallbackList ButtonPressedEvent;
  CallbackList ButtonAutoFireEvent;
  CallbackList ButtonDownEvent;
  CallbackList ButtonUpEvent;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;
  bool takesEveryTap = false;
  platform::Color pressedColor{0.847f, 0.792f, 0.839f, 1};  // #d8cad6

  void start() override;
  void update() override;
  void enabled() override;
  void disabled() override;

  bool isHandlingPress() const { return buttonDown; }

  // While a button delivers its press or release message: where the finger
  // (or the mouse) of that press is on the screen, so that what answers
  // starts from this finger and not from another resting on the screen.
  // Empty at any other time.
  static std::optional<platform::Vec2> sendingFrom();

 private:
  platform::Sequence pressHandling(int fingerId, platform::Vec2 from);
  platform::Sequence scaleBetween(platform::Vec3 rest, float from, float to);
  platform::Sequence slideOff(platform::Vec3 rest);
  platform::Sequence slideOn(platform::Vec3 rest);
  // Notes whether the finger of the press has lifted; called every frame of
  // the press, the frames of the grow and shrink among them.
  void followFinger();
  void finishAtOnce();
  bool pointerOver(platform::Vec2 screenPx) const;
  bool scrolledAway() const;
  void showSprite(int id);
  void tint(bool pressed);
  void playSound(const platform::ClipRef& clip);
  void sendActionDown();
  void sendActionUp();

  int buttonDownSpriteId = -1;
  int buttonUpSpriteId = -1;
  int buttonPressedSpriteId = -1;
  platform::SpriteRenderer* sprite = nullptr;
  platform::ComponentRef<platform::ScrollView> scrollList_;
  bool buttonDown = false;
  // The press being handled: its finger (the mouse is -1) and where it was
  // last seen, whether it has lifted, whether it is over the button, and
  // which messages went out.
  int finger_ = platform::kMousePointer;
  platform::Vec2 fingerAt_;  // where that finger was last seen, screen pixels
  bool lifted_ = false;
  bool over_ = false;
  bool downSent_ = false;
  bool upSent_ = false;
  platform::Vec3 restScale_{1, 1, 1};  // the size before the press that is being handled
  bool tinted_ = false;
  platform::Color restColor_;  // the picture's colour before the tint
  platform::Color tintColor_;  // the colour the tint gave it
};
