/*
 * Slides "Next" in from off screen and, when pressed, moves on to the following scene or to scene
 * 1.
 */
#include "shell/placeholder_stage.h"

#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "shell/scene_flow.h"

void PlaceholderStage::start() {
  platform::SceneObject& button = engine().require("Next");
  // The scene's own position is the target, so read it before moving the button away.
  platform::Vec3 shown = button.position();
  button.setPosition(nextFrom);
  platform::tween::move(button, shown, 1).ease(platform::Ease::InOutBack).delay(slideDelay);
}

void PlaceholderStage::nextStage() {
  platform::Engine& e = engine();
  if (e.buildList().contains(e.sceneIndex() + 1))
    loadNextScene(e);
  else
    e.loadScene(1);
}
