#include "stages/creaming/creaming_script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/input.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/party_record.h"
#include "stages/creaming/creaming_layout.h"
#include "stages/creaming/creaming_names.h"
#include "stages/kit/auto_scroll.h"
#include "stages/kit/friend_call.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"

using namespace platform;
using zentiko_namespace::zentiko;
namespace names = creaming::names;

namespace {

void jumpIn(Engine& engine, const char* name, Vec2 to, float delay) {
  SceneObject& thing = engine.require(name);
  kit::setOutFromTheEdge(engine, thing);
  tween::jump(thing, {to.x, to.y, 0}, 1, 1, 0.5f).ease(Ease::Linear).delay(delay);
}

SceneObject& theCone(Engine& engine) { return engine.require(names::kCone); }

bool coneIsAway(const SceneObject& cone) { return cone.position().y <= creaming::kConeAway + 0.01f; }

// The first object of a tag that is not about to go (spots taken this frame still show).
SceneObject* firstRemaining(Engine& engine, std::string_view tag) {
  for (SceneObject* o : engine.findAllWithTag(tag))
    if (!o->removalPending()) return o;
  return nullptr;
}

// The first piping spot that is still armed (its collider on).
SceneObject* firstArmedSpot(Engine& engine) {
  SceneObject* spots = engine.find(names::kPipingSpots);
  if (!spots) return nullptr;
  for (const auto& spot : spots->children())
    if (auto* box = spot->findComponent<BoxCollider>(); box && box->isEnabled()) return spot.get();
  return nullptr;
}

}  // namespace

void creamingScript::start() {
  Engine& e = engine();
  jumpIn(e, names::kPlate, names::kPlateRest, 0);
  jumpIn(e, names::kBowl, names::kBowlRest, 0.5f);
  jumpIn(e, names::kSpoon, names::kSpoonRest, 0.8f);
  AA = BB = CC = false;
  party::PartyRecord::current().setCake(e, {});  // a cake of this visit's own
  // Once the spoon has landed, the hint shows it the way to the cake.
  startSequence(guideAfter(1.4, false));
}

void creamingScript::update() {
  if (AA && BB && CC) {
    AA = BB = CC = false;
    SceneObject& next = engine().require(names::kNext);
    kit::setOutFromTheEdge(engine(), next);
    tween::moveY(next, creaming::kNextRestY, 1).ease(Ease::InOutBack);
    kit::tellFriend(engine(), kit::reaction::kCheer);
    guide();
  }
  // A finger lifted: the hint aims again at what is left to do.
  if (const Input* input = Input::find(engine()); input && input->pointerWentUp()) guide();
}

void creamingScript::Btn(int Select) {
  Engine& e = engine();
  if (Select >= 1 && Select <= 3) {
    for (int i = 0; i < 3; ++i) kit::at(Paneels, i, "Paneels")->setActive(i == Select - 1);
    e.require(names::kOutline).getComponent<SpriteRenderer>().setEnabled(Select == 1);
    // The cone is at hand while its panel is open, once one has been chosen.
    if (Select == 1 && coneChosen_)
      bringConeUp(0);
    else if (Select != 1 && !coneHeld_)
      sendConeAway();
    zentiko::click();
    zentiko::hit(kit::requireNumbered(e, names::kIcon, Select));
    openPanel_ = Select;
  }
  startSequence(glideThenGuide(e.require(names::kWindow).getComponent<ScrollView>()));
  guide();
}

void creamingScript::ConeSelect(int Select) {
  Engine& e = engine();
  const SpriteRef layer = kit::at(Layers, Select, "Layers");
  const SpriteRef cone = kit::at(Connes, Select, "Connes");
  SceneObject& piped = pipedLayer(Select);
  B = Select;
  AA = true;
  coneChosen_ = true;
  zentiko::click();
  // Every spot not piped yet waits for the nozzle; a piped one keeps the
  // colour it was piped in.
  for (const auto& spot : e.require(names::kPipingSpots).children())
    if (!spot->getComponent<SpriteMask>().isEnabled()) spot->getComponent<BoxCollider>().setEnabled(true);
  e.log().info("A1");
  piped.getComponent<SpriteRenderer>().sprite = layer;
  theCone(e).getComponent<SpriteRenderer>().sprite = cone;
  // A cone in hand or beside the cake just changes colour; one away rises.
  if (bringConeUp(1))
    startSequence(guideAfter(2.1, true));  // up after two seconds: then the hint carries it over the cake
  else
    guide(true);
}

void creamingScript::pipe(SceneObject& spot) {
  // Only the child pipes: the cone overshooting as it rises leaves no mark.
  if (!coneHeld_) return;
  const int order = pipedLayer(B).getComponent<SpriteRenderer>().sortingOrder;
  spot.getComponent<BoxCollider>().setEnabled(false);
  // The spot's mask now shows the layer of this cone, and no other, there.
  auto& mask = spot.getComponent<SpriteMask>();
  mask.customRange = true;
  mask.backSortingOrder = order - 1;
  mask.frontSortingOrder = order;
  mask.setEnabled(true);
  // Spots are known at the party by their place among the cake's piping spots.
  const auto& spots = spot.parent()->children();
  const auto at = std::find_if(spots.begin(), spots.end(), [&](const auto& s) { return s.get() == &spot; });
  const int number = static_cast<int>(at - spots.begin()) + 1;
  party::PartyRecord::current().changeCake(engine(), [&](party::Cake& cake) { cake.pipe(number, B); });
}

SceneObject& creamingScript::pipedLayer(int cone) const { return kit::requireNumbered(engine(), names::kPiped, cone); }

