#pragma once
// The ease curves shared by both tween libraries. Scene files name an ease
// by its name ("InOutBack") or by its number (28); the numbers are the ones
// the scene content has always stored, so they never change.

#include "platform/fields.h"

namespace platform {

enum class Ease {
  InQuad = 0,
  OutQuad = 1,
  InOutQuad = 2,
  InCubic = 3,
  OutCubic = 4,
  InOutCubic = 5,
  InQuart = 6,
  OutQuart = 7,
  InOutQuart = 8,
  InQuint = 9,
  OutQuint = 10,
  InOutQuint = 11,
  InSine = 12,
  OutSine = 13,
  InOutSine = 14,
  InExpo = 15,
  OutExpo = 16,
  InOutExpo = 17,
  InCirc = 18,
  OutCirc = 19,
  InOutCirc = 20,
  Linear = 21,
  Spring = 22,  // overshoots the end value and settles on it
  InBounce = 23,
  OutBounce = 24,
  InOutBounce = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InElastic = 29,
  OutElastic = 30,
  InOutElastic = 31,
  Punch = 32,  // kicks out towards the end value and swings back to the start
};

constexpr int kEaseCount = 33;
// How far the Back eases reach past their ends.
constexpr float kBackOvershoot = 1.70158f;
// What a tween uses when no ease is named.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t in [0, 1]: 0 at t = 0 and 1 at
// t = 1 for every curve but Punch, which is 0 at both ends.
float easeValue(Ease ease, float t);

// The swing-back shape of the punch tweens for t in [0, 1]: out to 1 at the
// first peak, then `halfSwings` half swings in all, each one smaller, those
// past the start scaled by `elasticity`; 0 at both ends.
float punchCurve(float t, int halfSwings, float elasticity);

// The names scene files use ("InQuad" ... "Linear", "Spring", ..., "Punch").
const EnumNames& enumNames(Ease);
const char* easeName(Ease ease);

}  // namespace platform
