#pragma once
// Where the creaming stage puts things, in world units, and how much cream
// the cake takes. The scene script lays its objects out to match.

#include "platform/math.h"

namespace creaming {

// Where the entry hops land.
inline constexpr platform::Vec2 kPlateRest{2.36f, -1.06f};
inline constexpr platform::Vec2 kBowlRest{-2.9f, -0.83f};
inline constexpr platform::Vec2 kSpoonRest{-3.48f, 0.07f};

// The cream spots the spoon must take before decorating begins.
inline constexpr int kCreamSpots = 418;
// Where the plate goes once the cake is creamed.
inline constexpr float kPlateCentreX = 0;

// The piping cone beside the cake, and below every window while away (the
// tallest, 1:2, shows y -17.8..17.8).
inline constexpr platform::Vec2 kConeRest{2.53f, -1.44f};
inline constexpr float kConeAway = -20.0f;

// "Next" rises to this height once a cone, a necklace and a fruit are chosen.
inline constexpr float kNextRestY = -1.96f;

// Fruits land anywhere on the cake's face: x and y drawn between these.
inline constexpr platform::Vec2 kFruitMin{-1.83f, -1.66f};
inline constexpr platform::Vec2 kFruitMax{1.78f, 1.07f};

}  // namespace creaming
