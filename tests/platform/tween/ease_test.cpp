/*
 * Checks the easing curves between their ends as well as at them: the end values of the whole
 * enum, a table of known points, then the overshoot of Spring. The last test covers the names and
 * numbers by which scene files pick a curve; the stored numbers must stay as they are, or a saved
 * scene would play another curve.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace {

using platform::Ease;
using platform::easeValue;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneButPunchReturnsToZero) {
  // The cast needs the enum to run from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < platform::kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    SCOPED_TRACE(platform::easeName(e));
    EXPECT_NEAR(easeValue(e, 0), 0, 1e-6);
    EXPECT_NEAR(easeValue(e, 1), e == Ease::Punch ? 0 : 1, 1e-6);
  }
}

TEST(Ease, KeyPointsOfEachCurve) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Several cases a row, as the columns line up:
  // clang-format off
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f}, {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InOutBounce, 0.5f, 0.5f},
      // The Back overshoot of 1.70158 reaches exactly 10% past the ends.
      {Ease::InBack, 0.4199f, -0.1f},    {Ease::OutBack, 0.5801f, 1.1f},    {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},     {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},  {Ease::Spring, 0.5f, 1.0290225f},  {Ease::Punch, 0.125f, 1.0f},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(platform::easeName(c.ease)) + " at " + std::to_string(c.t));
    // The tolerance covers the rounded entries of the table. InBack, for example, is lowest at t =
    // 2 * 1.70158 / (3 * 2.70158), about 0.4199.
    EXPECT_NEAR(easeValue(c.ease, c.t), c.expected, 2e-4);
  }
}

TEST(Ease, SpringOvershootsTheEndAndSettlesOnIt) {
  float highest = 0;
  // Samples 101 points, 0.01 apart, so the peak is found wherever it lies; the table's 1.029 at
  // half time would not pass the 1.05 below.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, easeValue(Ease::Spring, i / 100.0f));
  EXPECT_GT(highest, 1.05f);
  EXPECT_NEAR(easeValue(Ease::Spring, 0.95f), 1, 0.01f);
}

TEST(Ease, ScenesNameAnEaseByNameOrByItsStoredNumber) {
  const auto& names = enumNames(Ease{});
  // Gives -1 for a missing name, because 0 is a real number here (InQuad). Names are compared with
  // their case, hence the small letters of spring and punch.
  auto number = [&](std::string_view name) {
    for (const auto& [n, v] : names)
      if (n == name) return v;
    return -1;
  };
  EXPECT_EQ(number("InQuad"), 0);
  EXPECT_EQ(number("Linear"), 21);
  EXPECT_EQ(number("spring"), 22);
  EXPECT_EQ(number("InOutBack"), 28);
  EXPECT_EQ(number("punch"), 32);
  EXPECT_STREQ(platform::easeName(Ease::OutBounce), "OutBounce");
}

}  // namespace
