// The shipped dress-up scene: it holds everything its code looks up, its
// buttons reach their operations with the numbers their pictures promise,
// it is composed for every screen, and a child's taps play it into the
// next scene.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "feedback/zentiko.h"
#include "input/button/pivra_button.h"
#include "platform/animation/particle_system.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_friend.h"
#include "stages/dressup/dressing_script.h"
#include "stages/dressup/dressup_names.h"
#include "stages/dressup/shipped_dressup.h"
#include "stages/dressup/topping_script.h"
#include "stages/kit/stage_hint.h"

using namespace platform;
using dressup_testing::ShippedDressup;
namespace names = dressup::names;

namespace {

// The ASSERT leaves only this helper, so after a missing name the caller's loop still checks the
// names that follow.
template <class Part>
void expectPart(Engine& engine, const std::string& name) {
  SceneObject* o = engine.find(name);
  ASSERT_NE(o, nullptr) << name;
  EXPECT_NE(o->findComponent<Part>(), nullptr) << name;
}

// Reads the sprite name from the template's JSON source, so no copy has to be created. The first
// SpriteRenderer decides; without one, or without a sprite entry, the result is "".
std::string templateSprite(const Template& t) {
  for (const Json& c : t.source().value("components", Json::array()))
    if (c.value("type", "") == "SpriteRenderer") return c.value("sprite", "");
  return "";
}

TEST(DressupScene, HoldsEveryNameItsCodeLooksUpWithThePartItUses) {
  ShippedDressup s;
  Engine& e = s.engine;
  for (const char* icon : {names::kGlassesIcon, names::kBowsIcon, names::kCapsIcon, names::kPopper, names::kNext})
    expectPart<PivraButton>(e, icon);
  for (const char* slot : {names::kGlassesSlot, names::kBowSlot, names::kCapSlot, names::kPatternSlot})
    expectPart<SpriteRenderer>(e, slot);
  for (const char* sound : {names::kPatternSound, names::kPopperSound, "particle_1"}) expectPart<AudioSource>(e, sound);
  for (int k = 1; k <= 18; ++k) expectPart<AudioSource>(e, zentiko_namespace::zentiko::clickName(k));
  for (const char* burst : {names::kPopperConfetti, names::kPopperStars, "Hit_03", "particles_set_1", "last_2 (1)"})
    expectPart<ParticleSystem>(e, burst);
  ASSERT_NE(e.find(names::kFlyingCopies), nullptr);
  // The count is asserted as well as the parts, because a loop over an empty "Sounds" would pass
  // without checking anything.
  ASSERT_EQ(s.named("Sounds").childCount(), 9u);
  for (const auto& cheer : s.named("Sounds").children()) EXPECT_NE(cheer->findComponent<AudioSource>(), nullptr);

  // The slots at the start: the bow's renderer on with a picture that draws
  // nothing, the others off; the popper shrunk away; every panel closed.
  SpriteRenderer& bow = s.named(names::kBowSlot).getComponent<SpriteRenderer>();
  EXPECT_TRUE(bow.isEnabled());
  ASSERT_TRUE(bow.sprite);
  // The emptiness check is a text search in the picture file for the opening tags of shapes, so
  // the file must not contain those strings anywhere.
  const std::string empty = *e.readAsset(bow.sprite->assetPath);
  for (const char* shape : {"<path", "<rect", "<circle", "<ellipse", "<polygon", "<line"})
    EXPECT_EQ(empty.find(shape), std::string::npos) << shape;
  for (const char* slot : {names::kGlassesSlot, names::kCapSlot, names::kPatternSlot})
    EXPECT_FALSE(s.named(slot).getComponent<SpriteRenderer>().isEnabled()) << slot;
  EXPECT_EQ(s.named(names::kPopper).localScale(), Vec3(0, 0, 0));

  DressingScript& stage = e.requireComponent<DressingScript>();
  // Button numbers 1 to 3 select elements 0 to 2, so the list needs exactly three panels.
  ASSERT_EQ(stage.Panelsss.size(), 3u);
  for (const ObjectRef& panel : stage.Panelsss) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
  }

  // Lists by button number: element 0 a spare copy of element 1, every item a picture.
  ToppingScript& dresser = e.requireComponent<ToppingScript>();
  for (const auto* list : {&dresser.topping1, &dresser.topping2, &dresser.topping3, &dresser.topping4}) {
    // Guards the two reads below: a usable list has at least the spare element and item 1.
    ASSERT_GE(list->size(), 2u);
    EXPECT_EQ((*list)[0].name, (*list)[1].name);
    for (const Template& item : *list) EXPECT_NE(SpriteLibrary::of(e).find(templateSprite(item)), nullptr) << item.name;
  }
  EXPECT_EQ(e.log().errorCount(), 0u);
}

