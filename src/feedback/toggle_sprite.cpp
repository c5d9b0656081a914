/*
 * Blinks an object between two pictures: enabled() settles the interval and starts Toggle(), which
 * loops through show() until its sequence is stopped.
 */
#include "feedback/toggle_sprite.h"

#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

using namespace platform;

void Toggle_Sprite::enabled() {
  // The draw overwrites the field itself, so the configured interval is lost.
  if (onOffRandomly) onOffAfterTime = engine().random().range(minRange, maxRange);
  startSequence(Toggle());
}

Sequence Toggle_Sprite::Toggle() {
  // Read once, so a later change to onOffAfterTime waits for the next activation.
  const float T = onOffAfterTime;
  for (;;) {
    co_await wait(T);
    // The component chosen here is reused for the return to picture 0.
    bool onRenderer = show(1);
    co_await wait(T);
    show(0, onRenderer);
    if (auto* sound = object().findComponent<AudioSource>()) sound->play();
  }
}

bool Toggle_Sprite::show(std::size_t picture) {
  bool onRenderer = object().findComponent<SpriteRenderer>() != nullptr;
  show(picture, onRenderer);
  return onRenderer;
}

void Toggle_Sprite::show(std::size_t picture, bool onRenderer) {
  // With a single picture in the list, the first show(1) throws.
  if (picture >= spritesToToggle.size())
    throw LookupError("Toggle_Sprite on '" + object().path() + "' has no picture " + std::to_string(picture));
  if (onRenderer)
    object().getComponent<SpriteRenderer>().sprite = spritesToToggle[picture];
  else
    object().getComponent<UIImage>().sprite = spritesToToggle[picture];
}
