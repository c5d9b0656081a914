// The decoration stage as it ships: what its code looks up is in its scene,
// and a child decorates the room by pointer alone, into the gift stage.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "input/button/pivra_button.h"
#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"
#include "shell/scene_flow.h"
#include "stages/decoration/air_pump.h"
#include "stages/decoration/decoration_names.h"
#include "stages/decoration/decoration_scene.h"
#include "stages/kit/stage_hint.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;
namespace names = decoration::names;

namespace {

struct Row {
  const char* list;
  const char* balloon;
  const char* tag;
  const char* pick;
  const char* slot;
  int icon;
};
const Row kRows[] = {{names::kRoundRow, names::kRoundBalloon, names::kRoundTag, "Btn", names::kRoundPlace, 1},
                     {names::kHeartRow, names::kHeartBalloon, names::kHeartTag, "BtnA", names::kHeartPlace, 2}};

std::string n_(const char* prefix, int n) { return prefix + std::to_string(n); }

// The path of a row in its panel, and of balloon n in it while it waits there.
std::string rowPath(const Row& r) { return "Panels/Panel" + std::to_string(r.icon) + "/" + r.list; }
std::string inRow(const Row& r, int n) { return rowPath(r) + "/" + n_(r.balloon, n); }

// How wide a thing is under the finger: its collider, or, for a button that
// has not started yet (in a hidden panel), the picture its collider is fitted to.
float worldWidth(const SceneObject& o) {
  if (const auto* box = o.findComponent<BoxCollider>()) {
    const OrientedBox b = box->worldBox();
    return b.boundsMax().x - b.boundsMin().x;
  }
  const SpriteBounds b = o.getComponent<SpriteRenderer>().worldBounds();
  return b.max.x - b.min.x;
}

void expectButton(const SceneObject& o, const SceneObject& stage, const std::string& up, int number) {
  const auto& b = o.getComponent<PivraButton>();
  EXPECT_EQ(b.targetObject.get(), &stage) << o.path();
  EXPECT_EQ(b.ActionUp, up) << o.path();
  EXPECT_EQ(b.itemNumber, number) << o.path();
  EXPECT_GE(worldWidth(o), 1.3f) << o.path();
}

// Wholly inside x -8.4..8.4 and clear of the pause button's corner.
void expectComposed(const SceneObject& o) {
  const SpriteBounds b = o.getComponent<SpriteRenderer>().worldBounds();
  EXPECT_GE(b.min.x, -8.4f) << o.path();
  EXPECT_LE(b.max.x, 8.4f) << o.path();
  EXPECT_FALSE(b.min.x < -6.4f && b.max.y > 2.9f) << o.path() << " reaches into the pause corner";
}

TEST(DecorationStage, ItsSceneHoldsEverythingItsCodeLooksUp) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Decoration"));
  Engine& e = g.engine;
  SceneObject& stage = e.require(names::kStage);
  auto& scene = stage.getComponent<DecorationScene>();
  EXPECT_TRUE(e.require("Play").findComponent<PlayingScene>());
  int nexts = 0;  // "Next" reaches one operation: the stage's own
  for (const auto& c : stage.components()) nexts += c->type() && c->type()->operation("next");
  EXPECT_EQ(nexts, 1);
  EXPECT_TRUE(e.findComponent<kit::StageHint>());

  ASSERT_EQ(scene.Paneelsss.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(scene.Paneelsss[k]) << k;
    EXPECT_EQ(scene.Paneelsss[k]->activeSelf(), k == 0) << k;  // the first row is open at the start
    SceneObject& icon = e.require(n_(names::kIcon, k + 1));
    expectButton(icon, stage, "Iconss", k + 1);
    expectComposed(icon);
  }

