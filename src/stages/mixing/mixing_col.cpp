#include "stages/mixing/mixing_col.h"

#include "feedback/zentiko.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/not_yet.h"
#include "stages/kit/stage_kit.h"
#include "stages/mixing/mixing_names.h"
#include "stages/mixing/table_place.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = mixing::names;

// How a poured ingredient plays: where it tips over the bowl, how high it
// rises, the picture it shows while pouring, the layer it grows, and who is next.
struct MixingCol::Pour {
  const char* tag;
  Vec2 over;
  float angle;
  float riseTo;
  SpriteRef MixingCol::*opened;  // nullptr: keeps its picture
  const char* layer;             // nullptr: grows none
  Ease layerEase;
  bool cheerAfterSendOff;
  const char* next;
};

namespace {

// Off the table, past the edge of every window (32:9 shows x -17.8..17.8).
constexpr Vec3 kOffTable{-20, 1, 0};

constexpr float kSwing = 0.5f;
constexpr float kRise = 1.0f;
constexpr float kGrow = 3.0f;

// One row a case, as the columns line up:
// clang-format off
const MixingCol::Pour kPours[] = {
    {names::kBakingPowderTag, {-2.32f, 0.52f}, 84.95f, 1.44f, nullptr, names::kBakingPowderLayer, Ease::InOutBack,
     false, names::kFlour},
    {names::kFlourTag, {-1.58f, 0.52f}, 84.95f, 1.23f, &MixingCol::powder, names::kFlourLayer, Ease::InOutBack, false,
     names::kSalt},
    {names::kMilkTag, {-1.58f, 0.52f}, 84.95f, 1.23f, &MixingCol::MilkOpen, names::kMilkLayer, Ease::Linear, false,
     names::kSugar},
    {names::kSugarTag, {-2.32f, 0.52f}, 84.95f, 1.44f, &MixingCol::SugarOpen, nullptr, Ease::Linear, true, names::kEgg},
};
// clang-format on

// The salt is shaken: up with a soft ease, down with a bounce.
struct Shake {
  float delay;
  float y;
  Ease ease;
};
constexpr Shake kSaltShakes[] = {
    {1.0f, 1.55f, Ease::OutQuad},   {1.3f, 1.15f, Ease::OutBounce}, {1.8f, 1.55f, Ease::OutQuad},
    {2.2f, 1.15f, Ease::OutBounce}, {2.6f, 1.55f, Ease::OutQuad},   {2.9f, 1.15f, Ease::OutBounce},
    {3.2f, 1.55f, Ease::OutQuad},
};

// Out of the child's hands for good: it can neither shine nor come in again.
// Its stand-in goes too, so a press on it now reaches the bowl behind it,
// which answers, instead of a "not yet".
void intake(SceneObject& item) {
  Engine& e = item.engine();
  e.destroy(item.getComponent<ShineEffect>());
  item.getComponent<BoxCollider>().setEnabled(false);
  for (const auto& child : item.children())
    if (child->findComponent<kit::NotYet>()) e.destroy(*child);
}

void swingIn(SceneObject& item, Vec2 to, float angle) {
  tween::move(item, {to.x, to.y, 0}, kSwing).ease(Ease::InOutBack);
  tween::rotate(item, {0, 0, angle}, kSwing).ease(Ease::InOutBack);
}

void rise(SceneObject& item, float y) { tween::moveY(item, y, kRise).ease(Ease::OutQuad).delay(1); }

void grow(Engine& engine, const char* layer, Ease ease) {
  tween::scale(engine.require(layer), {1, 1, 0}, kGrow).ease(ease);
}

}  // namespace

void MixingCol::triggerEnter(Collider& other) { startSequence(take(&other.object())); }

