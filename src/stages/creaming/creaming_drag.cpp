#include "stages/creaming/creaming_drag.h"

#include "input/drag/drag3.h"
#include "input/drag/tool_effects.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "stages/creaming/creaming_names.h"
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
  if (stage.piping > 0) tool_effects::start(kit::requireNumbered(e, names::kPiping, stage.piping));
}

void letGoOfCone(SceneObject& cone) {
  Engine& e = cone.engine();
  auto& stage = e.requireComponent<ConeState>();
  // The effect started at the press, even if another cone was chosen meanwhile.
  if (stage.piping > 0) tool_effects::stop(kit::requireNumbered(e, names::kPiping, stage.piping));
  stage.piping = 0;
  stage.coneLetGo();
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  DragRoles& roles = Drag3::roles(registry);
  roles.add({
      .takes = DragRole::named(names::kSpoon),
      .letGo =
          [](SceneObject& spoon) { spoon.engine().require(names::kSpreadSound).getComponent<AudioSource>().stop(); },
  });
  roles.add({.takes = DragRole::named(names::kCone), .pressed = takeCone, .letGo = letGoOfCone});
}

}  // namespace creaming
