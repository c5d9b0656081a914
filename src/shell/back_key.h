#pragma once
// The back key as the menus see it: released this frame, and taken neither by
// an advertisement on screen (it waits for its own close button), nor by the
// grown-up gate, nor by the home menu's photo viewer (which the key closes).

namespace platform {
class Engine;
}

bool menuBackKeyReleased(platform::Engine& engine);
// The same, before the photo viewer takes it: what the viewer answers.
bool backKeyReleasedPastOverlays(platform::Engine& engine);
