#include "shell/party_photo.h"

#include "platform/engine.h"
#include "platform/photo_album.h"

namespace party {

void takePartyPhoto(platform::Engine& engine) {
  if (auto* album = platform::PhotoAlbum::find(engine))
    album->take();
  else
    engine.log().info("party photo not taken: no album to keep it in");
}

}  // namespace party
