#include "stages/decoration/decoration_drag.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "shell/party_record.h"
#include "stages/decoration/decoration_names.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace decoration {
namespace {

// What tells the two rows apart.
struct Row {
  const char* tag;                  // a balloon's tag is this and its number
  std::int32_t GameManager::*turn;  // the number of the balloon whose turn it is
  const char* slot;                 // its place on the wall is this and the number
  std::int32_t BalloonsPlaced::*placed;
  const char* buttons;  // the row of balloon buttons
  int partyRow;         // the room's row of hung balloons in the party record
};
constexpr Row kFirst{names::kRoundTag,   &GameManager::Ballon1, names::kRoundPlace,
                     &BalloonsPlaced::A, names::kRoundRow,      0};
constexpr Row kSecond{names::kHeartTag,   &GameManager::Ballon2, names::kHeartPlace,
                      &BalloonsPlaced::B, names::kHeartRow,      1};

int turn(const Row& row) { return GameManager::Instance().*row.turn; }

SceneObject& slotOf(Engine& engine, const Row& row) { return kit::requireNumbered(engine, row.slot, turn(row)); }

void showSlot(Engine& engine, const Row& row, bool shown) {
  slotOf(engine, row).getComponent<SpriteRenderer>().setEnabled(shown);
}

void hang(SceneObject& balloon, const Row& row) {
  Engine& e = balloon.engine();
  std::int32_t& placed = e.requireComponent<BalloonsPlaced>().*row.placed;
  if (placed <= 3) {
    SceneObject& slot = slotOf(e, row);
    zentiko::hit(slot);
    kit::playSuccessSound(e);
    kit::tellFriend(e, kit::reaction::kJump);
    tween::fade(slot.getComponent<SpriteRenderer>(), 1, 0);
    e.destroy(balloon);
    const int hung = turn(row);
    party::PartyRecord::current().changeRoom(e, [&](party::Room& room) { room.hang(row.partyRow, hung); });
    // The child may have switched to the other panel while carrying it: its
    // row is hidden then, and still waits to be freed.
    for (const auto& child : kit::requireEvenHidden(e, row.buttons).children())
      child->getComponent<PivraButton>().setEnabled(true);
  }
  placed += 1;
}

DragRole roleOf(const Row& row) {
  return {
      .takes = [&row](const SceneObject& balloon) { return balloon.tag() == kit::numbered(row.tag, turn(row)); },
      .pressed =
          [&row](SceneObject& balloon, Vec3&) {
            tween::rotate(balloon, {0, 0, 90}, 1).ease(Ease::OutQuad);
            showSlot(balloon.engine(), row, true);
          },
      // The slot test: the balloon's pivot strictly inside the slot's picture.
      .held =
          [&row](SceneObject& balloon, Vec3 at) {
            if (slotOf(balloon.engine(), row).getComponent<SpriteRenderer>().worldBounds().containsXY(at))
              hang(balloon, row);
          },
      .letGo =
          [&row](SceneObject& balloon) {
            tween::rotate(balloon, {0, 0, 0}, 1).ease(Ease::OutQuad);
            showSlot(balloon.engine(), row, false);
          },
  };
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  Drag3::roles(registry).add(roleOf(kFirst));
  Drag3::roles(registry).add(roleOf(kSecond));
}

}  // namespace decoration
