#pragma once
// Where the bath's tools come and go. The scene (tools/scenes/bath.py) puts
// the shower at rest at (kShowerInX, kShowerRestY) when it is in play.

#include "platform/math.h"

namespace bath {

constexpr float kShowerInX = -7.6f;
constexpr float kShowerRestY = 1.0f;
// Where the shower goes back to whenever it is let go.
constexpr platform::Vec3 kShowerRest{kShowerInX, kShowerRestY, 0};
// Off stage at every screen shape, the widest included.
constexpr float kOffStageLeftX = -12.0f;

}  // namespace bath
