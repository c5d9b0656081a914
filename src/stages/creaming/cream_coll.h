#pragma once
// The spoon's cream counter: each cream spot ("Tag1") that enters its
// trigger area is counted in GameManager.raycounnt and taken away, and the
// cream sound starts over. The 418th spot ends creaming: the plate moves to
// the centre, the spoon, the bowl and the trail go, the cake shows all its
// cream and the decorating controls appear. Spots after that are not counted.

#include "platform/component.h"

class creamColl : public platform::Component {
 public:
  void start() override;
  void triggerEnter(platform::Collider& other) override;

 private:
  void finishCreaming();

  bool done_ = false;
};
