#pragma once
// The only keys the game keeps in the settings store.

namespace settings_keys {
inline constexpr const char* kSounds = "sounds";  // 1 sound on, 0 off
inline constexpr const char* kRateUs = "RateUs";  // 1 once the player went to rate the game
inline constexpr const char* kEscBtn = "escbtn";  // the home menu's back-key dialog toggle
}  // namespace settings_keys
