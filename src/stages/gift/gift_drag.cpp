/*
 * Lets the present of the opened box be dragged to its place in the room and moves the stage on
 * when it gets there. GameManager's Count selects the present and its place, while GiftTurn's A
 * selects the box to remove and the one to bring in.
 */
#include "stages/gift/gift_drag.h"

#include "feedback/zentiko.h"
#include "input/drag/drag3.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace gift {
namespace {

int opened() { return GameManager::Instance().Count; }

SceneObject& placeOf(Engine& engine) { return kit::requireNumbered(engine, names::kPlace, opened()); }

void showPlace(SceneObject& present, bool shown) {
  placeOf(present.engine()).getComponent<SpriteRenderer>().setEnabled(shown);
}

// The place is looked up before anything is destroyed, and its picture is brought to full opacity
// in no time, so it stands in for the present that goes.
void place(SceneObject& present) {
  Engine& e = present.engine();
  auto& turn = e.requireComponent<GiftTurn>();
  SceneObject& slot = placeOf(e);
  tween::fade(slot.getComponent<SpriteRenderer>(), 1, 0);
  e.destroy(present);
  e.destroy(kit::requireNumbered(e, names::kBox, turn.A));
  zentiko::hit(slot);
  kit::playSuccessSound(e);
  kit::tellFriend(e, kit::reaction::kCheer);
  turn.A += 1;
  // Boxes are numbered 1 to 4: placing the fourth present makes A 5, and no further box is looked
  // up.
  if (turn.A >= 5) {
    zentiko::particles_1();
    zentiko::amazing();
    for (const char* name : {names::kNext, names::kReplay, names::kRate})
      kit::slideIn(e.require(name), -3.55f).delay(kPartySeconds);  // once the party's photo is taken
  } else {
    SceneObject& box = kit::requireNumbered(e, names::kBox, turn.A);
    kit::setOutFromTheEdge(e, box);
    tween::moveY(box, names::kBoxY, 1).ease(Ease::OutBounce);
  }
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  Drag3::roles(registry).add({
      .takes = [](const SceneObject& present) { return present.tag() == kit::numbered(names::kPresentTag, opened()); },
      .pressed = [](SceneObject& present, Vec3&) { showPlace(present, true); },
      // The place test: the present's pivot strictly inside the place's picture.
      .held =
          [](SceneObject& present, Vec3 at) {
            // Tested while the present is held, not when it is let go, so it goes into place as
            // soon as its pivot enters the picture.
            if (placeOf(present.engine()).getComponent<SpriteRenderer>().worldBounds().containsXY(at)) place(present);
          },
      .letGo = [](SceneObject& present) { showPlace(present, false); },
  });
}

}  // namespace gift
