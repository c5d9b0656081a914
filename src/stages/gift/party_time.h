#pragma once
// The party, after the last present: the cake is carried to the middle of the
// table, the presents come down off the shelf to stand around it, and a
// camera flash (a white flash over the whole window and the shutter's sound)
// takes the party's photo at its peak. The end buttons come after it
// (gift::kPartySeconds): the party is a few seconds that ask nothing of the
// child.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"

class PartyTime : public platform::Component {
 public:
  platform::ObjectRef cake;
  platform::Vec3 cakeAt;                      // where the cake stands at the party
  std::vector<platform::ObjectRef> presents;  // the presents on the shelf
  std::vector<platform::Vec3> around;         // where each one stands around the cake
  float presentScale = 0.8f;                  // their size there, from their size on the shelf
  platform::ObjectRef flash;                  // a white picture over every window, with the shutter's sound

  static constexpr float kCakeAway = 0.2f;  // seconds from the last present to the cake setting off
  static constexpr float kCakeMove = 0.9f;
  static constexpr float kPresentsDown = 0.5f;  // the first present comes down then, each next a little later
  static constexpr float kFlashAt = 2.0f;       // the photo
  static constexpr float kFlashFade = 0.6f;

  // The last present is in its place.
  void begin();

 private:
  platform::Sequence party();
  void takePhoto();
};