TEST(DressupScene, EveryButtonReachesAnOperationOfItsTargetWithTheNumberItsPictureShows) {
  ShippedDressup s;
  Engine& e = s.engine;
  ToppingScript& dresser = e.requireComponent<ToppingScript>();
  const std::map<std::string, const std::vector<Template>*> lists = {{"Glasses", &dresser.topping1},
                                                                     {"Bow", &dresser.topping2},
                                                                     {"Cap", &dresser.topping3},
                                                                     {"PatternToping", &dresser.topping4}};
  // Filled during the walk over the scene and judged after it: the sets expose a number used
  // twice, the map shows which icon sends which category number.
  std::map<std::string, std::set<int>> itemsByOperation;
  std::map<int, std::string> iconsByNumber;
  // An ASSERT in this lambda ends the visit of one object only; the walk goes on to the next.
  e.forEachObject([&](SceneObject& o) {
    auto* button = o.findComponent<PivraButton>();
    if (!button || button->ActionUp.empty()) return;
    SCOPED_TRACE(o.path());
    ASSERT_TRUE(button->targetObject);
    // A button counts as connected when some component of its target has the named operation and
    // its parameter fits. Item number 0 stands for no number: "Glasses" with 3 needs an operation
    // that takes an integer, while a button with 0 needs one that takes none.
    bool reached = false;
    for (const auto& c : button->targetObject->components())
      if (const OperationInfo* op = c->type() ? c->type()->operation(button->ActionUp) : nullptr)
        reached = reached || op->takesInteger == (button->itemNumber != 0);
    EXPECT_TRUE(reached) << button->ActionUp;

    if (button->ActionUp == "Btn") iconsByNumber[button->itemNumber] = o.name();
    auto list = lists.find(button->ActionUp);
    // Buttons with other operations are finished here; the rest of the checks concern items from
    // the dresser's lists.
    if (list == lists.end()) return;
    ASSERT_EQ(button->targetObject.get(), &dresser.object());
    const int n = button->itemNumber;
    // Number 0 would pick the spare element, and a number equal to the list's size would read past
    // its end, so both are refused before the list is indexed below. A list of 7 elements allows 1
    // to 6.
    ASSERT_GE(n, 1);
    ASSERT_LT(static_cast<std::size_t>(n), list->second->size());
    EXPECT_TRUE(itemsByOperation[button->ActionUp].insert(n).second) << "number " << n << " twice";
    // The picture on the cushion is the item the button throws.
    SceneObject* picture = o.findChild("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getComponent<SpriteRenderer>().sprite.name(), templateSprite((*list->second)[n]));
  });
  // Comparing whole maps also catches a category button with an unexpected number, not just a
  // missing one.
  EXPECT_EQ(iconsByNumber,
            (std::map<int, std::string>{{1, names::kGlassesIcon}, {2, names::kBowsIcon}, {3, names::kCapsIcon}}));
  // Indexing a missing operation creates an empty set, so an operation without buttons fails here
  // with size 0.
  for (const char* op : {"Glasses", "Bow", "Cap"}) EXPECT_GE(itemsByOperation[op].size(), 5u) << op;
  EXPECT_EQ(itemsByOperation.count("PatternToping"), 0u);  // the panels hold no patterns
}

TEST(DressupScene, IsComposedForEveryScreen) {
  ShippedDressup s;
  Engine& e = s.engine;
  // Every panel open at once, and the popper at its grown size, to see them all.
  for (const ObjectRef& panel : e.requireComponent<DressingScript>().Panelsss) panel->setActive(true);
  // The popper starts at scale 0, where its bounds and its touch box have no extent to measure.
  s.named(names::kPopper).setLocalScale({1, 1, 1});
  s.frames(1);
  e.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy() || o.name() == "Background") return;
    // Climbs to the topmost ancestor so that everything below the pause objects is left out,
    // however deep it sits.
    const SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    if (root->name() == "Pause Button" || root->name() == "Pause Panel") return;  // the menu's own corner
    SCOPED_TRACE(o.path());
    if (auto* r = o.findComponent<SpriteRenderer>()) {
      const SpriteBounds b = r->worldBounds();
      // A picture has to be wholly within the inner area or wholly past one side. One reaching
      // from x 8.0 to 9.0 fails both tests, since it would be cut off at the edge.
      const bool inside = b.min.x >= -8.4f && b.max.x <= 8.4f && b.min.y >= -5 && b.max.y <= 5;
      const bool outside = b.min.x >= 8.89f || b.max.x <= -8.89f;
      EXPECT_TRUE(inside || outside) << b.min.x << ".." << b.max.x << ", " << b.min.y << ".." << b.max.y;
      // Both conditions must hold to fail: a picture with its left edge at -7 and its top at 3.5
      // is in the corner, but with its top at 2 it is not.
      EXPECT_FALSE(b.min.x < -6.4f && b.max.y > 2.9f) << "in the pause button's corner";
    }
    if (auto* button = o.findComponent<PivraButton>()) {
      auto& box = o.getComponent<BoxCollider>();
      const Vec3 scale = o.lossyScale();
      // The touch area is the box size times the world scale: size 2 at scale 0.7 gives 1.4 and
      // passes, at 0.6 it gives 1.2 and fails. The absolute value keeps mirrored objects with a
      // negative scale from failing.
      EXPECT_GE(std::fabs(box.size().x * scale.x), 1.3f);
      EXPECT_GE(std::fabs(box.size().y * scale.y), 1.3f);
      (void)button;
    }
  });
  // The background covers the widest and the tallest screens.
  const SpriteBounds bg = s.named("Background").getComponent<SpriteRenderer>().worldBounds();
  EXPECT_LE(bg.min.x, -11.15f);
  EXPECT_GE(bg.max.x, 11.15f);
  EXPECT_LE(bg.min.y, -6.7f);
  EXPECT_GE(bg.max.y, 6.7f);
}

