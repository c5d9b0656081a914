#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/bath.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the bath stage: what its scene script builds and its code
// looks up by name or tag. Numbered names are a prefix followed by the number
// (the tool bar's icons Icon1 to Icon4, the toy shelf's buttons Toy1 to Toy8).
// The shower changes its tag when it comes back for the rinse.

namespace bath::names {

// The controller's object: the cleaning script and the guide.
inline constexpr const char* kStage = "BathStage";
// The tool bar's icons, numbered from the top: shampoo, soap, towel, toys.
inline constexpr const char* kIcon = "Icon";
// The tools, and the tags their roles go by.
inline constexpr const char* kShampoo = "Shampo";
inline constexpr const char* kShampooTag = "Tag5";
// The shampoo's pour, a child of the bottle: it makes the foam grow.
inline constexpr const char* kPourTag = "Tag1";
inline constexpr const char* kShower = "shower";
// The shower's first role rinses the foam, its second the soap's bubbles.
inline constexpr const char* kShowerFoamTag = "Tag6";
inline constexpr const char* kShowerBubblesTag = "Tag8";
inline constexpr const char* kSoap = "Soap";
inline constexpr const char* kSoapTag = "Tag7";
inline constexpr const char* kTowel = "towel";
inline constexpr const char* kTowelTag = "Tag9";
// The mud on the pup: in the hair (rinsed with the foam), on the face and the
// body (rinsed with the bubbles).
inline constexpr const char* kHairMud = "Dirt1";
inline constexpr const char* kFaceMud = "Dirt2";
inline constexpr const char* kBodyMud = "Dirt3";
// The parents of the soap spots and of the drops the towel wipes.
inline constexpr const char* kBubbles = "BubblesObj";
inline constexpr const char* kDrops = "WaterObj";
// The toy shelf, its scroll view, and its buttons (numbered).
inline constexpr const char* kToyShelf = "Panelsss";
inline constexpr const char* kToyScroll = "P";
inline constexpr const char* kToyButton = "Toy";
// A thrown toy (the template), and the object the thrown toys gather under.
inline constexpr const char* kThrownToy = "Toy";
inline constexpr const char* kThrownToys = "Obj";
// Where the shampoo's pour is left when the bottle goes.
inline constexpr const char* kLeftPour = "GameObject";
// The rinsed bubble's burst and pop.
inline constexpr const char* kPop = "Pop";
// The stage's sounds.
inline constexpr const char* kRubSound = "FaceRub";
inline constexpr const char* kSplashSound = "Splash";
// The stage's Next, brought in by the third landed toy.
inline constexpr const char* kNext = "Next";
// Where the shower rests while in play: x when it comes in, and its height.
inline constexpr float kShowerInX = -7.6f;
inline constexpr float kShowerRestY = 1.0f;
// How far the bottle tilts to pour (degrees, clockwise); its pour is turned
// the other way, so that it falls straight down while the bottle is tilted.
inline constexpr float kPourTilt = 47.4f;

}  // namespace bath::names
