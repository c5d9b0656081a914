/*
 * Takes a party photo with some objects' pictures left out: the enabled renderers under the tagged
 * objects are switched off, the album takes its photo, and the same renderers are switched on
 * again, all in one call.
 */
#include "shell/party_photo.h"

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/photo_album.h"
#include "platform/sprites/sprite_renderer.h"

namespace party {

namespace {
// The pictures of the objects left out, switched off for the one drawing.
std::vector<platform::SpriteRenderer*> hideLeftOut(platform::Engine& engine) {
  std::vector<platform::SpriteRenderer*> hidden;
  std::function<void(platform::SceneObject&)> hide = [&](platform::SceneObject& o) {
    for (platform::SpriteRenderer* r : o.componentsOf<platform::SpriteRenderer>())
      if (r->isEnabled()) {
        // Only a renderer found enabled is noted, so the restoring loop never switches on one that
        // was already off, and a tagged object inside another tagged one is not listed twice.
        r->setEnabled(false);
        hidden.push_back(r);
      }
    for (const auto& child : o.children()) hide(*child);
  };
  for (platform::SceneObject* o : engine.findAllWithTag(kLeftOutOfPhotos)) hide(*o);
  return hidden;
}
}  // namespace

void takePartyPhoto(platform::Engine& engine) {
  auto* album = platform::PhotoAlbum::find(engine);
  if (!album) {
    engine.log().info("party photo not taken: no album to keep it in");
    return;
  }
  const std::vector<platform::SpriteRenderer*> hidden = hideLeftOut(engine);
  album->take();
  for (platform::SpriteRenderer* r : hidden) r->setEnabled(true);
}

}  // namespace party
