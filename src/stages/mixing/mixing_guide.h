#pragma once
// The mixing stage's nudge: the hint carries the ingredient whose turn it is
// (the one that can be taken) into the bowl, then the spoon once it has
// come, and shows "Next" at the end. It points only at things standing still
// in view, so never at a packet in mid-hop, but at the first one as soon as
// it has landed; while the bowl is busy it rests.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "stages/kit/hint_aim.h"

class MixingGuide : public platform::Component {
 public:
  std::vector<platform::ObjectRef> ingredients;  // in their order
  platform::ObjectRef spoon;
  platform::ObjectRef bowl;
  platform::ObjectRef next;
  platform::Vec3 intoBowl{0, 1, 0};  // where a carry ends, from the bowl's position

  void update() override;

 private:
  platform::SceneObject* wanted() const;

  kit::HintAim aim_;
};
