#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/matching.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the matching stage: what its scene script builds and its code
// looks up by name or tag. Numbered names are a prefix followed by the number
// (the thing tagged Tag2, its picture on the shelf Item2).

namespace matching::names {

// The controller's object: the guide and the playing scene.
inline constexpr const char* kStage = "Stage";
// The tag of a party thing, numbered 0 to 4.
inline constexpr const char* kThingTag = "Tag";
// A thing's faint picture on the wall shelf, numbered as its thing.
inline constexpr const char* kPicture = "Item";
// The stage's Next, brought in by the fifth match.
inline constexpr const char* kNext = "Next";
// Where the fifth match slides Next in to (x): on the wainscot below the shelf
// and above the rug.
inline constexpr float kNextInX = 4.17f;

}  // namespace matching::names
