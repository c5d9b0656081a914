/*
 * Counts the cream spots the spoon takes and, at the last one, turns the stage from creaming to
 * decorating. A counted contact adds to GameManager's raycounnt, destroys the spot and restarts
 * the sound; the goal leads into finishCreaming, which clears the tools away, records the cake as
 * creamed and hands over to creamingScript.
 */
#include "stages/creaming/cream_coll.h"

#include "feedback/zentiko.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "shell/party_record.h"
#include "stages/creaming/creaming_layout.h"
#include "stages/creaming/creaming_names.h"
#include "stages/creaming/creaming_script.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = creaming::names;

namespace {
AudioSource& creamSound(Engine& engine) { return engine.require(names::kSpreadSound).getComponent<AudioSource>(); }
}  // namespace

// The count is shared and compared by equality: left at 418, it would go to 419 with the next spot
// and miss the goal.
void creamColl::start() { GameManager::Instance().raycounnt = 0; }

void creamColl::triggerEnter(Collider& other) {
  SceneObject& spot = other.object();
  // A spot is counted once, and none once the cake is done (this object goes
  // at the end of the frame, but more spots may arrive in the same step).
  if (done_ || !spot.compareTag(names::kCreamSpotTag) || spot.removalPending()) return;
  std::int32_t& count = GameManager::Instance().raycounnt;
  count = count + 1;
  engine().log().info("A");
  engine().destroy(spot);
  creamSound(engine()).play();
  if (count == names::kCreamSpots) finishCreaming();
}

void creamColl::finishCreaming() {
  done_ = true;
  Engine& e = engine();
  creamSound(e).stop();
  SceneObject& plate = e.require(names::kPlate);
  tween::moveX(plate, creaming::kPlateCentreX, 1).ease(Ease::InOutBack);
  tween::punchScale(plate, {0.3f, 0.3f, 0}, 0.5f, 1, 0.5f).ease(Ease::InOutBack);
  e.destroy(e.require(names::kSpoon));
  e.destroy(e.require(names::kTrail));
  e.destroy(e.require(names::kBowl));
  e.destroy(object());
  // Without mask interaction the cream shows outside the smears too, so places the spoon missed
  // are covered.
  e.require(names::kCream).getComponent<SpriteRenderer>().maskInteraction = MaskInteraction::None;
  party::PartyRecord::current().changeCake(e, [](party::Cake& cake) { cake.creamed = true; });
  creamingScript& stage = e.requireComponent<creamingScript>();
  // Setscene has to hold at least three objects.
  for (int i = 0; i < 3; ++i) kit::at(stage.Setscene, i, "Setscene")->setActive(true);
  tween::playPresets(kit::requireNumbered(e, names::kIcon, 1), "1");
  zentiko::amazing();
  zentiko::particles_3();
  kit::tellFriend(e, kit::reaction::kLick);
  // Turns the hint from the spoon, destroyed above, to the icons a second and a half later.
  stage.creamingDone();
}
