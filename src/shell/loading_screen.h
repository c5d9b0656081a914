#pragma once
// The loading bar overlay at the start of a scene: it fills by 0.01 a frame,
// pauses 1.5 s at three quarters with `ad_call` shown, then finishes and
// hides itself. It loads no scene. A bar without a UI image is one error
// line, and the overlay goes away.

#include "platform/component.h"
#include "platform/sequence.h"

namespace platform {
class UIImage;
}

class loading_screen : public platform::Component {
 public:
  platform::ObjectRef bar;      // carries the UI image whose fill is the bar
  platform::ObjectRef ad_call;  // shown at the pause
  bool fill_bar = false;
  bool show_it = false;
  bool go_next = false;

  void start() override;
  void update() override;
  platform::Sequence play_it();

 private:
  platform::UIImage* barImage();
  bool broken_ = false;
};
