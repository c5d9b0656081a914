#pragma once
// The oven's inside: the mould that reaches it leaves the child's hands,
// slides in, the door closes behind it, and the timer knob wakes up.

#include "platform/component.h"
#include "platform/sequence.h"

class ovenCol : public platform::Component {
 public:
  void triggerEnter(platform::Collider& other) override;

 private:
  platform::Sequence slideIn(platform::ObjectRef mould);
};
