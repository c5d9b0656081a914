#pragma once
// The fan pause menu: five small buttons ("rate", "back", "home", "restart",
// "close") that slide out of the pause button "PauseBtn" and back into it,
// plus the social page button "fb", which pops up beside "rate" while the
// fan is open. The buttons are children of "PauseBtn"; their 3D box
// colliders are on only while the fan is open. The stage behind keeps running.
//
// Home leads to the splash (which leads on to the home menu), back to the
// home menu, restart to this scene again, each 0.5 s after the press; rate
// opens the store page 0.5 s after it, behind the grown-up gate.

#include <string>

#include "platform/component.h"
#include "platform/sequence.h"

class Pause_Menu_New : public platform::Component {
 public:
  bool Right = false;  // "home" slides out to the left (true) or to the right

  void start() override;

  void pause();
  void close();
  void home();
  void restart();
  void back();
  void rate();
  void facebook();
  void PressSound();

  platform::Sequence w_home();
  platform::Sequence w_restart();
  platform::Sequence w_back();
  platform::Sequence w_rate();

  bool isOpen() const { return open_; }
  // A press that leaves the scene is under way: the back key leaves it alone.
  bool leaving() const { return leaving_; }

 private:
  void switchColliders(platform::SceneObject& pauseButton, bool on);
  void showSocialButton(platform::SceneObject& pauseButton, bool show);
  void leave(const char* sequence);

  bool open_ = false;
  bool leaving_ = false;
  platform::Vec3 socialScale_{1, 1, 1};
};

// On each button of the fan (and "PauseBtn"): a press on it acts on the
// scene's Pause_Menu_New by the button's object name.
class Pause_Menu_Get_Name : public platform::Component {
 public:
  std::string name;  // the button's object name, taken again at every press

  void pointerDown() override;
};
