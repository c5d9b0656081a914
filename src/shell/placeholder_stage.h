#pragma once
// Stands in for a stage whose play is still to come: the scene shows its
// background, and its "Next" button slides into view at once. The last
// scene of the build list leads home.

#include "platform/component.h"
#include "platform/math.h"

class PlaceholderStage : public platform::Component {
 public:
  platform::Vec3 nextFrom{12, -3.5f, 0};  // where "Next" waits off screen
  float slideDelay = 0.5f;

  void start() override;
  void nextStage();
};
