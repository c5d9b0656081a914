#pragma once
// The pause panel of a stage: resume, home, back, restart, rate, more games
// and the sound switch. It sits on the panel itself, which the scene content
// shows (the pause button does, through ShowHide); hiding the panel is
// deactivating this component's object. The stage behind keeps running.
//
// Leaving (home, back, restart) logs its line, hides the panel after 0.2 s
// and loads the scene at 1 s: the delayed load still fires, because a
// delayed call outlives the deactivation of its object. From a press that
// leaves or resumes until the panel is shown again, its buttons are locked,
// so a second tap changes nothing.

#include <vector>

#include "platform/component.h"

class Paused_Menu : public platform::Component {
 public:
  std::vector<platform::ObjectRef> Buttons;  // locked and unlocked together
  platform::ObjectRef soundOn;               // switches sound on; shown while sound is off
  platform::ObjectRef soundOff;              // switches sound off; shown while sound is on
  platform::ObjectRef card;                  // the panel's picture, popped in when shown; may be unset

  void created() override;
  // Shown: the buttons are unlocked and the sound switch shows the sound as it is.
  void enabled() override;

  void Paused_Fun();
  void PanelOff();
  void _delay();
  void enable_sounds();
  void Disable_sounds();
  void Home_Fun();
  void gotohome();
  void Back_Fun();
  void myBackBtn();
  void Restart_Fun();
  void myrestartBtn();
  void GoingToStore();
  void More_Page();
  void gotomorepage();
  void DisableAllButtons();
  void EnableAllButons();

  // Hiding itself or leaving the scene: the back key leaves it alone.
  bool busy() const { return hiding_ || leaving_; }

 private:
  void leave(const char* line, const char* load);

  bool hiding_ = false;
  bool leaving_ = false;
  platform::Vec3 cardScale_{1, 1, 1};
};
