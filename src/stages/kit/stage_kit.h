#pragma once
// What every stage repeats: numbered names, the "Next" slide-in, the
// "Sounds" bank of success sounds, and the scene after this one.

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "shell/scene_flow.h"  // loadNextScene

namespace kit {

// "Item"+3 is "Item3": the text and the decimal digits of the number.
std::string numbered(std::string_view prefix, int n);

// The first active object named "Item"+n; a lookup error when there is none.
platform::SceneObject& requireNumbered(platform::Engine& engine, std::string_view prefix, int n);

// The first active object with this name, or else the first hidden one (a
// row of buttons in a panel the child has just closed); a lookup error when
// there is neither. It walks the scene: for a one-off, not for every frame.
platform::SceneObject& requireEvenHidden(platform::Engine& engine, std::string_view name);

// Moves a button into view on world x: 1 s, ease InOutBack.
platform::TweenHandle slideIn(platform::SceneObject& button, float x);
// The same for the stage's "Next" button.
platform::TweenHandle slideInNext(platform::Engine& engine, float x);

// Plays the sound of a random child of "Sounds": a child k drawn from 0 to
// count - 1 (nine children, so 9, for every stage but one step of mixing).
void playSuccessSound(platform::Engine& engine, int count = 9);

}  // namespace kit
