#pragma once
// The foam on the pup's head. The shampoo's pour ("Tag1") entering it makes
// it grow and sends the bottle away; then the shower slides in. Every
// physics step the shower ("Tag6") stays in it, the foam and the mud in the
// hair ("Dirt1") fade a little; once the foam is gone the shower leaves and
// the second icon wakes.

#include "platform/component.h"
#include "platform/sequence.h"

class coliddebath : public platform::Component {
 public:
  void triggerEnter(platform::Collider& other) override;
  void triggerStay(platform::Collider& other) override;

 private:
  platform::Sequence shampooed(platform::Collider& pour);
  void rinsed();
};
