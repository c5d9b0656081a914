#pragma once
// Written by tools/scenes/names_header.py from tools/scenes/names/decoration.py:
// change that file and run tools/make_scenes.sh, never this one.
//
// The names of the decoration stage: what its scene script builds and its
// code looks up by name or tag. Numbered names are a prefix followed by the
// number (the round balloon Ballon2 tagged T2 hangs in its place b2; the heart
// BallonA2 tagged A2 in C2; the icon Icon2 opens panel 2).

namespace decoration::names {

// The controller's object.
inline constexpr const char* kStage = "Stage";
// The first row: the round balloons, their row of buttons and their places on the wall.
inline constexpr const char* kRoundBalloon = "Ballon";
inline constexpr const char* kRoundTag = "T";
inline constexpr const char* kRoundRow = "ScroolBallons";
inline constexpr const char* kRoundPlace = "b";
// The second row: the hearts, the same for them.
inline constexpr const char* kHeartBalloon = "BallonA";
inline constexpr const char* kHeartTag = "A";
inline constexpr const char* kHeartRow = "ScroolBallons1";
inline constexpr const char* kHeartPlace = "C";
// The tool bar's icons, and the ring that marks the open panel's icon.
inline constexpr const char* kIcon = "Icon";
inline constexpr const char* kIconRing = "IconRing";
// The air pump, which blows up the balloon on its nozzle.
inline constexpr const char* kPump = "air-calnder";
// The banner and the birthday text on the wall, each with its sound.
inline constexpr const char* kBanner = "Banner";
inline constexpr const char* kBirthdayText = "B.Day";
// Comes in once a balloon of each row, a banner and a text are chosen.
inline constexpr const char* kNext = "Next";
// The stage's sounds: the pump's puff, and the squeak of a balloon slipped onto the nozzle.
inline constexpr const char* kPumpSound = "BS";
inline constexpr const char* kBalloonOnSound = "BalloonOn";

}  // namespace decoration::names
