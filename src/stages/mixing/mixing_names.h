#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/mixing.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the mixing stage: what its scene script builds and its code
// looks up by name or tag. Each ingredient carries a tag of its own (Tag0 the
// baking powder ... Tag7 the butter); the bowl grows a layer for some of them.

#include "platform/math.h"

namespace mixing::names {

// The table: the ingredients are its children, in the order they hop in.
inline constexpr const char* kTable = "GameObject";
// The ingredients, by name.
inline constexpr const char* kBakingPowder = "BakingPowder";
inline constexpr const char* kFlour = "Flour";
inline constexpr const char* kSalt = "Salt";
inline constexpr const char* kMilk = "Milk";
inline constexpr const char* kSugar = "Sugar";
inline constexpr const char* kEgg = "Egg";
inline constexpr const char* kButterPlate = "ButterPlate";
// The ingredients' tags, which the bowl tells them apart by.
inline constexpr const char* kBakingPowderTag = "Tag0";
inline constexpr const char* kFlourTag = "Tag1";
inline constexpr const char* kSaltTag = "Tag3";
inline constexpr const char* kSugarTag = "Tag4";
inline constexpr const char* kMilkTag = "Tag5";
inline constexpr const char* kEggTag = "Tag6";
inline constexpr const char* kButterTag = "Tag7";
// The bowl, and what grows in it: a layer for each of some ingredients, the
// butter, and the batter the spoon stirs.
inline constexpr const char* kBowl = "bowl";
inline constexpr const char* kBakingPowderLayer = "BakingL";
inline constexpr const char* kFlourLayer = "FlourL";
inline constexpr const char* kSaltLayer = "SaltL";
inline constexpr const char* kEggLayer = "EggL";
inline constexpr const char* kMilkLayer = "MilkL";
inline constexpr const char* kButterInBowl = "Butters";
inline constexpr const char* kBatter = "Mix";
// The wooden spoon, and its tag.
inline constexpr const char* kSpoon = "spoon";
inline constexpr const char* kSpoonTag = "Spoon";
// On to the oven.
inline constexpr const char* kNext = "Next";
// The stage's sounds: the egg cracking, the stirring.
inline constexpr const char* kCrackSound = "break";
inline constexpr const char* kStirSound = "MS";
// Where the egg swings in over the bowl and cracks.
inline constexpr platform::Vec2 kEggAt{-2.17f, 0.8f};

}  // namespace mixing::names
