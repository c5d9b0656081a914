#include "stages/decoration/decoration_scene.h"

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "shell/party_record.h"
#include "stages/decoration/air_pump.h"
#include "stages/decoration/decoration_names.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"
#include "stages/kit/touch_answer.h"

using namespace platform;
using kit::StageHint;
using zentiko_namespace::zentiko;
namespace names = decoration::names;

namespace {

constexpr int kPanels = 4;

// The scene's own little sounds; a scene without them is simply quieter.
void playIfThere(SceneObject* object) {
  if (!object) return;
  if (auto* sound = object->findComponent<AudioSource>()) sound->play();
}

// Searches depth first in child order and skips inactive children with everything below them. A
// child whose own button is missing or disabled is still searched for a deeper one.
SceneObject* firstEnabledButton(SceneObject& under) {
  for (const auto& child : under.children()) {
    if (!child->activeSelf()) continue;
    if (auto* b = child->findComponent<PivraButton>(); b && b->isEnabled()) return child.get();
    if (SceneObject* deeper = firstEnabledButton(*child)) return deeper;
  }
  return nullptr;
}

}  // namespace

const DecorationScene::Row DecorationScene::kFirst{0, names::kRoundBalloon, names::kRoundRow, names::kRoundPlace,
                                                   "Cylynder"};
const DecorationScene::Row DecorationScene::kSecond{1, names::kHeartBalloon, names::kHeartRow, names::kHeartPlace,
                                                    "CylynderA"};

void DecorationScene::start() {
  GameManager& game = GameManager::Instance();
  game.Ballon1 = 0;
  game.Ballon2 = 0;
  game.Count = 0;
  party::PartyRecord::current().setRoom(engine(), {});  // decorated again from a bare room
  guide();
}

void DecorationScene::update() {
  if (AA && BB && CC && DD) {
    AA = BB = CC = DD = false;
    kit::slideInNext(engine(), kNextX);
    nextShown_ = true;
    guide();
  }
  // The drag removes a balloon once it hangs in its place, and wakes its own
  // row; the other row, which waited for the nozzle, wakes here.
  for (int r = 0; r < 2; ++r)
    if (waiting_[r] && !blown_[r]) {
      waiting_[r] = false;
      setRowAwake(row(1 - r), true);
      guide();
    }
}

void DecorationScene::Iconss(int Select) {
  zentiko::click();
  SceneObject& icon = kit::requireNumbered(engine(), names::kIcon, Select);
  zentiko::hit(icon);
  if (Select < 1 || Select > kPanels) return;
  for (int k = 0; k < kPanels; ++k) kit::at(Paneelsss, k, "Paneelsss")->setActive(k == Select - 1);
  // A balloon on the nozzle keeps the pump's message: it blows that balloon.
  auto& pump = engine().require(names::kPump).getComponent<PivraButton>();
  if (Select == 1 && !nozzleTaken()) pump.ActionDown = kFirst.message;
  if (Select == 2 && !nozzleTaken()) pump.ActionDown = kSecond.message;
  if (SceneObject* ring = engine().find(names::kIconRing)) {
    const Vec3 at = icon.position();
    ring->setPosition({at.x, at.y, ring->position().z});
  }
  guide();
}

void DecorationScene::Btn(int Select) { pick(kFirst, Select, A, GameManager::Instance().Ballon1, DD); }

void DecorationScene::BtnA(int Select) { pick(kSecond, Select, B, GameManager::Instance().Ballon2, AA); }

void DecorationScene::pick(const Row& r, int select, std::int32_t placed, std::int32_t& chosen, bool& picked) {
  Engine& e = engine();
  // The nozzle holds one balloon: a pick waits until the one on it hangs
  // (its buttons sleep meanwhile, so a finger only gets this far by message).
  if (nozzleTaken()) return;
  picked = true;
  zentiko::click();
  SceneObject& balloon = kit::requireNumbered(e, r.balloon, select);
  zentiko::hit(balloon);
  if (placed > 3) {  // four of this row hang already: the pick counts, nothing is handed out
    guide();
    return;
  }
  chosen = select;
  SceneObject& pump = e.require(names::kPump);
  pump.getComponent<PivraButton>().ActionDown = r.message;
  pump.getComponent<PivraButton>().setEnabled(true);
  setRowAwake(kFirst, false);
  setRowAwake(kSecond, false);
  balloon.setParent(&pump, true);
  hop_ = tween::localJump(balloon, kNozzle, 1, 1, 0.5f).ease(Ease::Linear).delay(0.5f).onComplete(*this, [this] {
    playIfThere(engine().find(names::kBalloonOnSound));
  });
  tween::rotate(balloon, {0, 0, 0}, 0).ease(Ease::Linear).delay(0.5f);
  onNozzle_[r.index] = balloon;
  guide();
}

bool DecorationScene::nozzleTaken() const {
  for (int k = 0; k < 2; ++k)
    if (onNozzle_[k] || blown_[k]) return true;
  return false;
}

void DecorationScene::setRowAwake(const Row& r, bool awake) {
  for (const auto& child : kit::requireEvenHidden(engine(), r.list).children())
    child->getComponent<PivraButton>().setEnabled(awake);
}

