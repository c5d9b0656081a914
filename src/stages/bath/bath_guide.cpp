/*
 * Works out, frame by frame, what the child should do next in the bath and points the stage hint
 * at it. The choice is made afresh from the live scene: first an icon whose button is enabled,
 * then the tool whose job is open, then the toy shelf, and Next once three toys have landed.
 * Choosing only reads the scene; update alone remembers what was last aimed at, and passes the
 * hint a new order when the target or its goal has changed. The objects are looked up once, in
 * start.
 */
#include "stages/bath/bath_guide.h"

#include <cmath>

#include "input/button/pivra_button.h"
#include "input/drag/drag.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/sprites/ui.h"
#include "stages/bath/bath_names.h"
#include "stages/bath/cleaning_script.h"
#include "stages/bath/coliddebath.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
namespace names = bath::names;

namespace {

// Where the bottle is held so that its stream falls on the foam, and where
// the shower is held over the foam and over a bubble.
const Vec3 kPourFrom{-0.6f, 3.2f, 0};
const Vec3 kShowerOverFoam{0.3f, 3.3f, 0};
constexpr float kShowerAboveBubble = 1.3f;
constexpr float kInView = 8.4f;  // wholly on every screen
constexpr float kNextX = -3.6f;

// An object marked for removal can still be reached through a reference, so it is turned down here
// along with null and inactive ones.
bool live(const SceneObject* o) { return o && !o->removalPending() && o->activeInHierarchy(); }

}  // namespace

void BathGuide::start() {
  Engine& e = engine();
  stage_ = e.findComponent<cleaningScript>();
  // Icon names count from 1 and the array from 0, so icon 4 lands in slot 3.
  for (int n = 1; n <= 4; ++n) icons_[n - 1] = e.find(kit::numbered(names::kIcon, n));
  shampoo_ = e.find(names::kShampoo);
  shower_ = e.find(names::kShower);
  soap_ = e.find(names::kSoap);
  towel_ = e.find(names::kTowel);
  next_ = e.find(names::kNext);
  if (auto* foam = e.findComponent<coliddebath>()) foam_ = &foam->object();
}

void BathGuide::update() {
  const Aim aim = nextAim();
  if (!aim.target) {
    // Cleared once, on the frame the aim is lost. aimedGoal_ keeps its old value, as it is read
    // only while aiming_ is true.
    if (aiming_) kit::StageHint::clear(engine());
    aiming_ = false;
    aimedAt_ = {};
    return;
  }
  const bool sameTarget = aiming_ && aimedAt_.get() == aim.target;
  // Both aims must have a goal or both lack one, and goals less than 0.001 apart count as the
  // same: a shift of 0.0005 is ignored, a new spot 0.5 away is pointed at.
  if (sameTarget && aimedGoal_.has_value() == aim.goal.has_value() &&
      (!aim.goal || (*aimedGoal_ - *aim.goal).length() < 1e-3f))
    return;
  Engine& e = engine();
  // A change of goal alone does not count: the soap going on to its next spot takes the point
  // branch, not pointNow.
  const bool now = aim.tool && !sameTarget;  // a tool just handed out
  if (aim.goal) {
    if (now)
      kit::StageHint::pointNow(e, *aim.target, *aim.goal);
    else
      kit::StageHint::point(e, *aim.target, *aim.goal);
  } else {
    kit::StageHint::point(e, *aim.target);
  }
  aiming_ = true;
  aimedAt_ = aim.target;
  aimedGoal_ = aim.goal;
}

