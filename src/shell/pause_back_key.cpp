/*
 * Turns one back key release into a toggle of the pause panel or, with no panel set, the fan menu.
 */
#include "shell/pause_back_key.h"

#include "platform/engine.h"
#include "shell/back_key.h"
#include "shell/pause_menu_new.h"
#include "shell/paused_menu.h"

void PauseBackKey::update() {
  if (!menuBackKeyReleased(engine())) return;
  if (platform::SceneObject* p = panel.get()) {
    Paused_Menu& menu = p->getComponent<Paused_Menu>();
    // A release during this time is dropped, not kept for later.
    if (menu.busy()) return;
    if (p->activeSelf())
      menu.PanelOff();
    else
      p->setActive(true);
    return;
  }
  Pause_Menu_New& fan = engine().requireComponent<Pause_Menu_New>();
  if (fan.leaving()) return;
  if (fan.isOpen())
    fan.close();
  else
    fan.pause();
}