TEST(DressupStage, PlaysByPointerFromEntryIntoTheNextScene) {
  ShippedDressup s;
  Engine& e = s.engine;
  AudioSystem& audio = AudioSystem::of(e);
  // Gives the name of the object the hint points at, or an empty string when it has no target.
  auto hint = [&] {
    SceneObject* target = e.requireComponent<kit::StageHint>().target();
    return target ? target->name() : std::string();
  };
  // Here "Sounds" sits below another object, so its name is searched for inside the path and not
  // at the start.
  auto cheers = [&] {
    std::size_t n = 0;
    for (const auto& ev : audio.events())
      if (ev.kind == AudioEventKind::Play && ev.object.find("/Sounds/") != std::string::npos) ++n;
    return n;
  };
  auto wears = [&](const char* slot) {
    auto& r = s.named(slot).getComponent<SpriteRenderer>();
    return r.isEnabled() ? r.sprite.name() : std::string();
  };
  const std::string glassesPanel = std::string(names::kWardrobe) + "/" + names::kGlassesPanel;
  EXPECT_EQ(hint(), names::kGlassesIcon);

  // A tap on the puppy, the friend, gets an answer with a sound, and dresses nothing.
  SceneObject& puppy = s.named(names::kPuppy);
  // The collider's centre is in the puppy's local space and has to go through its world matrix
  // before it can be tapped.
  s.tap(puppy.worldMatrix().point(puppy.getComponent<BoxCollider>().center()));
  EXPECT_FALSE(puppy.getComponent<party::PartyFriend>().reaction().empty());
  EXPECT_EQ(audio.count(AudioEventKind::OneShot, names::kPuppy), 1u);
  // The dresser logs this line for a press even when no item is waiting, so it does not mean that
  // something was put on.
  EXPECT_EQ(e.log().count("Started Eating"), 1u);

  s.tap(names::kGlassesIcon);
  s.seconds(0.3);
  EXPECT_TRUE(e.findPath(glassesPanel)->activeSelf());
  EXPECT_EQ(hint(), "Glasses 1");
  s.tap("Glasses 3");
  s.seconds(0.3);
  EXPECT_EQ(s.named(names::kFlyingCopies).childCount(), 1u);  // on its way
  // The hop lasts one second. At 1.3 s after the tap the glasses have landed, so the slot, the
  // cheer and the hint can be checked together.
  s.seconds(1);
  EXPECT_EQ(wears(names::kGlassesSlot), "dressup/glasses_3");
  EXPECT_EQ(cheers(), 1u);
  EXPECT_EQ(hint(), names::kBowsIcon);

  s.tap(names::kBowsIcon);
  s.seconds(0.3);
  EXPECT_FALSE(e.findPath(glassesPanel)->activeSelf());
  s.tap("Bow 5");
  s.seconds(1.3);
  EXPECT_EQ(s.named(names::kBowSlot).getComponent<SpriteRenderer>().sprite.name(), "dressup/bow_5");
  EXPECT_EQ(hint(), names::kCapsIcon);
  EXPECT_GT(s.named(names::kNext).position().x, 11.1f + 1.02f);  // still waiting off the widest screen

  s.tap(names::kCapsIcon);
  s.seconds(0.3);
  s.tap("Cap 2");
  s.seconds(1.3);
  EXPECT_EQ(wears(names::kCapSlot), "dressup/cap_2");
  // The first three values are the numbers of the items tapped above: Glasses 3, Bow 5, Cap 2. The
  // fourth stays 0.
  EXPECT_EQ(party::PartyRecord::current().outfit, (party::Outfit{3, 5, 2, 0})) << "the friend wears it at the party";
  EXPECT_EQ(e.log().count("DOne Sprite"), 1u);
  EXPECT_EQ(audio.count(AudioEventKind::Play, "Feedback/particle_1"), 1u);
  // "Next" waits a second after the completing landing before it slides in, and a copy goes away
  // two seconds after its tap. By now 3.3 s have passed since the cap was tapped, enough for both.
  s.seconds(2);
  EXPECT_NEAR(s.named(names::kNext).position().x, 3.97f, 1e-3);
  EXPECT_GE(s.named(names::kNext).position().y, -3.2f);
  EXPECT_EQ(hint(), names::kNext);
  EXPECT_EQ(s.named(names::kFlyingCopies).childCount(), 0u);

  // Changing the glasses once more brings out the party popper.
  s.tap(names::kGlassesIcon);
  s.seconds(0.3);
  s.tap("Glasses 6");
  // Longer than the earlier waits, because the popper holds still for a second after the throw and
  // then bounces up to full size.
  s.seconds(2.5);
  EXPECT_EQ(wears(names::kGlassesSlot), "dressup/glasses_6");
  EXPECT_EQ(party::PartyRecord::current().outfit.glasses, 6);
  EXPECT_EQ(s.named(names::kPopper).localScale(), Vec3(1, 1, 1));
  s.tap(names::kPopper);
  s.seconds(0.3);
  EXPECT_EQ(audio.count(AudioEventKind::Play, names::kPopperSound, "dressup_popper"), 1u);
  EXPECT_TRUE(s.named(names::kPopperConfetti).getComponent<ParticleSystem>().isPlaying());

  s.tap(names::kNext);
  s.seconds(0.5);
  EXPECT_EQ(e.sceneIndex(), ShippedDressup::kScene + 1);
  // Walking the lines instead of comparing a count prints the text of each error that turns up.
  for (const auto& line : e.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(DressupStage, AnItemTappedWithASecondFingerFliesFromThatFingerWhileTheFirstRestsOnThePuppy) {
  ShippedDressup s;
  Engine& e = s.engine;
  SceneObject& puppy = s.named(names::kPuppy);
  const Vec3 resting = puppy.worldMatrix().point(puppy.getComponent<BoxCollider>().center());
  s.input().touchDown(1, s.screen(resting.x, resting.y));
  // The first finger is down and processed before the second one arrives, and it stays down until
  // the end of the test.
  s.frames(2);
  // Presses and lifts with touch 2 and returns the world point it used. No frame runs after the
  // lift, so the caller's next wait is what delivers it.
  auto tapWithSecond = [&](const char* name) {
    const Vec3 at = s.named(name).position();
    s.input().touchDown(2, s.screen(at.x, at.y));
    s.frames(1);
    s.input().touchUp(2, s.screen(at.x, at.y));
    return at;
  };
  tapWithSecond(names::kGlassesIcon);
  s.seconds(0.3);
  const Vec3 tapped = tapWithSecond("Glasses 3");
  SceneObject& copies = s.named(names::kFlyingCopies);
  // Steps one frame at a time and stops as soon as a copy exists, so its position is read close to
  // take-off. The limit of 30 frames keeps a throw that does not happen from looping forever.
  for (int k = 0; k < 30 && copies.childCount() == 0; ++k) s.frames(1);
  ASSERT_EQ(copies.childCount(), 1u);
  const Vec3 start = copies.child(0).position();
  // The tolerance allows for the little way the copy may already have flown. A start near the
  // resting finger would mean the wrong touch was used.
  EXPECT_NEAR(start.x, tapped.x, 0.4f);
  EXPECT_NEAR(start.y, tapped.y, 0.4f);

  s.seconds(1.2);
  auto& glasses = s.named(names::kGlassesSlot).getComponent<SpriteRenderer>();
  EXPECT_TRUE(glasses.isEnabled());
  EXPECT_EQ(glasses.sprite.name(), "dressup/glasses_3");
  // Compares addresses, so the hint must point at this very object and not at another of the same
  // name.
  EXPECT_EQ(e.requireComponent<kit::StageHint>().target(), &s.named(names::kBowsIcon));
  s.input().touchUp(1, s.screen(resting.x, resting.y));
  s.frames(1);
  EXPECT_EQ(e.log().errorCount(), 0u);
}

}  // namespace
