#pragma once
// The dress-up stage's controller: the three category icons each open their
// panel of items and close the other two; "Next" leaves the stage.

#include <vector>

#include "platform/component.h"

class DressingScript : public platform::Component {
 public:
  // The item panels of category icons 1, 2 and 3, in that order.
  std::vector<platform::ObjectRef> Panelsss;

  // A category icon's number: 1 glasses, 2 bows, 3 caps. Any other number
  // only clicks.
  void Btn(int select);
  void next();
};
