#pragma once
// Where the bath's tools come and go. The scene (tools/scenes/bath.py) puts
// the shower at rest at (kShowerInX, kShowerRestY) when it is in play.

namespace bath {

constexpr float kShowerInX = -7.6f;
constexpr float kShowerRestY = 1.0f;
// Off stage at every screen shape, the widest included.
constexpr float kOffStageLeftX = -12.0f;

}  // namespace bath
