#pragma once
// Where the creaming stage puts things, in world units. The places the scene
// script knows too (where the entry hops land, the cone's rest) and the cream
// the cake takes are in creaming_names.h.

#include "platform/math.h"

namespace creaming {

// Where the plate goes once the cake is creamed.
inline constexpr float kPlateCentreX = 0;

// The piping cone's height while away: below every window (the tallest, 1:2,
// shows y -17.8..17.8).
inline constexpr float kConeAway = -20.0f;

// "Next" rises to this height once a cone, a necklace and a fruit are chosen.
inline constexpr float kNextRestY = -1.96f;

// Fruits land anywhere on the cake's face: x and y drawn between these.
inline constexpr platform::Vec2 kFruitMin{-1.83f, -1.66f};
inline constexpr platform::Vec2 kFruitMax{1.78f, 1.07f};

}  // namespace creaming
