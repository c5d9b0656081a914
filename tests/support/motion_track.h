#pragma once
// Motion as a player sees it: a value read every frame over a whole run of
// play, then held against the curve it should follow at every sample, not
// only at its ends or at multiples of its period. The reference curves are
// written out here on their own, so a test never borrows the game's numbers.
//
//   MotionTrack track = recordFor(game, 1.2, [&] { return box.position().y; });
//   EXPECT_TRUE(followsMove(track, {.from = 9, .to = -1, .seconds = 1, .curve = curve::outBounce}));
//   EXPECT_TRUE(followsArc(track, {.from = 0, .to = 2, .start = 0.5, .seconds = 0.5, .height = 1}));
//   EXPECT_TRUE(staysStill(recordFor(game, 2, [&] { return oven.eulerAngles().z; })));

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct MotionSample {
  double time = 0;  // seconds since the recording began, after the frame
  float value = 0;
};
using MotionTrack = std::vector<MotionSample>;

// Plays `seconds` of frames at `dt` and reads `read()` after each one. The
// first sample is taken before any frame, at time 0.
template <class Game>
MotionTrack recordFor(Game& game, double seconds, const std::function<float()>& read, float dt = 1.0f / 60) {
  MotionTrack track{{0, read()}};
  double t = 0;
  while (t + 1e-6 < seconds) {
    game.frames(1, dt);
    t += dt;
    track.push_back({t, read()});
  }
  return track;
}

// Reference curves of a time fraction k in [0, 1], written from their
// textbook forms.
namespace curve {
inline float linear(float k) { return k; }
inline float outQuad(float k) { return 1 - (1 - k) * (1 - k); }
inline float inOutQuad(float k) { return k < 0.5f ? 2 * k * k : 1 - 2 * (1 - k) * (1 - k); }
inline float outSine(float k) { return std::sin(k * 3.14159265f / 2); }
inline float inOutSine(float k) { return (1 - std::cos(k * 3.14159265f)) / 2; }
inline float outCubic(float k) { return 1 - (1 - k) * (1 - k) * (1 - k); }
// The Back family reaches past its ends by the classic 1.70158.
inline float outBack(float k) {
  const float c = 1.70158f, u = k - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}
inline float inBack(float k) {
  const float c = 1.70158f;
  return (c + 1) * k * k * k - c * k * k;
}
inline float inOutBack(float k) {
  const float c = 1.70158f * 1.525f;
  return k < 0.5f ? (2 * k) * (2 * k) * ((c + 1) * 2 * k - c) / 2
                  : ((2 * k - 2) * (2 * k - 2) * ((c + 1) * (2 * k - 2) + c) + 2) / 2;
}
inline float outBounce(float k) {
  const float n = 7.5625f, d = 2.75f;
  if (k < 1 / d) return n * k * k;
  if (k < 2 / d) {
    k -= 1.5f / d;
    return n * k * k + 0.75f;
  }
  if (k < 2.5f / d) {
    k -= 2.25f / d;
    return n * k * k + 0.9375f;
  }
  k -= 2.625f / d;
  return n * k * k + 0.984375f;
}
}  // namespace curve

// A move from `from` to `to` that begins `start` seconds into the track and
// lasts `seconds`, shaped by `curve`; before it the value sits at `from`,
// after it at `to`.
struct EasedMove {
  float from = 0;
  float to = 0;
  double start = 0;
  double seconds = 1;
  std::function<float(float)> curve = curve::linear;
  float tolerance = 0;  // 0: 2% of the distance, at least 0.002
};

inline float expectedAt(const EasedMove& m, double t) {
  const double k = m.seconds > 0 ? std::clamp((t - m.start) / m.seconds, 0.0, 1.0) : (t >= m.start ? 1.0 : 0.0);
  return m.from + (m.to - m.from) * m.curve(static_cast<float>(k));
}

// A jump from `from` to `to` with `hops` arcs on top, each a parabola that
// peaks `height` above the line halfway through it; the flight (both the
// line and the arcs) follows `curve`. Before it the value sits at `from`,
// after it at `to`.
struct Arc {
  float from = 0;
  float to = 0;
  double start = 0;
  double seconds = 1;
  float height = 1;
  int hops = 1;
  std::function<float(float)> curve = curve::linear;
  float tolerance = 0;  // 0: 3% of the distance plus the height, at least 0.005
};

inline float expectedAt(const Arc& a, double t) {
  const double k = a.seconds > 0 ? std::clamp((t - a.start) / a.seconds, 0.0, 1.0) : 1.0;
  const float e = a.curve(static_cast<float>(k));
  const float u = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(std::max(1, a.hops));
  const float f = u - std::floor(u);
  return a.from + (a.to - a.from) * e + (k < 1 ? 4 * a.height * f * (1 - f) : 0.0f);
}

namespace detail {
// Holds every sample against the shape, a frame's worth of slack allowed in
// time (the game may start a motion at the end of the frame that asked for
// it), and names the worst sample when one lies off it.
template <class Shape>
::testing::AssertionResult holdsTo(const MotionTrack& track, const Shape& shape, float tolerance, const char* what) {
  if (track.size() < 3) return ::testing::AssertionFailure() << "too few samples";
  const double frame = track[1].time - track[0].time;
  int inside = 0;
  const MotionSample* worst = nullptr;
  float worstMiss = 0;
  for (const MotionSample& s : track) {
    float miss = 1e30f;
    for (double shift : {0.0, -frame, frame})
      miss = std::min(miss, std::abs(s.value - expectedAt(shape, s.time + shift)));
    if (miss > tolerance && miss > worstMiss) worst = &s, worstMiss = miss;
    if (s.time > shape.start && s.time < shape.start + shape.seconds) ++inside;
  }
  if (worst)
    return ::testing::AssertionFailure() << "at " << worst->time << " s the value is " << worst->value << ", the "
                                         << what << " has it at " << expectedAt(shape, worst->time) << " (tolerance "
                                         << tolerance << ")";
  if (inside < 3) return ::testing::AssertionFailure() << "too few samples during the " << what;
  return ::testing::AssertionSuccess();
}
}  // namespace detail

// Every sample lies on the move: EXPECT_TRUE(followsMove(track, {...})).
inline ::testing::AssertionResult followsMove(const MotionTrack& track, const EasedMove& m) {
  const float tol = m.tolerance > 0 ? m.tolerance : std::max(0.002f, 0.02f * std::abs(m.to - m.from));
  return detail::holdsTo(track, m, tol, "move");
}

// Every sample lies on the jump: EXPECT_TRUE(followsArc(track, {...})).
inline ::testing::AssertionResult followsArc(const MotionTrack& track, const Arc& a) {
  const float tol =
      a.tolerance > 0 ? a.tolerance : std::max(0.005f, 0.03f * (std::abs(a.to - a.from) + std::abs(a.height)));
  return detail::holdsTo(track, a, tol, "arc");
}

// Motion that has stopped: every sample within `tolerance` of the first.
inline ::testing::AssertionResult staysStill(const MotionTrack& track, float tolerance = 1e-4f) {
  if (track.empty()) return ::testing::AssertionFailure() << "no samples";
  for (const MotionSample& s : track)
    if (std::abs(s.value - track.front().value) > tolerance)
      return ::testing::AssertionFailure()
             << "moved to " << s.value << " at " << s.time << " s from " << track.front().value;
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
