/*
 * Switches the target's active state for a button, and throws an error naming this object when no
 * target is set.
 */
#include "shell/show_hide.h"

#include "platform/errors.h"

platform::SceneObject& ShowHide::requireTarget() const {
  if (auto* t = target.get()) return *t;
  throw platform::LookupError("'" + object().name() + "' has no object to show or hide");
}

void ShowHide::Show() { requireTarget().setActive(true); }

void ShowHide::Hide() { requireTarget().setActive(false); }

void ShowHide::Toggle() {
  platform::SceneObject& t = requireTarget();
  // Flips the target's own flag, even if an inactive parent hides it.
  t.setActive(!t.activeSelf());
}
