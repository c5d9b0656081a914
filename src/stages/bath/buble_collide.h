#pragma once
// A soap spot that is also a bubble (the children of "BubblesObj"), or a
// water drop (the children of "WaterObj"). The soap ("Tag7") lathers a spot,
// the shower in its second role ("Tag8") rinses a bubble away, the towel
// ("Tag9") wipes a drop dry in ten strokes. GameManager.Count counts each
// phase; reaching its goal ends the phase and wakes the next icon.

#include "platform/component.h"

class bubleCollide : public platform::Component {
 public:
  void triggerEnter(platform::Collider& other) override;

 private:
  void lathered(platform::Collider& soap);
  void rinsed();
  void wiped();
  // A rinsed bubble pops where it was.
  void pop();
};