Sequence MixingCol::take(ObjectRef ref) {
  SceneObject& item = *ref;
  const std::string tag = item.tag();
  engine().log().info(tag);
  const Pour* poured = nullptr;
  for (const Pour& p : kPours)
    if (tag == p.tag) poured = &p;
  if (poured)
    co_await pour(item, *poured);
  else if (tag == names::kSaltTag)
    co_await shakeSalt(item);
  else if (tag == names::kEggTag)
    co_await crackEgg(item);
  else if (tag == names::kButterTag)
    co_await slideButter(item);
  // Anything else that wanders into the bowl is only noted.
}

Sequence MixingCol::pour(SceneObject& item, const Pour& how) {
  ObjectRef keep = item;
  intake(item);
  swingIn(item, how.over, how.angle);
  rise(item, how.riseTo);
  co_await wait(1);

  SceneObject& c = *keep;
  if (how.opened) c.getComponent<SpriteRenderer>().sprite = this->*how.opened;
  startPour(c);
  // The friend sniffs the flour as it goes in, and watches the rest.
  kit::tellFriend(engine(),
                  how.tag == std::string_view(names::kFlourTag) ? kit::reaction::kSniff : kit::reaction::kWatch);
  if (how.layer) grow(engine(), how.layer, how.layerEase);
  co_await wait(4);

  SceneObject& done = *keep;
  if (!how.cheerAfterSendOff) cheer();
  sendOff(done, how.next);
  if (how.cheerAfterSendOff) cheer();
}

Sequence MixingCol::shakeSalt(SceneObject& item) {
  ObjectRef keep = item;
  intake(item);
  swingIn(item, {-2.44f, 1.15f}, 180);
  for (const Shake& s : kSaltShakes) tween::moveY(item, s.y, 0.5f).ease(s.ease).delay(s.delay);
  co_await wait(1);

  startPour(*keep);
  grow(engine(), names::kSaltLayer, Ease::InOutBack);
  co_await wait(4);

  SceneObject& done = *keep;
  done.child(0).getComponent<AudioSource>().stop();
  cheer(8);
  sendOff(done, names::kMilk);
}

Sequence MixingCol::crackEgg(SceneObject& item) {
  ObjectRef keep = item;
  intake(item);
  tween::move(item, {names::kEggAt.x, names::kEggAt.y, 0}, kSwing).ease(Ease::InOutBack);
  co_await wait(0.6);

  engine().require(names::kCrackSound).getComponent<AudioSource>().play();
  // The crack animation ends in StopEgg, which carries the egg on.
  keep->getComponent<AnimationPlayer>().setEnabled(true);
}

Sequence MixingCol::slideButter(SceneObject& item) {
  ObjectRef keep = item;
  intake(item);
  swingIn(item, {-1.72f, 0.78f}, 42.51f);
  tween::localMove(item.child(0), {-1.49f, -0.16f, 0}, 0.5f).ease(Ease::Linear).delay(1);
  co_await wait(2);

  cheer();
  engine().destroy(*keep);
  Butteeeerss->setActive(true);
  mixing::hopToPlace(engine().require(names::kSpoon), {2.02f, -0.74f, 0}, 2, 0.5f);
}

// The pour lives in child 0: its particles, then its sound.
void MixingCol::startPour(SceneObject& item) {
  SceneObject& effect = item.child(0);
  effect.getComponent<ParticleSystem>().play();
  effect.getComponent<AudioSource>().play();
  pouring_ = effect;
  holdsSomething_ = true;
}

void MixingCol::cheer(int count) {
  zentiko::hit(object());
  kit::playSuccessSound(engine(), count);
  kit::tellFriend(engine(), kit::reaction::kCheer);
}

void MixingCol::sendOff(SceneObject& item, const char* next) {
  pouring_ = {};
  // The pour stays over the bowl to finish while its packet leaves.
  item.child(0).setParent(&engine().require(names::kTable), true);
  tween::localJump(item, kOffTable, 0.5f, 1, 0.5f).ease(Ease::Linear);
  SceneObject& following = engine().require(next);
  following.getComponent<ShineEffect>().setEnabled(true);
  following.getComponent<BoxCollider>().setEnabled(true);
}
