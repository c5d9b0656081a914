/*
 * Turns a time fraction into an eased one and maps eases to and from their names. easeValue picks
 * the formula by enum value, leaving the bounce, elastic, spring and punch shapes to helpers. Many
 * In-Out curves join two half-size copies at t = 0.5. The curves hold no state, so the same input
 * gives the same result.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kTwoPi = 2 * kPi;

float outBounce(float t) {
  // Here n is d squared, so the first arc reaches exactly 1 at t = 1 / d. The later arcs are the
  // same parabola, narrower and raised: the second spans 1 / d to 2 / d with its low point of 0.75
  // in the middle, and meets its neighbours at 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float inElastic(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // A quarter-period shift puts the sine at -1 when t is 1, so the curve arrives at 1 without a
  // jump. outElastic uses the same shift to leave from 0.
  float s = period / 4;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / period);
}

float outElastic(float t, float period) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

// A damped swing about the end value: past it early on, settled by the end.
float spring(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The (1 - t) factor brings the swing to exactly 0 at the end, which the exponential alone would
  // not. The end value is first crossed at t = 0.2, and at t = 0.4 the result is about 1.08.
  return 1 - std::exp(-5 * t) * std::cos(2.5f * kPi * t) * (1 - t);
}

}  // namespace

float punchCurve(float t, int halfSwings, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  // At least one half swing, since n divides below.
  int n = std::max(1, halfSwings);
  float s = std::sin(kPi * n * t);
  float firstPeak = 0.5f / n;
  // Full strength up to the first peak, then a straight fade to 0. With 4 half swings the first
  // peak is 1 at t = 0.125; the next, at 0.375, is -0.625 / 0.875, about -0.71, before elasticity
  // scales it.
  float amplitude = t < firstPeak ? 1.0f : (1 - t) / (1 - firstPeak);
  if (s < 0) s *= elasticity;
  return amplitude * s;
}

float easeValue(Ease ease, float t) {
  constexpr float s = kBackOvershoot;
  switch (ease) {
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      float u = 2 * t - 2;
      return t < 0.5f ? 4 * t * t * t : 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      float u = t - 1;
      return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return 1 + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      float u = t - 1;
      return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u;
    }
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // The power is still about 0.001 at t = 0, so the start is pinned to 0; OutExpo pins its end
    // likewise.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps a t slightly past 1 from giving the square root of a negative number, which is
    // NaN.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(std::max(0.0f, 1 - u * u));
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2;
      float u = -2 * t + 2;
      return (std::sqrt(std::max(0.0f, 1 - u * u)) + 1) / 2;
    }
    case Ease::Linear: return t;
    case Ease::Spring: return spring(t);
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::InOutBack: {
      // Each half is scaled by 0.5, so the larger constant is what keeps the dip near 0.1, about
      // as deep as InBack's.
      constexpr float s2 = s * 1.525f;
      float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
      u -= 2;
      return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::InElastic: return inElastic(t, 0.3f);
    case Ease::OutElastic: return outElastic(t, 0.3f);
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? inElastic(2 * t, 0.45f) / 2 : 0.5f + outElastic(2 * t - 1, 0.45f) / 2;
    case Ease::Punch: return punchCurve(t, 4, 1);
  }
  // Reached by a number outside the enum, which then eases linearly.
  return t;
}

// The numbers are written out here and must match the enum's values, since easeName compares
// against them.
const EnumNames& enumNames(Ease) {
  static const EnumNames names{
      {"InQuad", 0},
      {"OutQuad", 1},
      {"InOutQuad", 2},
      {"InCubic", 3},
      {"OutCubic", 4},
      {"InOutCubic", 5},
      {"InQuart", 6},
      {"OutQuart", 7},
      {"InOutQuart", 8},
      {"InQuint", 9},
      {"OutQuint", 10},
      {"InOutQuint", 11},
      {"InSine", 12},
      {"OutSine", 13},
      {"InOutSine", 14},
      {"InExpo", 15},
      {"OutExpo", 16},
      {"InOutExpo", 17},
      {"InCirc", 18},
      {"OutCirc", 19},
      {"InOutCirc", 20},
      {"Linear", 21},
      {"Spring", 22},
      {"InBounce", 23},
      {"OutBounce", 24},
      {"InOutBounce", 25},
      {"InBack", 26},
      {"OutBack", 27},
      {"InOutBack", 28},
      {"InElastic", 29},
      {"OutElastic", 30},
      {"InOutElastic", 31},
      {"Punch", 32},
      // Also accepted: the three one-word names in lower case.
      {"linear", 21},
      {"spring", 22},
      {"punch", 32},
  };
  return names;
}

// Returns the first name with this value, or "?" when none matches. The text belongs to the static
// table, so callers must not free it.
const char* easeName(Ease ease) {
  for (const auto& [name, value] : enumNames(ease))
    if (value == static_cast<int>(ease)) return name.data();
  return "?";
}

}  // namespace platform
