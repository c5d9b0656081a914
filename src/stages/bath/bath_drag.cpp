/*
 * Gives the bath tools their behaviour while dragged. Each role added here pairs a tag with what
 * happens on press and on release, and the shared drag code picks the role by the tool's tag.
 * Effects are started on press and stopped on release, so a new role that starts something in one
 * has to end it in the other.
 */
#include "stages/bath/bath_drag.h"

#include "input/drag/drag.h"
#include "input/drag/tool_effects.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/bath/bath_names.h"
#include "stages/kit/list_at.h"

using namespace platform;

namespace bath {
namespace {

void showTowel(SceneObject& towel, int picture) {
  // The pictures come from the one towelSscript found through the engine, so that component need
  // not sit on the towel itself.
  towel.getComponent<SpriteRenderer>().sprite =
      kit::at(towel.engine().requireComponent<towelSscript>().Change, picture, "Change");
}

// The spray is taken to be the tool's first child, so the order of children in the scene matters.
void spray(SceneObject& tool, Vec3&) { tool_effects::start(tool.child(0)); }
void stopSpraying(SceneObject& tool) { tool_effects::stop(tool.child(0)); }

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  DragRoles& roles = Drag::roles(registry);
  roles.add({
      .takes = DragRole::tagged(names::kShampooTag),
      .pressed =
          [](SceneObject& bottle, Vec3&) {
            tween::rotateBy(bottle, {0, 0, -names::kPourTilt}, 0.5f, RotateSpace::World).ease(Ease::OutQuad);
            tool_effects::start(bottle.child(0));
          },
      .letGo =
          [](SceneObject& bottle) {
            // The way back aims at zero rotation instead of undoing the tilt, so it does not
            // depend on how far the bottle had turned.
            tween::rotate(bottle, {0, 0, 0}, 0.5f).ease(Ease::OutQuad);
            tool_effects::stop(bottle.child(0));
          },
  });
  roles.add({.takes = DragRole::tagged(names::kShowerFoamTag), .pressed = spray, .letGo = stopSpraying});
  roles.add({
      .takes = DragRole::tagged(names::kShowerBubblesTag),
      .pressed = spray,
      .letGo =
          [](SceneObject& shower) {
            stopSpraying(shower);
            // The rubbing sound plays on an object of its own, so stopping the spray would not
            // silence it.
            shower.engine().require(names::kRubSound).getComponent<AudioSource>().stop();
          },
  });
  roles.add({
      .takes = DragRole::tagged(names::kTowelTag),
      .pressed = [](SceneObject& towel, Vec3&) { showTowel(towel, 0); },
      .letGo =
          [](SceneObject& towel) {
            showTowel(towel, 1);
            towel.getComponent<AudioSource>().play();
          },
  });
}

}  // namespace bath
