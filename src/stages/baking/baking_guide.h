#pragma once
// The baking stage's nudge where its own hands do not point: the oven and
// the knob have theirs ("hand", "hand1"); the hint carries the mould into
// the open oven and shows "Next" once it has come in. It points only at
// things standing still in view.

#include "platform/component.h"
#include "platform/math.h"
#include "stages/kit/hint_aim.h"

class BakingGuide : public platform::Component {
 public:
  platform::ObjectRef mould;
  platform::ObjectRef oven;
  platform::ObjectRef next;
  platform::Vec3 intoOven{1.05f, -0.49f, 0};  // where the mould's carry ends

  void update() override;

 private:
  platform::SceneObject* wanted() const;

  kit::HintAim aim_;
};
