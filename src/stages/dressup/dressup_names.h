#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/dressup.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the dress-up stage: what its scene script builds and its code
// looks up by name. The three category icons keep the names they were first
// given, all three "glasses-icon".

namespace dressup::names {

// The stage's controller (the wardrobe's icons and Next) and the dresser on
// the puppy (the items' buttons and the popper).
inline constexpr const char* kStage = "Stage";
inline constexpr const char* kPuppy = "Puppy";
// The category icons, glasses, bows and caps, in button order.
inline constexpr const char* kGlassesIcon = "glasses-icon";
inline constexpr const char* kBowsIcon = "glasses-icon (1)";
inline constexpr const char* kCapsIcon = "glasses-icon (2)";
// The wardrobe tray and its panels, one a category, opened by its icon.
inline constexpr const char* kWardrobe = "Wardrobe";
inline constexpr const char* kGlassesPanel = "Glasses Panel";
inline constexpr const char* kBowsPanel = "Bows Panel";
inline constexpr const char* kCapsPanel = "Caps Panel";
// The slots on the puppy an item lands on, the shirt pattern's included.
inline constexpr const char* kGlassesSlot = "Glasses";
inline constexpr const char* kBowSlot = "Bow";
inline constexpr const char* kCapSlot = "Cap";
inline constexpr const char* kPatternSlot = "GM3";
// Where the thrown copies fly, at the puppy's scale.
inline constexpr const char* kFlyingCopies = "ToppingParent";
// The party popper (hidden at scale 0 until it grows), its two bursts and its
// sound.
inline constexpr const char* kPopper = "Button";
inline constexpr const char* kPopperConfetti = "particles22";
inline constexpr const char* kPopperStars = "particles23";
inline constexpr const char* kPopperSound = "P2";
// The shirt pattern's throw sound.
inline constexpr const char* kPatternSound = "click";
// The stage's Next, brought in once glasses, bow and cap are on.
inline constexpr const char* kNext = "Next";

}  // namespace dressup::names