  ASSERT_EQ(scene.BaloonssA.size(), 4u);
  ASSERT_EQ(scene.BaloonssB.size(), 4u);
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.list);
    const auto& pictures = r.icon == 1 ? scene.BaloonssA : scene.BaloonssB;
    SceneObject& row = *e.findPath(rowPath(r));
    ASSERT_EQ(row.childCount(), 4u);
    for (int n = 1; n <= 4; ++n) {
      SceneObject& balloon = row.child(n - 1);
      EXPECT_EQ(balloon.name(), n_(r.balloon, n));
      EXPECT_EQ(balloon.tag(), n_(r.tag, n));
      expectButton(balloon, stage, r.pick, n);
      // Small and limp in the row; its blown picture and its place share its colour.
      const std::string blown = pictures[n - 1].name();
      EXPECT_EQ(balloon.getComponent<SpriteRenderer>().sprite.name(), blown + "_limp");
      SceneObject& place = *e.findPath(n_((std::string("Places/") + r.slot).c_str(), n));
      const auto& ghost = place.getComponent<SpriteRenderer>();
      EXPECT_EQ(ghost.sprite.name(), blown + "_hung");
      EXPECT_FALSE(ghost.isEnabled());
      EXPECT_LT(ghost.color.a, 0.6f);
      EXPECT_FALSE(place.findComponent<Collider>());
      expectComposed(place);
    }
  }

  SceneObject& pump = e.require(names::kPump);
  EXPECT_EQ(pump.getComponent<PivraButton>().ActionDown, "Cylynder");
  EXPECT_FALSE(pump.getComponent<PivraButton>().isEnabled());
  EXPECT_EQ(pump.getComponent<PivraButton>().targetObject.get(), &stage);
  EXPECT_TRUE(pump.getComponent<AirPump>().handle);
  EXPECT_GE(worldWidth(pump), 1.3f);
  expectComposed(pump);
  EXPECT_TRUE(e.require(names::kPumpSound).getComponent<AudioSource>().clip);

  for (auto [shown, list, prefix] : {std::tuple{names::kBanner, &scene.Bannersssss, "Panels/Panel3/BannerCard"},
                                     std::tuple{names::kBirthdayText, &scene.Textsssss, "Panels/Panel4/TextCard"}}) {
    SCOPED_TRACE(shown);
    EXPECT_FALSE(e.require(shown).getComponent<SpriteRenderer>().isEnabled());
    ASSERT_EQ(list->size(), 5u);
    EXPECT_EQ((*list)[0], (*list)[1]);  // the spare copy for element 0
    for (int n = 1; n <= 4; ++n) {
      SceneObject& card = *e.findPath(n_(prefix, n));
      expectButton(card, stage, shown == std::string(names::kBanner) ? "TopBanner" : "Bdaytexts", n);
      EXPECT_EQ(card.getComponent<SpriteRenderer>().sprite.name(), (*list)[n].name() + "_card");
    }
    expectComposed(e.require(shown));
  }

  SceneObject& next = e.require(names::kNext);
  expectButton(next, stage, "next", 0);
  EXPECT_GT(next.getComponent<SpriteRenderer>().worldBounds().min.x, 11.1f);  // out of sight on the widest screens
  EXPECT_GE(next.position().y, -3.2f);
  EXPECT_EQ(e.log().errorCount(), 0u);
}

std::set<std::string> heardObjects(Engine& e) {
  std::set<std::string> heard;
  for (const auto& ev : AudioSystem::of(e).events())
    if (ev.kind == AudioEventKind::Play || ev.kind == AudioEventKind::OneShot) heard.insert(ev.object + ":" + ev.clip);
  return heard;
}

bool heardOn(const std::set<std::string>& heard, const std::string& objectPrefix) {
  for (const auto& h : heard)
    if (h.rfind(objectPrefix, 0) == 0) return true;
  return false;
}

TEST(DecorationStage, TheLockedPumpAndALockedRowShakeTheirHeadsAndGiveNothing) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Decoration"));
  Engine& e = g.engine;
  g.seconds(1);
  auto notYet = [&](const std::string& object) {
    return AudioSystem::of(e).count(AudioEventKind::OneShot, object, "kit_not_yet");
  };
  const Vec3 pump = e.require(names::kPump).position();
  g.tap(pump.x, pump.y);  // nothing on the nozzle yet
  g.seconds(0.5);
  EXPECT_EQ(notYet(names::kPump), 1u);
  EXPECT_EQ(AudioSystem::of(e).count(AudioEventKind::Play, names::kPumpSound), 0u);

  SceneObject& red = e.require(n_(names::kRoundBalloon, 1));
  const Vec3 tray = red.position();
  g.tap(tray.x, tray.y + 0.7f);
  g.seconds(1.6);  // the press, then the hop onto the nozzle
  const Vec3 onNozzle = red.position();
  // The rest of the row waits while one balloon is on the nozzle.
  SceneObject& blue = e.require(n_(names::kRoundBalloon, 2));
  const Vec3 blueAt = blue.position();
  g.tap(blueAt.x, blueAt.y + 0.7f);
  g.seconds(1.1);
  EXPECT_EQ(notYet(inRow(kRows[0], 2)), 1u);
  EXPECT_EQ(blue.position(), blueAt);
  EXPECT_EQ(red.position(), onNozzle);
  EXPECT_NEAR(red.eulerAngles().z, 0, 1e-3);  // still upright on the nozzle
  // Blown up, the red one is a balloon to carry: its own answer, no head-shake.
  g.tap(pump.x, pump.y);
  g.seconds(0.3);
  g.tap(onNozzle.x + 1.0f, onNozzle.y);
  g.seconds(0.5);
  EXPECT_EQ(notYet(std::string(names::kPump) + "/" + red.name()), 0u);
  EXPECT_EQ(notYet(names::kPump), 1u);
  EXPECT_EQ(e.log().errorCount(), 0u);
}