bool creamingScript::bringConeUp(float delay) {
  SceneObject& cone = theCone(engine());
  if (coneHeld_ || coneRise_.active() || !coneIsAway(cone)) return false;
  kit::setOutFromTheEdge(engine(), cone);  // it rises within the second, as from below a 16:9 screen
  coneRise_ = tween::move(cone, {names::kConeRest.x, names::kConeRest.y, 0}, 1).ease(Ease::InOutBack).delay(delay);
  return true;
}

// The cone waits below the screen while another panel is open (lower than
// every window shows, the tallest, 1:2, included).
void creamingScript::sendConeAway() {
  coneRise_.kill();
  tween::move(theCone(engine()), {names::kConeRest.x, creaming::kConeAway, 0}, 0);
}

Vec3 creamingScript::coneTaken(Vec3 at) {
  coneHeld_ = true;
  if (!coneRise_.active()) return at;
  // Caught on its way up: it belongs beside the cake, not where it was caught.
  coneRise_.kill();
  return {names::kConeRest.x, names::kConeRest.y, 0};
}

void creamingScript::coneLetGo() {
  coneHeld_ = false;
  // Another panel was opened while the cone was in hand.
  if (openPanel_ != 1) sendConeAway();
}

void creamingScript::Necklase(int Select) {
  const SpriteRef necklace = kit::at(Necklaseeesss, Select, "Necklaseeesss");
  BB = true;
  necklaceChosen_ = true;
  zentiko::click();
  SceneObject& layer = engine().require(names::kNecklace);
  zentiko::hit(layer);
  auto& renderer = layer.getComponent<SpriteRenderer>();
  renderer.setEnabled(true);
  renderer.sprite = necklace;
  party::PartyRecord::current().changeCake(engine(), [&](party::Cake& cake) { cake.necklace = Select; });
  guide();
}

void creamingScript::Fruits(int Select) {
  Engine& e = engine();
  const SpriteRef picture = kit::at(phall, Select, "phall");
  A = A + 1;
  CC = true;
  fruitChosen_ = true;
  zentiko::click();
  SceneObject& fruit = e.instantiate(FruitPrefab);
  auto& renderer = fruit.getComponent<SpriteRenderer>();
  renderer.sprite = picture;
  const float x = e.random().range(creaming::kFruitMin.x, creaming::kFruitMax.x);
  const float y = e.random().range(creaming::kFruitMin.y, creaming::kFruitMax.y);
  tween::jump(fruit, {x, y, 0}, 2, 1, 0.5f).ease(Ease::Linear);
  tween::punchRotation(fruit, {0, 0, 180}, 1, 1, 1);
  tween::punchScale(fruit, {0.5f, 0.5f, 0.3f}, 1, 1, 1);
  zentiko::hit(fruit);
  renderer.sortingOrder = A;
  // Where it lands on the cake, from the plate at its rest in the middle.
  const party::Fruit kept{Select, x - creaming::kPlateCentreX, y - names::kPlateRest.y};
  party::PartyRecord::current().changeCake(e, [&](party::Cake& cake) { cake.addFruit(kept); });
  guide();
}

void creamingScript::next() { loadNextScene(engine()); }

Sequence creamingScript::glideThenGuide(ScrollView& list) {
  co_await kit::AutoScroll(list, 1, 0, 2);
  guide();
}

void creamingScript::creamingDone() {
  creamed_ = true;
  startSequence(guideAfter(1.5, true));
}

Sequence creamingScript::guideAfter(double seconds, bool now) {
  co_await wait(seconds);
  guide(now);
}

SceneObject* creamingScript::openPanelItem(int panel) const {
  if (openPanel_ != panel) return nullptr;
  SceneObject* list = kit::at(Paneels, panel - 1, "Paneels").get();
  SceneObject* window = engine().find(names::kWindow);
  ScrollView* view = window ? window->findComponent<ScrollView>() : nullptr;
  if (!list || !view) return nullptr;
  const Vec2 lo = view->viewportMin(), hi = view->viewportMax();
  const Vec2 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& item : list->children()) {
    if (!item->findComponent<PivraButton>()) continue;
    const Vec3 at = item->position();
    if (!view->viewportContains({at.x, at.y})) continue;
    const float d = std::hypot(at.x - centre.x, at.y - centre.y);
    if (d < bestDistance) best = item.get(), bestDistance = d;
  }
  return best;
}

void creamingScript::guide(bool now) {
  Engine& e = engine();
  using kit::StageHint;
  auto show = [&](SceneObject& target, const Vec3* goal) {
    if (goal)
      now ? StageHint::pointNow(e, target, *goal) : StageHint::point(e, target, *goal);
    else
      now ? StageHint::pointNow(e, target) : StageHint::point(e, target);
  };
  if (!creamed_) {
    SceneObject* spoon = e.find(names::kSpoon);
    if (!spoon) return;
    SceneObject* target = firstRemaining(e, names::kCreamSpotTag);
    if (!target) target = e.find(names::kPlate);
    if (target) {
      const Vec3 goal = target->position();
      show(*spoon, &goal);
    }
    return;
  }
  auto panelOrIcon = [&](int panel) {
    if (SceneObject* item = openPanelItem(panel))
      show(*item, nullptr);
    else if (SceneObject* icon = e.find(kit::numbered(names::kIcon, panel)))
      show(*icon, nullptr);
  };
  if (!coneChosen_) return panelOrIcon(1);
  SceneObject* cone = e.find(names::kCone);
  if (cone && openPanel_ == 1)
    if (SceneObject* spot = firstArmedSpot(e)) {
      const Vec3 goal = spot->position();
      return show(*cone, &goal);
    }
  if (!necklaceChosen_) return panelOrIcon(2);
  if (!fruitChosen_) return panelOrIcon(3);
  if (SceneObject* next = e.find(names::kNext)) show(*next, nullptr);
}
