#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/creaming.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the creaming stage: what its scene script builds and its code
// looks up by name or tag, and where things hop in to. Numbered names are a
// prefix followed by the number (the icon Icon2, the piping effect P2 of the
// second cone, the piped layer Piped2 it shows).

#include "platform/math.h"

namespace creaming::names {

// The controller's object.
inline constexpr const char* kStage = "Stage";
// The plate with the cake, the cream that shows under the spoon's smears,
// the cake's outline, and the piped layers and the necklace on it.
inline constexpr const char* kPlate = "cake-plate";
inline constexpr const char* kCream = "cake (1)";
inline constexpr const char* kOutline = "Outline";
inline constexpr const char* kPiped = "Piped";
inline constexpr const char* kNecklace = "Layer1";
// The cream spots the spoon takes, and their tag.
inline constexpr const char* kCreamSpotTag = "Tag1";
// The piping spots' parent, and their tag.
inline constexpr const char* kPipingSpots = "Upperlayer";
inline constexpr const char* kPipingSpotTag = "Tag2";
// The cream bowl and the spoon.
inline constexpr const char* kBowl = "cream-bowl";
inline constexpr const char* kSpoon = "Spoon1";
// The piping cone, and its effect for each cone chosen.
inline constexpr const char* kCone = "face-1-piping";
inline constexpr const char* kPiping = "P";
// The smear the trail copies, and the trail, the smears' parent.
inline constexpr const char* kSmear = "DPM";
inline constexpr const char* kTrail = "AB";
// The icons that open the panels, and the window that shows a panel.
inline constexpr const char* kIcon = "Icon";
inline constexpr const char* kWindow = "P";
// The template a fruit is made from.
inline constexpr const char* kFruit = "Fruit";
// On to the decorating.
inline constexpr const char* kNext = "Next";
// The spoon's sound as it spreads cream.
inline constexpr const char* kSpreadSound = "shave-cream_M1OjT9Nd";
// The cream spots the spoon must take before decorating begins.
inline constexpr int kCreamSpots = 418;
// Where the entry hops land; the things wait off screen at the same height.
inline constexpr platform::Vec2 kPlateRest{2.36f, -1.06f};
inline constexpr platform::Vec2 kBowlRest{-2.9f, -0.83f};
inline constexpr platform::Vec2 kSpoonRest{-3.48f, 0.07f};
// The piping cone beside the cake; away, it waits below at the same x.
inline constexpr platform::Vec2 kConeRest{2.53f, -1.44f};

}  // namespace creaming::names
