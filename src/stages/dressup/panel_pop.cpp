/*
 * Takes the panel's own scale once, at creation, and each enabling restarts the growth towards it.
 */
#include "stages/dressup/panel_pop.h"

#include "platform/object.h"
#include "platform/tween/tween.h"

void PanelPop::created() { rest_ = object().localScale(); }

void PanelPop::enabled() {
  platform::SceneObject& panel = object();
  // Ends a growth still running after a quick reopen, so two tweens never compete for the scale.
  platform::tween::kill(panel);
  panel.setLocalScale(rest_ * from);
  platform::tween::scale(panel, rest_, seconds).ease(platform::Ease::OutBack);
}
