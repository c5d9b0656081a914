#pragma once
// Makes its object blink between two pictures: the resting picture 0 for T
// seconds, picture 1 for T, and so on, with its audio source (if any) played
// at every return to picture 0. T is onOffAfterTime, or, with onOffRandomly,
// a fresh draw from [minRange, maxRange] at every activation.

#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_library.h"

class Toggle_Sprite : public platform::Component {
 public:
  std::vector<platform::SpriteRef> spritesToToggle;  // picture 0, picture 1
  float onOffAfterTime = 1;
  bool onOffRandomly = false;
  float minRange = 1;
  float maxRange = 3;

  void enabled() override;
  // The sequence dies with the object's activation; a switched-off
  // component must not leave a second blinker running when switched on again.
  void disabled() override { stopSequences(); }

  platform::Sequence Toggle();

 private:
  // Shows a picture on the sprite renderer, or on the UI image when the
  // object has no renderer; true when it was the renderer.
  bool show(std::size_t picture);
  void show(std::size_t picture, bool onRenderer);
};
