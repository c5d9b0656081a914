/*
 * Slides the fan of pause buttons out and back, and carries out what a press on one of them asks
 * for. Pause_Menu_Get_Name turns the pressed object's name into a call on the scene's
 * Pause_Menu_New. pause and close run the tweens and switch the colliders; home, restart and back
 * go through leave, which sets leaving_ and starts a sequence that waits before loading a scene.
 * leaving_ is never set back, so presses after it are dropped.
 */
#include "shell/pause_menu_new.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/links_fun.h"

using namespace platform;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr const char* kPauseButton = "PauseBtn";
constexpr const char* kSocialButton = "fb";
}  // namespace

void Pause_Menu_New::switchColliders(SceneObject& pauseButton, bool on) {
  // A child that takes no presses (a picture) has no collider to switch.
  for (const auto& child : pauseButton.children())
    if (auto* c = child->findComponent<BoxCollider>()) c->setEnabled(on);
}

void Pause_Menu_New::showSocialButton(SceneObject& pauseButton, bool show) {
  SceneObject* fb = pauseButton.findChild(kSocialButton);
  if (!fb) return;
  // Ends a tween still running on the button; otherwise the shrinking of a quick close could
  // finish after a reopening and deactivate the button again.
  tween::kill(*fb);
  if (show) {
    fb->setActive(true);
    // Starts from nothing, so the tween pops it up to the scale that start noted.
    fb->setLocalScale({0, 0, 1});
    tween::scale(*fb, socialScale_, kSlideSeconds).ease(Ease::OutBack);
  } else {
    // Shrinks in half the slide time, 0.25 s, and is deactivated only at the end. The reference is
    // resolved again then, since the object may be gone by that time.
    tween::scale(*fb, {0, 0, 1}, kSlideSeconds * 0.5f).onComplete(*this, [fb = ObjectRef(fb)] {
      if (auto* o = fb.get()) o->setActive(false);
    });
  }
}

void Pause_Menu_New::start() {
  // The scale is noted before showSocialButton first sets it to zero; without the button it stays
  // 1, 1, 1.
  if (SceneObject* button = engine().find(kPauseButton))
    if (SceneObject* fb = button->findChild(kSocialButton)) socialScale_ = fb->localScale();
}

void Pause_Menu_New::pause() {
  Engine& e = engine();
  SceneObject& button = e.require(kPauseButton);
  // Four buttons line up below the pause button about 0.76 apart: restart at -0.78, back at -1.53,
  // rate at -2.31, close at -3.07. Only home goes sideways.
  tween::localMoveY(e.require("rate"), -2.31f, kSlideSeconds);
  tween::localMoveY(e.require("back"), -1.53f, kSlideSeconds);
  tween::localMoveX(e.require("home"), Right ? -0.86f : 0.86f, kSlideSeconds);
  tween::localMoveY(e.require("restart"), -0.78f, kSlideSeconds);
  tween::localMoveY(e.require("close"), -3.07f, kSlideSeconds);
  switchColliders(button, true);
  open_ = true;
  showSocialButton(button, true);
}

void Pause_Menu_New::close() {
  Engine& e = engine();
  SceneObject& button = e.require(kPauseButton);
  switchColliders(button, false);
  // The way back is a single position for all five buttons, not a local offset for each.
  const Vec3 home = button.position();
  for (const char* name : {"rate", "back", "home", "restart", "close"})
    tween::move(e.require(name), home, kSlideSeconds);
  open_ = false;
  showSocialButton(button, false);
}

void Pause_Menu_New::leave(const char* sequence) {
  // One press leaves: the fan takes no second one on the way out.
  leaving_ = true;
  // This switches the children's colliders only. The pause button's own stays on, which is why
  // Pause_Menu_Get_Name asks leaving() as well.
  if (SceneObject* button = engine().find(kPauseButton)) switchColliders(*button, false);
  startSequence(sequence);
}

void Pause_Menu_New::home() { leave("w_home"); }

void Pause_Menu_New::restart() { leave("w_restart"); }

void Pause_Menu_New::back() { leave("w_back"); }

// Does not go through leave: the scene stays, so the fan must keep taking presses.
void Pause_Menu_New::rate() { startSequence("w_rate"); }

void Pause_Menu_New::facebook() {
  const std::string link = engine().requireComponent<Links_Fun>().facebook;
  engine().log().info(link);
  openLink(engine(), link, links::kSocial);
}

void Pause_Menu_New::PressSound() {}

Sequence Pause_Menu_New::w_home() {
  co_await wait(kLeaveSeconds);
  engine().loadScene(0);
}

Sequence Pause_Menu_New::w_restart() {
  co_await wait(kLeaveSeconds);
  engine().loadScene(engine().sceneIndex());
}

Sequence Pause_Menu_New::w_back() {
  co_await wait(kLeaveSeconds);
  engine().loadScene(1);
}

Sequence Pause_Menu_New::w_rate() {
  co_await wait(kLeaveSeconds);
  // Built now, so it needs no AdsIds; the game is not marked as rated.
  openLink(engine(), links::storePage(engine()), links::kStorePage);
}

void Pause_Menu_Get_Name::pointerDown() {
  name = object().name();
  // Looked up only once a name has matched, so an object with another name does not require a menu
  // in the scene.
  auto menu = [this]() -> Pause_Menu_New& { return engine().requireComponent<Pause_Menu_New>(); };
  // On the way out of the scene the fan takes no more presses, its pause button's included.
  if (auto* m = engine().findComponent<Pause_Menu_New>(); m && m->leaving()) return;
  if (name == kPauseButton)
    menu().pause();
  else if (name == "close")
    menu().close();
  else if (name == "home")
    menu().home();
  else if (name == "restart")
    menu().restart();
  else if (name == "back")
    menu().back();
  else if (name == "rate")
    menu().rate();
  else if (name == kSocialButton)
    menu().facebook();
}
