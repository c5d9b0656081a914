#pragma once
#include "app/runner/script.h"

namespace app {
// press, move, release, tap, drag, hold, touch, key.
void addInputCommands(ScriptCommands& commands);
}  // namespace app
