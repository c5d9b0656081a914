#pragma once
// The dressing itself. An item tapped in a panel is copied under the finger
// and hops onto its slot on the character ("Glasses", "Bow", "Cap", or the
// shirt pattern "GM3"); its landing dresses the slot with a hit and a cheer.
// Once glasses, bow and cap have each landed, a burst plays and "Next"
// slides in. A glasses throw after that grows the party popper "Button",
// whose press calls `crea`.
//
// A choice is thrown by the press step that ends each item operation (and
// runs when the character itself is pressed). With the pointer outside the
// (-12, 12) square the choice waits for the next press step inside it;
// waiting choices of several kinds go together, glasses, bow, cap, pattern.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/template.h"
#include "platform/tween/ease.h"

class ToppingScript : public platform::Component {
 public:
  // Item templates by button number (element 0 is a spare copy of element 1).
  // Each has a sprite renderer whose picture is what its slot shows.
  std::vector<platform::Template> topping1;  // glasses
  std::vector<platform::Template> topping2;  // bows
  std::vector<platform::Template> topping3;  // caps
  std::vector<platform::Template> topping4;  // shirt patterns

  void Glasses(int select);
  void Bow(int select);
  void Cap(int select);
  void PatternToping(int select);

  // Landings, run as each copy's hop completes; each reads the slot's
  // current choice, not the one at the throw.
  void Del();   // glasses
  void Del1();  // bow
  void Del2();  // cap
  void Del3();  // shirt pattern: dresses "GM3" and leaves the cap alone

  // The party popper: confetti and its bang.
  void crea();

  void start() override;
  void pointerDown() override;

  // Raised at the end of every press step. The move and release
  // notifications exist for listeners but are never raised.
  int subscribeActionDown(std::function<void()> listener) { return actionDown_.subscribe(std::move(listener)); }
  void unsubscribeActionDown(int token) { actionDown_.unsubscribe(token); }
  int subscribeActionMove(std::function<void()> listener) { return actionMove_.subscribe(std::move(listener)); }
  void unsubscribeActionMove(int token) { actionMove_.unsubscribe(token); }
  int subscribeActionUp(std::function<void()> listener) { return actionUp_.subscribe(std::move(listener)); }
  void unsubscribeActionUp(int token) { actionUp_.unsubscribe(token); }

  // Whether glasses (0), a bow (1) or a cap (2) has landed at least once.
  bool dressed(int slot) const;

 private:
  class Notification {
   public:
    int subscribe(std::function<void()> listener);
    void unsubscribe(int token);
    void raise() const;

   private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int next_ = 1;
  };

  void pressStep();
  // The world point of the finger whose press runs the press step.
  platform::Vec3 pressPoint() const;
  platform::SceneObject& throwCopy(const platform::Template& item, const char* slot, platform::Ease hop,
                                   void (ToppingScript::*landing)());
  void finishingCheck();

  bool top1 = false;
  std::int32_t topint = 0;
  bool top2 = false;
  std::int32_t topint1 = 0;
  bool top3 = false;
  std::int32_t topint2 = 0;
  bool top4 = false;
  std::int32_t topint3 = 0;
  bool A = false;              // glasses have landed
  bool B = false;              // a bow has landed
  bool C = false;              // a cap has landed
  bool D = false;              // a glasses throw has been made
  platform::Vec3 offset;       // the pointer's world point at the last press step
  platform::Vec3 screenPoint;  // its z is the depth of the pointer's world point
  Notification actionDown_;
  Notification actionMove_;
  Notification actionUp_;
};