void DecorationScene::Cylynder() { blow(kFirst, GameManager::Instance().Ballon1, BaloonssA, "BaloonssA"); }

void DecorationScene::CylynderA() { blow(kSecond, GameManager::Instance().Ballon2, BaloonssB, "BaloonssB"); }

void DecorationScene::blow(const Row& r, int n, const std::vector<SpriteRef>& pictures, const char* listName) {
  Engine& e = engine();
  e.require(names::kPumpSound).getComponent<AudioSource>().play();
  SceneObject& pump = e.require(names::kPump);
  zentiko::hit(pump);
  pump.getComponent<PivraButton>().setEnabled(false);
  if (auto* stroke = pump.findComponent<AirPump>()) stroke->pump();

  // No balloon of this row picked yet, or it hangs on the wall already: the
  // pump only puffs air until a balloon is picked again.
  SceneObject* balloon = n == 0 ? nullptr : e.find(kit::numbered(r.balloon, n));
  if (!balloon) {
    guide();
    return;
  }
  balloon->getComponent<SpriteRenderer>().sprite = kit::at(pictures, n - 1, listName);
  // Blown while still hopping over, it lands at once: a balloon carried off
  // from mid-air would come back to where it was caught, off the nozzle.
  if (hop_.active() && onNozzle_[r.index] == balloon) {
    tween::kill(*balloon);
    balloon->setLocalPosition(kNozzle);
    balloon->setLocalEulerAngles({0, 0, 0});
    playIfThere(e.find(names::kBalloonOnSound));
  }
  // A balloon blown a second time keeps its one drag: two would hang it twice.
  if (!balloon->findComponent<Drag3>()) {
    balloon->addComponent<Drag3>();
    if (auto* answer = balloon->findComponent<kit::TouchAnswer>()) answer->setEnabled(true);
    const Vec3 full = balloon->localScale();
    balloon->setLocalScale(full * 0.45f);
    tween::scale(*balloon, full, 0.7f).ease(Ease::OutBack);
  }
  if (onNozzle_[r.index] == balloon) onNozzle_[r.index] = {};
  blown_[r.index] = balloon;
  blownNumber_[r.index] = n;
  waiting_[r.index] = true;
  if (e.findComponent<StageHint>()) StageHint::pointNow(e, *balloon, kit::requireNumbered(e, r.slot, n).position());
}

void DecorationScene::TopBanner(int Select) {
  BB = true;
  show(names::kBanner, Bannersssss, Select, "Bannersssss");
  party::PartyRecord::current().changeRoom(engine(), [&](party::Room& room) { room.banner = Select; });
}

void DecorationScene::Bdaytexts(int Select) {
  CC = true;
  show(names::kBirthdayText, Textsssss, Select, "Textsssss");
  party::PartyRecord::current().changeRoom(engine(), [&](party::Room& room) { room.text = Select; });
}

void DecorationScene::show(const char* name, const std::vector<SpriteRef>& pictures, int select, const char* listName) {
  zentiko::click();
  SceneObject& shown = engine().require(name);
  zentiko::hit(shown);
  auto& picture = shown.getComponent<SpriteRenderer>();
  picture.setEnabled(true);
  picture.sprite = kit::at(pictures, select, listName);
  const Vec3 s = shown.localScale();
  tween::punchScale(shown, {s.x * 0.08f, s.y * 0.08f, 0}, 0.5f, 6, 0.5f);
  playIfThere(&shown);
  guide();
}

void DecorationScene::next() { loadNextScene(engine()); }

SceneObject* DecorationScene::firstFreeButton(int panel) const {
  SceneObject* p =
      panel < static_cast<int>(Paneelsss.size()) ? Paneelsss[static_cast<std::size_t>(panel)].get() : nullptr;
  return (p && p->activeInHierarchy()) ? firstEnabledButton(*p) : nullptr;
}

void DecorationScene::guide() {
  Engine& e = engine();
  if (!e.findComponent<StageHint>()) return;
  for (int k = 0; k < 2; ++k)
    if (SceneObject* b = blown_[k].get()) {
      StageHint::point(e, *b, kit::requireNumbered(e, row(k).slot, blownNumber_[k]).position());
      return;
    }
  // Picked and on its way to the nozzle or sitting there: the pump is next.
  for (const auto& balloon : onNozzle_)
    if (balloon) {
      StageHint::point(e, e.require(names::kPump));
      return;
    }
  if (nextShown_) {
    StageHint::point(e, e.require(names::kNext));
    return;
  }
  const bool made[kPanels] = {DD, AA, BB, CC};
  for (int k = 0; k < kPanels; ++k) {
    if (made[k]) continue;
    SceneObject* panel =
        k < static_cast<int>(Paneelsss.size()) ? Paneelsss[static_cast<std::size_t>(k)].get() : nullptr;
    if (panel && !panel->activeInHierarchy()) {
      StageHint::point(e, kit::requireNumbered(e, names::kIcon, k + 1));
      return;
    }
    if (SceneObject* b = firstFreeButton(k)) {
      StageHint::point(e, *b);
      return;
    }
  }
  StageHint::clear(e);
}
