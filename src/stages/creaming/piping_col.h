#pragma once
// The piping cone's nozzle: each armed piping spot ("Tag2") it touches is
// switched off, collider and mask, which uncovers the piped layer there.

#include "platform/component.h"

class pipingcol : public platform::Component {
 public:
  void triggerEnter(platform::Collider& other) override;
};
