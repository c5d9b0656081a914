#pragma once
#include "app/runner/script.h"

namespace app {
// `photo`: the party photo taken now, as the party's flash takes it. The line
// waits until the photo is written (no frame passes meanwhile) and fails the
// run when it could not be taken or kept.
void addPhotoCommand(ScriptCommands& commands);
}  // namespace app
