#pragma once
// The gift stage, the end of the game: four presents are opened one after
// the other. A tapped box wobbles, its lid jumps off and the present inside
// can be dragged to its place in the room (the present role of the drag, in
// gift_drag.cpp, which also takes the emptied box away, drops the next one
// in and, after the fourth, brings the end buttons: home, play again, rate).
// The room is the party the child made (party_cake.h, party_room.h); after
// the fourth present comes the party and its photo (party_time.h), then the
// end buttons. A box waiting for its lid answers taps (wrapped_box.h).
//
// A is the number of the box whose turn it is (1 to 5, 5 once all four
// presents are in place); GameManager.Count the box opened last.

#include <cstdint>

#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/sprites/sprite_library.h"
#include "stages/gift/gift_drag.h"
#include "stages/gift/party_time.h"
#include "stages/gift/wrapped_box.h"

class GiftScene : public gift::GiftTurn {
 public:
  // The wobble of an opened box: a turn about z kicked 20 times in 2 s, wide
  // enough for a child to see the box shake.
  float wobbleDegrees = 6;
  float giftRise = 1.1f;             // how far a present comes up out of its box as the lid flies off
  int giftOrder = 45;                // the present's draw order once out of its box
  platform::ObjectRef confetti;      // every particle system below it showers the end

  static constexpr platform::Vec3 kLidAway{22, 1, 0};  // off every window, 32:9 included
  static constexpr float kLidWait = 3;                 // seconds from the press to the lid's jump
  static constexpr float kLidFlight = 0.5f;

  void start() override;
  void update() override;

  void BtnPress(int Select);
  void DoneJump();
  void a();
  void Done1();
  void next();
  void R();
  void Rateus();

 private:
  platform::Sequence celebrate();
  platform::Sequence boxLanding();
  void guide();

  std::int32_t seenA_ = 0;  // A as the last frame saw it: a rise is a present put in place
  bool over_ = false;
};