BathGuide::Aim BathGuide::nextAim() const {
  for (const ObjectRef& icon : icons_) {
    SceneObject* o = icon.get();
    if (!live(o)) continue;
    const auto* button = o->findComponent<PivraButton>();
    if (button && button->isEnabled()) return Aim::press(o);
  }
  // An empty result means that no tool has a job and the search goes on; Aim::none means that a
  // tool has one but cannot be pointed at yet, so the hint rests and the shelf is not tried.
  if (auto tool = toolAim()) return *tool;
  const cleaningScript* stage = stage_.get();
  SceneObject* shelf = stage ? stage->Panelsss.get() : nullptr;
  if (!live(shelf)) return Aim::none();
  if (stage->landed() >= 3) {
    SceneObject* next = next_.get();
    // Next counts as arrived within 0.01 of kNextX: at -3.595 it is pointed at, at -3.5 it is
    // still sliding. kNextX has to be its resting place, or the hint never comes.
    if (next && std::abs(next->position().x - kNextX) < 0.01f) return Aim::press(next);
    return Aim::none();
  }
  // A toy to tap, once the list has glided to its start; a new one after each landing.
  const auto* list = shelf->findComponentInChildren<ScrollView>();
  if (!list || list->horizontalNormalizedPosition() > 0.001f) return Aim::none();
  // The count of landed toys picks the button: 0 gives number 1, and 2 gives number 3.
  SceneObject* toy = engine().find(kit::numbered(names::kToyButton, 1 + stage->landed()));
  return toy ? Aim::press(toy) : Aim::none();
}

// The tests run in the order of the bath, and the first open job wins: shampoo, rinsing the foam,
// soap, rinsing the bubbles, towel. Reordering them would change which tool is shown when two jobs
// are open at once.
std::optional<BathGuide::Aim> BathGuide::toolAim() const {
  SceneObject* shampoo = shampoo_.get();
  if (live(shampoo) && shampoo->findComponent<Drag>()) {
    if (!inReach(shampoo)) return Aim::none();
    return Aim::carry(shampoo, kPourFrom);
  }
  SceneObject* shower = shower_.get();
  if (live(foam_.get())) {
    if (!inReach(shower)) return Aim::none();
    return Aim::carry(shower, kShowerOverFoam);
  }
  SceneObject* soap = soap_.get();
  const cleaningScript* stage = stage_.get();
  if (live(soap) && stage && live(stage->BubbObj.get())) {
    if (!inReach(soap)) return Aim::none();
    // The soap aims at spots whose collider is still enabled, while the shower below takes the
    // first live bubble whatever its collider.
    SceneObject* spot = firstLive(stage->BubbObj, true);
    return spot ? Aim::carry(soap, spot->position()) : Aim::none();
  }
  // Reached with bubbles present only once the soap is no longer live, so the shower does not
  // compete with it.
  if (stage && live(stage->BubbObj.get()) && live(shower)) {
    if (!inReach(shower)) return Aim::none();
    SceneObject* bubble = firstLive(stage->BubbObj, false);
    if (!bubble) return Aim::none();
    return Aim::carry(shower, bubble->position() + Vec3{0, kShowerAboveBubble, 0});
  }
  SceneObject* towel = towel_.get();
  if (live(towel) && stage && live(stage->drops.get())) {
    if (!inReach(towel)) return Aim::none();
    SceneObject* drop = firstLive(stage->drops, true);
    return drop ? Aim::carry(towel, drop->position()) : Aim::none();
  }
  return std::nullopt;
}

// Handed out and come to rest, wherever that is: a tool on its way in is
// not pointed at until it lands, nor one still waiting off stage.
bool BathGuide::inReach(const SceneObject* tool) const {
  if (!live(tool)) return false;
  const auto* drag = tool->findComponent<Drag>();
  // Only x is checked: a resting tool at -8 is in reach, one at 9 is not.
  return drag && !drag->inFlight() && std::abs(tool->position().x) <= kInView;
}

SceneObject* BathGuide::firstLive(const ObjectRef& layer, bool needsCollider) const {
  const SceneObject* parent = layer.get();
  if (!parent) return nullptr;
  // Takes the first match in child order, so the aim stays on one spot until that spot drops out,
  // then moves to the next.
  for (const auto& child : parent->children()) {
    if (!live(child.get())) continue;
    if (needsCollider) {
      const auto* box = child->findComponent<BoxCollider>();
      if (!box || !box->isEnabled()) continue;
    }
    return child.get();
  }
  return nullptr;
}
