#pragma once
// The piping cone's nozzle: each armed piping spot ("Tag2") it touches is
// piped (the stage shows the chosen cone's layer there).

#include "platform/component.h"

class pipingcol : public platform::Component {
 public:
  void triggerEnter(platform::Collider& other) override;
};
