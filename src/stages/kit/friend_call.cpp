/*
 * Passes a word to the friend, looked up afresh on each call.
 */
#include "stages/kit/friend_call.h"

#include "shell/party_friend.h"

namespace kit {

void tellFriend(platform::Engine& engine, std::string_view what) {
  if (auto* friendly = engine.findComponent<party::PartyFriend>()) friendly->react(what);
}

}  // namespace kit
