/*
 * Runs the pause panel: it sets the panel up when shown, locks its buttons once a choice is made,
 * and carries out that choice through calls delayed by name. Resume and the three ways out share
 * _delay(), which hides the panel; leave() also queues a scene load after it. hiding_ covers the
 * short wait of a resume, while leaving_ stays set from the press on, so busy() holds until the
 * scene is replaced.
 */
#include "shell/paused_menu.h"

#include "platform/engine.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/ui.h"
#include "platform/tween/tween.h"
#include "shell/ads_ids.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/settings_keys.h"

using namespace platform;

namespace {
// The toolkit button itself stays on: with its 3D box collider off it takes no press.
void setPressable(SceneObject& button, bool on) {
  // A button may carry any mix of these three, so each is looked up and switched on its own.
  if (auto* c = button.findComponent<BoxCollider2D>()) c->setEnabled(on);
  if (auto* c = button.findComponent<UIButton>()) c->setEnabled(on);
  if (auto* c = button.findComponent<BoxCollider>()) c->setEnabled(on);
}
}  // namespace

// Read once, before enabled() shrinks the card; reading it at each showing could catch a
// half-finished pop and make the card smaller every time.
void Paused_Menu::created() {
  if (auto* c = card.get()) cardScale_ = c->localScale();
}

void Paused_Menu::enabled() {
  hiding_ = false;
  if (!leaving_) EnableAllButons();  // shown again on the way out: it stays locked
  // The live volume decides, not the saved setting, so the switch matches what is heard.
  const bool muted = AudioSystem::of(engine()).globalVolume() == 0;
  if (auto* o = soundOn.get()) o->setActive(muted);
  if (auto* o = soundOff.get()) o->setActive(!muted);
  if (auto* c = card.get()) {
    c->setLocalScale(cardScale_ * 0.8f);
    tween::scale(*c, cardScale_, 0.3f).ease(Ease::OutBack);
  }
}

void Paused_Menu::Paused_Fun() {}

void Paused_Menu::PanelOff() {
  engine().log().error("cross button + resume");
  DisableAllButtons();
  hiding_ = true;
  invoke("_delay", 0.2f);
}

// After a resume this ends busy(); after leave() the panel hides too, but leaving_ keeps busy()
// true.
void Paused_Menu::_delay() {
  hiding_ = false;
  object().setActive(false);
  engine().clock().timeScale = 1;
}

void Paused_Menu::enable_sounds() {
  AudioSystem::of(engine()).setGlobalVolume(1);
  soundOn->setActive(false);
  soundOff->setActive(true);
  engine().settings().set(settings_keys::kSounds, 1);
}

void Paused_Menu::Disable_sounds() {
  AudioSystem::of(engine()).setGlobalVolume(0);
  soundOn->setActive(true);
  soundOff->setActive(false);
  engine().settings().set(settings_keys::kSounds, 0);
}

// Both strings must be registered operations. The panel goes at 0.2 s and the load runs at 1 s.
void Paused_Menu::leave(const char* line, const char* load) {
  engine().log().info(line);
  leaving_ = true;
  DisableAllButtons();
  invoke("_delay", 0.2f);
  invoke(load, 1);
}

void Paused_Menu::Home_Fun() { leave("Go to the Home Screen (MainMenu)", "gotohome"); }

void Paused_Menu::gotohome() { engine().loadScene("Scene1"); }

void Paused_Menu::Back_Fun() { leave("Go to the Previous Page ", "myBackBtn"); }

void Paused_Menu::myBackBtn() { engine().loadScene(engine().sceneIndex() - 1); }

void Paused_Menu::Restart_Fun() { leave("Reload the Current Scene ", "myrestartBtn"); }

void Paused_Menu::myrestartBtn() { engine().loadScene(engine().sceneIndex()); }

// The callback captures the engine rather than this panel, so it does not depend on the panel
// still existing when the gate is passed.
void Paused_Menu::GoingToStore() {
  // Rated only once a grown-up has passed the gate, not by a child's tap.
  openLinkBehindGate(
      engine(), AdsIds::appId, [&e = engine()] { e.settings().set(settings_keys::kRateUs, 1); }, links::kStorePage);
}

void Paused_Menu::More_Page() { invoke("gotomorepage", 0.5f); }

void Paused_Menu::gotomorepage() { openLink(engine(), AdsIds::moreGames, links::kMoreGames); }

void Paused_Menu::DisableAllButtons() {
  for (const auto& b : Buttons) setPressable(*b, false);
}

void Paused_Menu::EnableAllButons() {
  for (const auto& b : Buttons) setPressable(*b, true);
}
