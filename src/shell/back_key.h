#pragma once
// The back key as the menus see it: released this frame, and taken neither by
// an advertisement on screen (it waits for its own close button) nor by the
// grown-up gate (which the key closes).

namespace platform {
class Engine;
}

bool menuBackKeyReleased(platform::Engine& engine);
