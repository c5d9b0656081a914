#pragma once
// Where the bath's tools come and go. The shower's resting place in play is
// one of the stage's names, which its scene reads too.

#include "platform/math.h"
#include "stages/bath/bath_names.h"

namespace bath {

// Where the shower goes back to whenever it is let go.
constexpr platform::Vec3 kShowerRest{names::kShowerInX, names::kShowerRestY, 0};
// Off stage on every window from 1:2 to 32:9 (the widest shows x -17.8..17.8),
// where the shower waits between its turns.
constexpr float kOffStageLeftX = -20.0f;

}  // namespace bath
