#include "stages/matching/matching_drag.h"

#include <string>
#include <string_view>

#include "feedback/zentiko.h"
#include "input/drag/drag.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_kit.h"
#include "stages/matching/matching_names.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace matching {
namespace {

// The digit of a matching thing's tag, "Tag0".."Tag4"; -1 for any other tag.
int matchingDigit(const std::string& tag) {
  const std::string_view prefix = names::kThingTag;
  const std::size_t n = prefix.size();
  if (tag.size() == n + 1 && tag.compare(0, n, prefix) == 0 && tag[n] >= '0' && tag[n] <= '4') return tag[n] - '0';
  return -1;
}

// The thing in hand, counted by its pivot strictly inside its own outline.
void match(SceneObject& self) {
  Engine& engine = self.engine();
  GameManager& game = GameManager::Instance();
  if (self.tag() != kit::numbered(names::kThingTag, game.PlayScene)) return;
  SceneObject& place = kit::requireNumbered(engine, names::kPicture, game.PlayScene);
  auto& outline = place.getComponent<SpriteRenderer>();
  if (!outline.worldBounds().containsXY(self.position())) return;

  game.Count += 1;
  kit::tellFriend(engine, kit::reaction::kCheer);
  if (game.Count == 5) {
    // The fifth celebrates and brings "Next"; the thing stays in the child's hand.
    zentiko::amazing();
    zentiko::particles_1();
    kit::slideInNext(engine, names::kNextInX);
    return;
  }
  zentiko::hit(self);
  kit::playSuccessSound(engine);
  engine.log().info(std::to_string(game.Count));
  engine.destroy(self);
  tween::fade(outline, 1, 0);
}

// Where the thing was last held: it is let go there, and then goes home.
Vec3 heldAt;

// Let go on the picture of another thing: the friend says "oops", softly.
void letGo(SceneObject& self) {
  Engine& engine = self.engine();
  for (int n = 0; n < 5; ++n) {
    SceneObject* place = engine.find(kit::numbered(names::kPicture, n));
    if (!place || self.tag() == kit::numbered(names::kThingTag, n)) continue;
    if (place->getComponent<SpriteRenderer>().worldBounds().containsXY(heldAt)) {
      kit::tellFriend(engine, kit::reaction::kOops);
      return;
    }
  }
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  Drag::roles(registry).add({
      .takes = [](const SceneObject& thing) { return matchingDigit(thing.tag()) >= 0; },
      .pressed = [](SceneObject& thing, Vec3&) { GameManager::Instance().PlayScene = matchingDigit(thing.tag()); },
      .held =
          [](SceneObject& thing, Vec3 at) {
            heldAt = at;
            match(thing);
          },
      .letGo = letGo,
  });
}

}  // namespace matching