TEST(DecorationStage, ARoundBalloonIsBlownAndHungWithTheHeartsPanelOpenWhileTheHeartsWait) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Decoration"));
  Engine& e = g.engine;
  auto& scene = e.require(names::kStage).getComponent<DecorationScene>();
  auto& hint = e.requireComponent<kit::StageHint>();
  auto notYet = [&](const std::string& object) {
    return AudioSystem::of(e).count(AudioEventKind::OneShot, object, "kit_not_yet");
  };
  auto tapOn = [&](const std::string& name) {
    const Vec3 at = e.require(name).position();
    g.tap(at.x, at.y);
  };
  g.seconds(1);
  SceneObject& red = e.require(n_(names::kRoundBalloon, 1));
  const Vec3 tray = red.position();
  g.tap(tray.x, tray.y + 0.7f);
  g.seconds(0.1);
  tapOn(n_(names::kIcon, 2));  // the hearts panel, while the red balloon waits to hop onto the nozzle
  g.seconds(0.2);
  ASSERT_TRUE(e.findPath("Panels/Panel2")->activeSelf());
  EXPECT_EQ(hint.target(), &e.require(names::kPump));  // the red balloon is still the one to blow
  // The hearts wait their turn (the second one: the red balloon still covers the first).
  SceneObject& waiting = e.require(n_(names::kHeartBalloon, 2));
  const Vec3 waitingAt = waiting.position();
  g.tap(waitingAt.x, waitingAt.y + 0.7f);
  g.seconds(0.3);
  EXPECT_EQ(notYet(inRow(kRows[1], 2)), 1u);
  EXPECT_FALSE(scene.AA);
  SceneObject& heart = e.require(n_(names::kHeartBalloon, 1));
  const Vec3 heartAt = heart.position();

  // Pumped in the middle of its hop, it lands on the nozzle at once and is blown there.
  const Vec3 nozzle = e.require(names::kPump).worldMatrix().point({1.59f, 0.99f, 0});
  ASSERT_GT(std::abs(red.position().y - nozzle.y), 0.2f);
  tapOn(names::kPump);
  g.seconds(0.1);
  EXPECT_EQ(AudioSystem::of(e).count(AudioEventKind::Play, names::kPumpSound), 1u);
  EXPECT_EQ(red.getComponent<SpriteRenderer>().sprite.name(), scene.BaloonssA[0].name());
  EXPECT_NEAR(red.position().x, nozzle.x, 1e-3);
  EXPECT_NEAR(red.position().y, nozzle.y, 1e-3);
  EXPECT_EQ(waiting.position(), waitingAt);
  EXPECT_EQ(hint.target(), &red);
  // Grabbed at once where it is, and let go in the middle of the room: it goes back onto the nozzle.
  const Vec3 grabbed = red.position();
  g.drag(grabbed.x + 1.0f, grabbed.y, 0.5f, 1.5f, 0.6);
  g.seconds(1.1);
  EXPECT_NEAR(red.position().x, nozzle.x, 1e-3);
  EXPECT_NEAR(red.position().y, nozzle.y, 1e-3);
  EXPECT_EQ(hint.target(), &red);
  const Vec3 knot = red.position();
  const Vec3 place = e.require(n_(names::kRoundPlace, 1)).position();
  g.drag(knot.x + 1.0f, knot.y, place.x + 1.0f, place.y, 0.6);
  g.seconds(0.2);
  EXPECT_EQ(e.find(n_(names::kRoundBalloon, 1)), nullptr);
  EXPECT_EQ(scene.A, 1);
  EXPECT_EQ(party::PartyRecord::current().room, (party::Room{{1}, {}, 0, 0})) << "the red balloon hangs";
  EXPECT_FLOAT_EQ(e.require(n_(names::kRoundPlace, 1)).getComponent<SpriteRenderer>().color.a, 1);
  EXPECT_EQ(hint.target(), &heart);  // the hearts' turn, on the panel that is open

  g.tap(heartAt.x, heartAt.y + 0.7f);
  g.seconds(1.1);
  EXPECT_TRUE(scene.AA);
  EXPECT_EQ(heart.parent(), &e.require(names::kPump));
  EXPECT_EQ(hint.target(), &e.require(names::kPump));
  tapOn(names::kPump);
  g.seconds(0.8);
  const Vec3 heartKnot = heart.position();
  const Vec3 heartPlace = e.require(n_(names::kHeartPlace, 1)).position();
  g.drag(heartKnot.x + 1.0f, heartKnot.y, heartPlace.x + 1.0f, heartPlace.y, 0.6);
  g.seconds(0.2);
  EXPECT_EQ(scene.B, 1);
  EXPECT_EQ(party::PartyRecord::current().room, (party::Room{{1}, {1}, 0, 0})) << "a red balloon and a pink heart";

  // Back on the round balloons, the next one is free to pick.
  tapOn(n_(names::kIcon, 1));
  g.seconds(0.3);
  SceneObject& blue = e.require(n_(names::kRoundBalloon, 2));
  EXPECT_EQ(hint.target(), &e.require(n_(names::kIcon, 3)));
  const Vec3 blueAt = blue.position();
  g.tap(blueAt.x, blueAt.y + 0.7f);
  g.seconds(1.1);
  EXPECT_EQ(blue.parent(), &e.require(names::kPump));
  EXPECT_EQ(notYet(inRow(kRows[0], 2)), 0u);
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

