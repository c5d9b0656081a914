#pragma once
// The matching stage's nudge: the hint carries the first thing still to be
// put away to its outline, moves on to the next one as things are matched,
// and shows "Next" once all five are in place.

#include <cstdint>

#include "platform/component.h"

class MatchingGuide : public platform::Component {
 public:
  std::int32_t items = 5;  // things tagged "Tag"+n, their outlines "Item"+n, n from 0

  void start() override;
  void update() override;

 private:
  void pointAtNext();

  platform::ObjectRef current_;
  bool done_ = false;
};
