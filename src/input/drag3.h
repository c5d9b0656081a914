#pragma once
// The drag of four stages. The object follows the finger and goes back to
// where it was picked up when let go; its name or tag, compared at every
// event with the current choices, gives it one role:
//   "spoon"          stirs the batter, held inside a box over the bowl
//   "Spoon1"         the cream spoon: its sound stops when let go
//   "face-1-piping"  the piping cone: pipes with the cone chosen ("P"+B)
//   tag "T"+Ballon1  a balloon of the first row, placed on its slot "b"+n
//   tag "A"+Ballon2  a balloon of the second row, placed on its slot "C"+n
//   tag "I"+Count    a present, placed on its place "Item"+n
//   anything else    a plain drag that snaps back (the ingredients, the mould)
// The stage state it reads is declared in stages/kit/stage_state.h and
// carried by each stage's controller.

#include "input/drag_event.h"
#include "platform/component.h"
#include "platform/math.h"

class Drag3 : public platform::Component {
 public:
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;

  // The box the stirring spoon is held in.
  static constexpr float kSpoonMinX = -3.2f, kSpoonMaxX = -1.28f;
  static constexpr float kSpoonMinY = -0.33f, kSpoonMaxY = 0.2f;

  void pointerDown() override;
  void pointerDrag() override;
  void pointerUp() override;

 private:
  void stir();
  void placeBalloon(const char* slotPrefix, int n, std::int32_t& placed, const char* row);
  void placeGift(int n);

  platform::Vec3 screenPoint;  // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;
  platform::Vec3 dft;
  int pipingEffect_ = 0;  // the number of the cone's effect ("P"+n) running since the press; 0: none
};
