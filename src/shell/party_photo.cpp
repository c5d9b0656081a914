#include "shell/party_photo.h"

#include "platform/engine.h"

namespace party {

void takePartyPhoto(platform::Engine& engine) { engine.log().info("party photo"); }

}  // namespace party
