#pragma once
// Where the bath's tools come and go. The scene (tools/scenes/bath.py) puts
// the shower at rest at (kShowerInX, kShowerRestY) when it is in play.

#include "platform/math.h"

namespace bath {

constexpr float kShowerInX = -7.6f;
constexpr float kShowerRestY = 1.0f;
// Where the shower goes back to whenever it is let go.
constexpr platform::Vec3 kShowerRest{kShowerInX, kShowerRestY, 0};
// Off stage on every window from 1:2 to 32:9 (the widest shows x -17.8..17.8),
// where the shower waits between its turns.
constexpr float kOffStageLeftX = -20.0f;

}  // namespace bath
