#pragma once
// What happens when an animation of the mixing stage ends. Each operation is
// called by an end event of the animation of the object carrying it: the
// egg's crack (StopEgg), the batter's stirring (StopMixing), and any object
// that is to vanish after its animation has run twice (Stop1Ani).

#include <cstdint>

#include "platform/component.h"

class StopAni : public platform::Component {
 public:
  void StopEgg();
  void StopMixing();
  void Stop1Ani();

  std::int32_t calls() const { return A; }

 private:
  std::int32_t A = 0;  // calls of Stop1Ani so far
};
