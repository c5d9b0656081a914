/*
 * Runs the party as one sequence: begin starts it, the cake and present tweens are all set going
 * at once with their own delays, and a single wait then leads to the photo. The photo's time
 * therefore counts from begin, not from the end of the tweens.
 */
#include "stages/gift/party_time.h"

#include <cstddef>

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/party_photo.h"

using namespace platform;

void PartyTime::begin() { startSequence(party()); }

Sequence PartyTime::party() {
  if (SceneObject* table = cake.get()) tween::move(*table, cakeAt, kCakeMove).ease(Ease::InOutQuad).delay(kCakeAway);
  // Stops at the shorter list, so a present without a place stays on the shelf.
  for (std::size_t k = 0; k < presents.size() && k < around.size(); ++k) {
    SceneObject* present = presents[k].get();
    if (!present) continue;
    // The fourth present (k = 3) sets off at 0.5 + 0.45 = 0.95 s and lands at 1.55 s, before the
    // photo at 2 s.
    const float when = kPresentsDown + 0.15f * static_cast<float>(k);
    tween::jump(*present, around[k], 1.2f, 1, 0.6f).ease(Ease::OutQuad).delay(when);
    tween::scale(*present, present->localScale() * presentScale, 0.6f).delay(when);
  }
  co_await wait(kFlashAt);
  takePhoto();
}

// The photo is of the party as it stands, taken before the flash whitens the
// window; the flash then fades out over the room.
void PartyTime::takePhoto() {
  Engine& e = engine();
  party::takePartyPhoto(e);
  SceneObject* white = flash.get();
  if (!white) return;
  if (auto* shutter = white->findComponent<AudioSource>()) shutter->play();
  auto& picture = white->getComponent<SpriteRenderer>();
  picture.color.a = 1;
  picture.setEnabled(true);
  tween::fade(picture, 0, kFlashFade).ease(Ease::OutQuad).onComplete(*this, [this] {
    if (SceneObject* faded = flash.get()) faded->getComponent<SpriteRenderer>().setEnabled(false);
  });
}
