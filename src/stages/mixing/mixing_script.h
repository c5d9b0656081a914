#pragma once
// The mixing stage's controller: the ingredients hop onto the table one
// after another when the stage opens, and "Next" leads on to the oven.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"

class MixingScript : public platform::Component {
 public:
  std::vector<platform::ObjectRef> Items;  // kept for the scene file; the stage reads none of them
  // Where child i of "GameObject" lands, in that object's local space.
  std::vector<platform::Vec2> Itpst;

  void start() override;
  void next();

 private:
  platform::Sequence openingHop();
};
