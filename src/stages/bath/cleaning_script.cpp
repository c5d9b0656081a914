/*
 * Runs the tool bar and the toy shelf of the bath. A press on an icon puts that icon out and hands
 * out its tool; the collision components then follow the tool's work and wake the next icon, so
 * the stage moves on by turns between them and Btn. The fourth icon opens the shelf instead, where
 * a toy thrown by Khelonay starts a DonneToe sequence that counts it on landing and brings in Next
 * at the third.
 */
#include "stages/bath/cleaning_script.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/animation/animation_player.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "stages/bath/bath_names.h"
#include "stages/kit/auto_scroll.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = bath::names;

namespace {

constexpr int kToolIcons = 4;
// Has to match kDrops in buble_collide.cpp, which waits for that many wiped drops before it wakes
// the fourth icon.
constexpr int kWaterDrops = 10;   // the drops the towel has to wipe
constexpr int kToysToFinish = 3;  // landed toys that bring "Next"
constexpr float kNextX = -3.6f;
constexpr float kUsedIconAlpha = 0.45f;

}  // namespace

// The count is shared and the wiping phase leaves it at ten, while lathering has to begin from
// zero.
void cleaningScript::start() { GameManager::Instance().Count = 0; }

void cleaningScript::Btn(int Select) {
  if (Select < 1 || Select > kToolIcons) return;
  SceneObject& icon = kit::requireNumbered(engine(), names::kIcon, Select);
  zentiko::hit(icon);
  zentiko::click();
  // Off at once, so that a second press can't hand out the same tool again.
  icon.getComponent<PivraButton>().setEnabled(false);
  icon.getComponent<AnimationPlayer>().setEnabled(false);
  // The attention wobble stops wherever it was: the used icon settles
  // upright and dims like the icons still asleep, so only the next one shines.
  tween::rotate(icon, {0, 0, 0}, 0.2f);
  tween::fade(icon.getComponent<SpriteRenderer>(), kUsedIconAlpha, 0.3f);

  switch (Select) {
    case 1: handOut(engine().require(names::kShampoo)); break;
    case 2:
      handOut(engine().require(names::kSoap));
      BubbObj->setActive(true);
      break;
    case 3: {
      handOut(engine().require(names::kTowel));
      SceneObject& water = engine().require(names::kDrops);
      // bubleCollide::rinsed has already shown the drops; the towel needs their boxes on to enter
      // them.
      for (int k = 0; k < kWaterDrops; ++k)
        kit::at(water.children(), k, names::kDrops)->getComponent<BoxCollider>().setEnabled(true);
      break;
    }
    case 4:
      Panelsss->setActive(true);
      startSequence(kit::AutoScroll(engine().require(names::kToyScroll).getComponent<ScrollView>(), 1, 0, 2));
      break;
  }
}

// The tools share one resting place, element 0 of Pst. It serves twice: as the end of the hop and
// as the place given to Drag.
void cleaningScript::handOut(SceneObject& tool) {
  const Vec2 at = kit::at(Pst, 0, "Pst");
  const Vec3 rest{at.x, at.y, 0};
  kit::setOutFromTheEdge(engine(), tool);
  tool.getComponent<Drag>().handOut(tween::jump(tool, rest, 1, 1, 1).ease(Ease::Linear), rest);
}

void cleaningScript::Khelonay(int Select) {
  zentiko::click();
  // Read first: a number outside the toys leaves no toy behind.
  const SpriteRef picture = kit::at(Toys, Select, "Toys");
  SceneObject& toy = engine().instantiate(toyinst);
  toy.setParent(&engine().require(names::kThrownToys), true);
  toy.getComponent<SpriteRenderer>().sprite = picture;
  const float x = engine().random().range(-1.62f, 1.86f);
  const float y = engine().random().range(-0.51f, -0.29f);
  // The flight has to last as long as DonneToe waits, one second.
  tween::jump(toy, {x, y, 0}, 3, 1, 1).ease(Ease::Linear);
  startSequence(DonneToe());
}

// Each throw runs its own sequence, so toys thrown close together are counted one by one as they
// land.
Sequence cleaningScript::DonneToe() {
  co_await wait(1);
  for (const auto& toy : engine().require(names::kThrownToys).children())
    toy->getComponent<SpriteRenderer>().sortingOrder = 4;
  A += 1;
  kit::tellFriend(engine(), A == kToysToFinish ? kit::reaction::kCheer : kit::reaction::kGiggle);
  // An exact match, so a fourth toy gets a giggle and doesn't bring Next in again.
  if (A == kToysToFinish) {
    zentiko::particles_3();
    kit::slideInNext(engine(), kNextX);
  }
  engine().require(names::kSplashSound).getComponent<AudioSource>().play();
}

void cleaningScript::next() { loadNextScene(engine()); }
