#include "shell/main_menu_button.h"

#include "input/button/pivra_button.h"
#include "platform/engine.h"
#include "platform/media/application.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"
#include "platform/tween/tween.h"
#include "shell/ads_ids.h"
#include "shell/back_key.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/loading_screen.h"
#include "shell/party_record.h"
#include "shell/settings_keys.h"

using namespace platform;

void setButtonPartsEnabled(SceneObject& button, bool enabled) {
  if (auto* c = button.findComponent<BoxCollider2D>()) c->setEnabled(enabled);
  if (auto* c = button.findComponent<UIButton>()) c->setEnabled(enabled);
  if (auto* c = button.findComponent<BoxCollider>()) c->setEnabled(enabled);
  if (auto* c = button.findComponent<PivraButton>()) c->setEnabled(enabled);
}

void MainMenuButton::created() {
  SettingsStore& settings = engine().settings();
  // Any stored value other than 0 or 1 leaves sprite, volume and button message as the scene set
  // them.
  if (settings.get(settings_keys::kSounds) == 0) showSound(false);
  if (settings.get(settings_keys::kSounds) == 1) showSound(true);
}

void MainMenuButton::showSound(bool on) {
  // The order matches the toggles: sprite, volume, then the next message.
  if (on) {
    // ActionUp names the method for the next press, so it's the opposite of the state shown.
    soundBtn->getComponent<PivraButton>().ActionUp = "Disable_Sound";
    soundBtn->getComponent<SpriteRenderer>().sprite = soundOn;
    AudioSystem::of(engine()).setGlobalVolume(1);
  } else {
    soundBtn->getComponent<SpriteRenderer>().sprite = soundOff;
    AudioSystem::of(engine()).setGlobalVolume(0);
    soundBtn->getComponent<PivraButton>().ActionUp = "Enable_Sound";
  }
}

void MainMenuButton::update() {
  if (!menuBackKeyReleased(engine())) return;
  // Under the loading cover the menu cannot be seen: a dialog opened now
  // would wait there unseen, with the menu locked behind it.
  if (engine().findComponent<loading_screen>()) return;
  SettingsStore& settings = engine().settings();
  // An open dialog is closed in whatever scene this runs; the toggle goes back to 0 so that the
  // next press opens one again.
  if (DialgouOpen) {
    settings.set(settings_keys::kEscBtn, 0);
    HideAllPanel();
    return;
  }
  if (engine().sceneIndex() != 1) return;
  // From 0, the press stores 1 and opens a dialog: rate-us while kRateUs is 0, exit after that.
  // From 1 with no dialog open, it just stores 0, and the press after it opens one.
  if (settings.get(settings_keys::kEscBtn) == 0) {
    settings.set(settings_keys::kEscBtn, 1);
    if (settings.get(settings_keys::kRateUs) != 0)
      ExitPanelShow();
    else
      RateUsShow();
  } else {
    settings.set(settings_keys::kEscBtn, 0);
    HideAllPanel();
  }
}

void playMenuSound(SceneObject& menu, const ClipRef& clip) {
  if (!clip) return;
  auto* source = menu.findComponent<AudioSource>();
  if (!source) {
    source = &menu.addComponent<AudioSource>();
    source->playOnAwake = false;
  }
  source->playOneShot(clip, 1);
}

void MainMenuButton::play(const ClipRef& clip) { playMenuSound(object(), clip); }

bool MainMenuButton::aDialogIsShown() const {
  // Asks the panels themselves, not DialgouOpen, and copes with either being unset.
  const SceneObject* exit = ExistPanel.get();
  const SceneObject* rate = RateUs.get();
  return (exit && exit->activeSelf()) || (rate && rate->activeSelf());
}

void MainMenuButton::RateUsShow() {
  play(dialogOpenSound);
  DialgouOpen = true;
  DisableAllButtons();
  ExistPanel->setActive(false);
  RateUs->setActive(true);
}

void MainMenuButton::ExitPanelShow() {
  play(dialogOpenSound);
  DialgouOpen = true;
  DisableAllButtons();
  ExistPanel->setActive(true);
  RateUs->setActive(false);
}

void MainMenuButton::HideAllPanel() {
  // The back key's toggle runs this with nothing open: no sound then.
  if (aDialogIsShown()) play(dialogCloseSound);
  DialgouOpen = false;
  EnableAllButons();
  ExistPanel->setActive(false);
  RateUs->setActive(false);
}

void MainMenuButton::DisableAllButtons() {
  for (const auto& b : Buttons) setButtonPartsEnabled(*b, false);
}

void MainMenuButton::EnableAllButons() {
  for (const auto& b : Buttons) setButtonPartsEnabled(*b, true);
}

void MainMenuButton::ExitApplication() { Application::of(engine()).quit(); }

// The address is the copy AdsIds keeps; if it's empty, nothing opens and the error line carries
// this name.
void MainMenuButton::PrivacyPolicy() { openLink(engine(), AdsIds::PrivacyPolicy, links::kPrivacyPolicy); }

void MainMenuButton::GoingToStore() {
  // Rated only once a grown-up has passed the gate, not by a child's tap.
  // The store covers the game; the parent who comes back finds the menu, not the dialog again.
  openLinkBehindGate(
      engine(), links::storePage(engine()),
      [&e = engine()] {
        e.settings().set(settings_keys::kRateUs, 1);
        // Looked up when the callback runs, since the sum may take a while; hiding the panels also
        // unlocks the buttons.
        if (auto* menu = e.findComponent<MainMenuButton>()) menu->HideAllPanel();
      },
      links::kStorePage);
}

void MainMenuButton::MoreGames() { openLink(engine(), AdsIds::moreGames, links::kMoreGames); }

void MainMenuButton::Disable_Sound() {
  soundBtn->getComponent<SpriteRenderer>().sprite = soundOff;
  AudioSystem::of(engine()).setGlobalVolume(0);
  // Stored so that created brings the same state back next time.
  engine().settings().set(settings_keys::kSounds, 0);
  soundBtn->getComponent<PivraButton>().ActionUp = "Enable_Sound";
}

void MainMenuButton::Enable_Sound() {
  soundBtn->getComponent<SpriteRenderer>().sprite = soundOn;
  AudioSystem::of(engine()).setGlobalVolume(1);
  engine().settings().set(settings_keys::kSounds, 1);
  soundBtn->getComponent<PivraButton>().ActionUp = "Disable_Sound";
}

void MainMenuButton::playgame() {
  engine().log().info("play game");
  DisableAllButtons();
  // A new play, a new party: the last one was shown here until now.
  party::PartyRecord::current().startNew(engine());
  invoke("loadnextlevel", 1);
  // The second before the stage shows: the menu fades out instead of standing still.
  if (SceneObject* cover = leaveCover.get()) {
    cover->setActive(true);
    if (auto* picture = cover->findComponent<SpriteRenderer>()) {
      const float shown = picture->color.a;
      picture->color.a = 0;
      tween::fade(*picture, shown, 0.9f);
    }
  }
}

void MainMenuButton::loadnextlevel() { engine().loadScene(2); }
