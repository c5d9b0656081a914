#include "stages/gift/gift_scene.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/pointer_events.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "shell/grown_up_gate.h"
#include "shell/links.h"
#include "shell/party_record.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using kit::StageHint;
using zentiko_namespace::zentiko;
namespace names = gift::names;

namespace {

// The stage's own little sounds; a scene without them is simply quieter.
void playIfThere(Engine& engine, const char* name) {
  if (SceneObject* o = engine.find(name))
    if (auto* sound = o->findComponent<AudioSource>()) sound->play();
}

// The store page is the one link this stage opens; leaving the game is a
// grown-up's errand, so it waits behind the grown-up gate. Rating here does
// not count as rated: "RateUs" is left as it is.
void openStorePage(Engine& engine) { openLinkBehindGate(engine, links::storePage(engine)); }

}  // namespace

void GiftScene::start() {
  seenA_ = A;
  guide();
}

void GiftScene::update() {
  if (A <= seenA_) {
    seenA_ = A;
    return;
  }
  seenA_ = A;  // a present went to its place
  if (A >= 5) {
    if (!over_) {
      over_ = true;
      startSequence(celebrate());
    }
    return;
  }
  startSequence(boxLanding());
  guide();
}

void GiftScene::BtnPress(int Select) {
  Engine& e = engine();
  GameManager::Instance().Count = Select;
  SceneObject& box = kit::requireNumbered(e, names::kBox, Select);
  box.getComponent<PivraButton>().setEnabled(false);
  e.destroy(box.getComponent<BoxCollider>());
  tween::punchRotation(box, {0, 0, wobbleDegrees}, 0.1f, 1, 0.1f).loops(20, LoopType::Incremental);
  // The present peeps out as its lid flies off. It rises within its box, so
  // a box tapped while it still bounces in lets its present out on top of
  // it, not where the box was at the tap. Made before the lid's jump, the
  // rise is over when the lid lands and the present is let go.
  SceneObject& lid = kit::requireNumbered(e, names::kLid, Select);
  if (SceneObject* gift = e.find(kit::numbered(names::kPresent, Select))) {
    const SceneObject* inBox = gift->parent();
    const float rise = inBox ? giftRise / inBox->lossyScale().y : giftRise;
    tween::localMoveY(*gift, gift->localPosition().y + rise, kLidFlight).ease(Ease::OutBack).delay(kLidWait);
    // Until the lid flies off, a tap anywhere on its box jiggles the box.
    if (auto* wrapped = gift->findComponent<WrappedBox>()) wrapped->wrap();
  }
  tween::jump(lid, kLidAway, 1, 1, kLidFlight)
      .ease(Ease::InOutBack)
      .delay(kLidWait)
      .onStart(*this,
               [this, Select] {
                 playIfThere(engine(), names::kLidPopSound);
                 // Unwrapped: the box holds still for the lid's flight.
                 if (SceneObject* gift = engine().find(kit::numbered(names::kPresent, Select)))
                   if (auto* wrapped = gift->findComponent<WrappedBox>()) wrapped->unwrap();
               })
      .onComplete(*this, [this] { DoneJump(); });
  zentiko::click();
  zentiko::hit(box);
  kit::tellFriend(e, kit::reaction::kJump);

  playIfThere(e, names::kRattleSound);
  StageHint::clear(e);
}

void GiftScene::DoneJump() {
  Engine& e = engine();
  const int n = GameManager::Instance().Count;
  SceneObject& gift = kit::requireNumbered(e, names::kPresent, n);
  if (auto* wrapped = gift.findComponent<WrappedBox>()) wrapped->unwrap();
  if (!gift.findComponent<Drag3>()) {
    Drag3& drag = gift.addComponent<Drag3>();
    // A finger that has been on the present since before it was free takes
    // it up from here, as if it pressed now: held where it is grabbed, its
    // place shown, and back on its box when let go short.
    const PointerEvents* pointers = PointerEvents::find(e);
    if (pointers && pointers->holding() && pointers->pressedObject() == &gift) drag.pointerDown();
  }
  kit::playSuccessSound(e);

  if (auto* picture = gift.findComponent<SpriteRenderer>()) picture->sortingOrder = giftOrder;
  if (e.findComponent<StageHint>()) StageHint::pointNow(e, gift, kit::requireNumbered(e, names::kPlace, n).position());
}

// The first box's press turns the lights on; every later press of it finds them on.
void GiftScene::a() {
  if (SceneObject* lightsOff = engine().find(names::kSpotlight)) engine().destroy(*lightsOff);
}

void GiftScene::Done1() {}

void GiftScene::next() { engine().loadScene(1); }

// Playing again is a new play: a new party.
void GiftScene::R() {
  party::PartyRecord::current().startNew(engine());
  engine().loadScene(2);
}

void GiftScene::Rateus() { openStorePage(engine()); }

Sequence GiftScene::boxLanding() {
  co_await wait(0.36);  // the bounce first touches the table about here
  playIfThere(engine(), names::kBoxLandSound);
}

Sequence GiftScene::celebrate() {
  Engine& e = engine();
  StageHint::clear(e);
  playIfThere(e, names::kFanfareSound);
  kit::tellFriend(e, kit::reaction::kCheer);
  if (SceneObject* shower = confetti.get())
    for (const auto& child : shower->children())
      if (auto* particles = child->findComponent<ParticleSystem>()) particles->play();
  if (auto* party = e.findComponent<PartyTime>()) party->begin();
  co_await wait(1.4);
  zentiko::amazing_u();
  co_await wait(gift::kPartySeconds + 1 - 1.4);  // after the party's photo, the end buttons are in
  guide();
  co_await wait(0.6);
  zentiko::particles_2();
}

void GiftScene::guide() {
  Engine& e = engine();
  if (!e.findComponent<StageHint>()) return;
  if (A >= 5) {
    StageHint::point(e, e.require(names::kNext));
    return;
  }
  if (SceneObject* box = e.find(kit::numbered(names::kBox, A))) StageHint::point(e, *box);
}