TEST(DecorationStage, PlayedByPointerFromEntryIntoTheGiftStage) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Decoration"));
  Engine& e = g.engine;
  auto& scene = e.require(names::kStage).getComponent<DecorationScene>();
  auto& hint = e.requireComponent<kit::StageHint>();
  g.seconds(1);
  EXPECT_EQ(hint.target(), &e.require(n_(names::kRoundBalloon, 1)));  // the first thing to touch is shown

  for (const Row& r : kRows) {
    if (r.icon == 2) {
      const Vec3 icon = e.require(n_(names::kIcon, 2)).position();
      g.tap(icon.x, icon.y);
      g.seconds(0.3);
    }
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(n_(r.balloon, n));
      SceneObject& balloon = e.require(n_(r.balloon, n));
      const Vec3 inRow = balloon.position();
      g.tap(inRow.x, inRow.y + 0.7f);  // on the limp balloon, above its knot
      g.seconds(1.1);
      EXPECT_EQ(hint.target(), &e.require(names::kPump));
      const Vec3 pump = e.require(names::kPump).position();
      g.tap(pump.x, pump.y);
      g.seconds(0.3);
      // Blown up on the nozzle: grabbed by its middle and carried to its place.
      const Vec3 knot = balloon.position();
      const Vec3 place = e.require(n_(r.slot, n)).position();
      g.drag(knot.x + 1.0f, knot.y, place.x + 1.0f, place.y, 0.6);
      g.frames(2);
      EXPECT_EQ(e.find(n_(r.balloon, n)), nullptr);
      EXPECT_FLOAT_EQ(e.require(n_(r.slot, n)).getComponent<SpriteRenderer>().color.a, 1);
      EXPECT_TRUE(e.require(n_(r.slot, n)).getComponent<SpriteRenderer>().isEnabled());
    }
  }
  EXPECT_EQ(scene.A, 4);
  EXPECT_EQ(scene.B, 4);
  EXPECT_EQ(party::PartyRecord::current().room, (party::Room{{1, 2, 3, 4}, {1, 2, 3, 4}, 0, 0}));

  for (auto [icon, card, shown, picture] :
       {std::tuple{n_(names::kIcon, 3), "BannerCard2", names::kBanner, "decoration/banner_stars"},
        std::tuple{n_(names::kIcon, 4), "TextCard4", names::kBirthdayText, "decoration/text_board"}}) {
    const Vec3 i = e.require(icon).position();
    g.tap(i.x, i.y);
    g.seconds(0.3);
    const Vec3 c = e.require(card).position();
    g.tap(c.x, c.y);
    g.seconds(0.3);
    EXPECT_EQ(e.require(shown).getComponent<SpriteRenderer>().sprite.name(), picture);
    EXPECT_TRUE(e.require(shown).getComponent<SpriteRenderer>().isEnabled());
  }
  EXPECT_EQ(party::PartyRecord::current().room.banner, 2);
  EXPECT_EQ(party::PartyRecord::current().room.text, 4);
  g.seconds(1.1);
  const Vec3 next = e.require(names::kNext).position();
  EXPECT_FLOAT_EQ(next.x, DecorationScene::kNextX);

  const auto heard = heardObjects(e);
  auto playing = [](const std::string& object, const char* clip) { return object + ":" + clip; };
  for (const std::string& on :
       {playing(names::kPumpSound, "decoration_pump"),
        playing(std::string(names::kPump) + "/" + names::kBalloonOnSound, "decoration_stretch"),
        playing(names::kBanner, "decoration_flutter"), playing(names::kBirthdayText, "decoration_chime"),
        std::string("Feedback/Sounds/"), std::string("Feedback/click")})
    EXPECT_TRUE(heardOn(heard, on)) << on;
  bool squeaked = false;  // a blown balloon answers the finger
  for (const auto& h : heard) squeaked |= h.find(":decoration_rub") != std::string::npos;
  EXPECT_TRUE(squeaked);

  g.tap(next.x, next.y);
  g.seconds(0.5);
  EXPECT_EQ(e.sceneIndex(), *e.buildList().indexOf("Decoration") + 1);
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

}  // namespace
