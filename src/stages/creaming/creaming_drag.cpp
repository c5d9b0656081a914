#include "stages/creaming/creaming_drag.h"

#include "input/drag/drag3.h"
#include "input/drag/tool_effects.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "stages/kit/stage_kit.h"

using namespace platform;

namespace creaming {
namespace {

void takeCone(SceneObject& cone, Vec3& home) {
  Engine& e = cone.engine();
  auto& stage = e.requireComponent<ConeState>();
  home = stage.coneTaken(home);
  // Before the child picks a cone there is nothing to pipe with (no "P0").
  stage.piping = stage.B;
  if (stage.piping > 0) tool_effects::start(kit::requireNumbered(e, "P", stage.piping));
}

void letGoOfCone(SceneObject& cone) {
  Engine& e = cone.engine();
  auto& stage = e.requireComponent<ConeState>();
  // The effect started at the press, even if another cone was chosen meanwhile.
  if (stage.piping > 0) tool_effects::stop(kit::requireNumbered(e, "P", stage.piping));
  stage.piping = 0;
  stage.coneLetGo();
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  DragRoles& roles = Drag3::roles(registry);
  roles.add({
      .takes = DragRole::named("Spoon1"),
      .letGo =
          [](SceneObject& spoon) {
            spoon.engine().require("shave-cream_M1OjT9Nd").getComponent<AudioSource>().stop();
          },
  });
  roles.add({.takes = DragRole::named("face-1-piping"), .pressed = takeCone, .letGo = letGoOfCone});
}

}  // namespace creaming
