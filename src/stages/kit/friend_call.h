#pragma once
// The friend watches every stage and answers what the child does: a stage
// tells it what just happened, by one of these words, and the friend in the
// scene plays its answer. A scene without the friend takes no notice.

#include <string_view>

#include "platform/engine.h"

namespace kit {

namespace reaction {
inline constexpr std::string_view kCheer = "cheer";    // a success: a jump and a happy voice
inline constexpr std::string_view kOops = "oops";      // a mistake: a small head tilt and a soft sound
inline constexpr std::string_view kGiggle = "giggle";  // bubbles, a tickle
inline constexpr std::string_view kSniff = "sniff";    // something that smells good goes in (the flour)
inline constexpr std::string_view kLick = "lick";      // licks its lips (the batter, the cream)
inline constexpr std::string_view kClap = "clap";      // something comes out well (the cake from the oven)
inline constexpr std::string_view kJump = "jump";      // something pops up (a balloon blown, a present opened)
inline constexpr std::string_view kWatch = "watch";    // turns to look at what the child is doing
}  // namespace reaction

void tellFriend(platform::Engine& engine, std::string_view what);

}  // namespace kit
