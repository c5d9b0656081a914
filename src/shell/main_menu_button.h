#pragma once
// The home menu: play, sound on and off, the rate-us and exit dialogs, the
// back key, quitting, and the store, privacy and more-games pages.
//
// Besides what every home menu has, the scene may give the dialogs a sound
// as they open and close, and a cover that fades in over the menu in the
// second between the press on play and the first stage.

#include <vector>

#include "platform/component.h"
#include "platform/media/audio_clip.h"
#include "platform/sprites/sprite_library.h"

class MainMenuButton : public platform::Component {
 public:
  platform::ObjectRef ExistPanel;  // the exit dialog
  platform::ObjectRef RateUs;      // the rate-us dialog
  platform::ObjectRef soundBtn;
  std::vector<platform::ObjectRef> Buttons;  // locked while a dialog is open
  platform::SpriteRef soundOn;
  platform::SpriteRef soundOff;
  bool DialgouOpen = false;
  platform::ClipRef dialogOpenSound;   // may be unset
  platform::ClipRef dialogCloseSound;  // may be unset
  // A picture over the whole menu, hidden; play fades it in to its own
  // colour's opacity. May be unset.
  platform::ObjectRef leaveCover;

  void created() override;
  void update() override;

  void RateUsShow();
  void ExitPanelShow();
  void HideAllPanel();
  void DisableAllButtons();
  void EnableAllButons();
  void ExitApplication();
  void PrivacyPolicy();
  void GoingToStore();
  void MoreGames();
  void Disable_Sound();
  void Enable_Sound();
  void playgame();
  void loadnextlevel();

 private:
  void showSound(bool on);
  void play(const platform::ClipRef& clip);
  bool aDialogIsShown() const;
};

// Plays a menu's own sound (a dialog opening) on its object, through an audio
// source added there the first time; an unset clip plays nothing.
void playMenuSound(platform::SceneObject& menu, const platform::ClipRef& clip);

// Switches every part of a menu button that takes presses on or off: its 2D
// box collider, UI button, 3D box collider and toolkit button, where present.
void setButtonPartsEnabled(platform::SceneObject& button, bool enabled);
