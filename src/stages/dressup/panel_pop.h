#pragma once
// A panel that pops open: each time it is shown it grows from a little
// smaller to its own size with a soft overshoot, so the child sees which
// icon opened it.

#include "platform/component.h"
#include "platform/math.h"

class PanelPop : public platform::Component {
 public:
  float from = 0.85f;  // the starting size, as a fraction of its own
  float seconds = 0.3f;

  void created() override;
  void enabled() override;

 private:
  platform::Vec3 rest_ = platform::Vec3::one();
};
