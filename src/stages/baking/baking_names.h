#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/baking.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the baking stage: what its scene script builds and its code
// looks up by name or tag, and where the mould and the oven hop to.

#include "platform/math.h"

namespace baking::names {

// The counter: the mould is its child, and the baked cake goes back to it.
inline constexpr const char* kTable = "GameObject";
// The mould, its tag (the oven takes only it) and the batter in it, which
// becomes the baked cake.
inline constexpr const char* kMould = "Mould";
inline constexpr const char* kMouldTag = "Tag0";
inline constexpr const char* kBatter = "Layer";
// The oven and its parts: the door, the light inside, the timer knob's dial
// and its knob, the smoke as it opens.
inline constexpr const char* kOven = "oven";
inline constexpr const char* kDoor = "door";
inline constexpr const char* kLight = "Light";
inline constexpr const char* kDial = "oven-roll";
inline constexpr const char* kKnob = "Nob";
inline constexpr const char* kSmoke = "Smoke";
// The hint hands: at the oven, then at the knob.
inline constexpr const char* kHand = "hand";
inline constexpr const char* kKnobHand = "hand1";
// On to the creaming.
inline constexpr const char* kNext = "Next";
// The timer's tick.
inline constexpr const char* kTickSound = "Tick";
// Where the mould and the oven hop to as the stage opens; they wait off
// screen at the same height.
inline constexpr platform::Vec3 kMouldOnTable{-3.1f, -1.1f, 0.0f};
inline constexpr platform::Vec3 kOvenInPlace{1.3f, 0.0f, 0.0f};

}  // namespace baking::names
