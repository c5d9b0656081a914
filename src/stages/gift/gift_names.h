#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/gift.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the gift stage: what its scene script builds and its code
// looks up by name or tag. Numbered names are a prefix followed by the number
// (the box Front2, its lid Top2, its present Gift2 tagged I2, the present's
// place Item2).

namespace gift::names {

// The controller's object.
inline constexpr const char* kStage = "Stage";
// The boxes in turn on the table.
inline constexpr const char* kBox = "Front";
// A box's lid, a child of the box.
inline constexpr const char* kLid = "Top";
// The present inside a box, and its tag.
inline constexpr const char* kPresent = "Gift";
inline constexpr const char* kPresentTag = "I";
// A present's place on the toy shelf.
inline constexpr const char* kPlace = "Item";
// The spotlight that lights the first box; the room is lit once it goes.
inline constexpr const char* kSpotlight = "bg";
// Where the box in turn stands on the table; each next one drops in to there.
inline constexpr float kBoxY = -0.97f;
// The end buttons: home, play again, rate.
inline constexpr const char* kNext = "Next";
inline constexpr const char* kReplay = "Reply";
inline constexpr const char* kRate = "Rate";
// The camera's flash that takes the party's photo, with the shutter's sound.
inline constexpr const char* kFlash = "Flash";
// The stage's sounds.
inline constexpr const char* kRattleSound = "Rattle";
inline constexpr const char* kLidPopSound = "LidPop";
inline constexpr const char* kBoxLandSound = "BoxLand";
inline constexpr const char* kFanfareSound = "Fanfare";

}  // namespace gift::names
