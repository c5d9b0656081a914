#pragma once
// The back key in a stage: it opens the stage's pause menu, and closes it
// when it is open (resume). It waits while the menu hides itself or leaves
// the scene, while an ad is up and while the grown-up gate is open.
//
// With `panel` set it drives that pause panel (Paused_Menu); without, the
// scene's fan menu (Pause_Menu_New).

#include "platform/component.h"

class PauseBackKey : public platform::Component {
 public:
  platform::ObjectRef panel;

  void update() override;
};
