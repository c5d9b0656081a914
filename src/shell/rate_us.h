#pragma once
// The rate-us prompt any scene may carry: shown on the third creation in a
// run and every second one after that, until the player has rated.

#include <cstdint>

#include "platform/component.h"

class RateUs : public platform::Component {
 public:
  platform::ObjectRef oth;      // the prompt panel
  static std::int32_t counter;  // shared by every prompt for the run

  void start() override;
  void HideAllPanel();
  void GoingToStore();
};
