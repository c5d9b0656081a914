// The presents' role of the multi-role drag: four presents empty their
// boxes one by one and bring the end buttons.

#include <gtest/gtest.h>

#include <string>

#include "input/drag/drag3.h"
#include "platform/media/audio_system.h"
#include "platform/physics/collider.h"
#include "shell/game_manager.h"
#include "stages/gift/gift_names.h"
#include "stages/kit/stage_kit.h"
#include "stages/multi_role_game.h"

using namespace platform;
using namespace multi_role;
namespace names = gift::names;

namespace {

TEST(MultiRoleDrag, FourPresentsEmptyTheirBoxesOneByOneAndBringTheEndButtons) {
  PartyGame g;
  auto& gifts = g.at("Controllers").getComponent<Gifts>();
  SceneObject& place = g.at(kit::numbered(names::kPlace, 1));
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    // Each new present comes out of box n; the stage hands it a drag.
    GameManager::Instance().Count = n;
    SceneObject& present = g.engine.createObject(kit::numbered(names::kPresent, n));
    present.setTag(kit::numbered(names::kPresentTag, n));
    present.setPosition({6, -3, 0});
    present.addComponent<BoxCollider>().setSize({1.4f, 1.4f, 0.2f});
    present.addComponent<Drag3>();
    place.setName(kit::numbered(names::kPlace, n));
    g.frames(1);
    g.press(6, -3);
    EXPECT_TRUE(g.slotShown(kit::numbered(names::kPlace, n).c_str()));
    g.moveTo(-5, 0);
    g.frames(1);
    EXPECT_EQ(gifts.A, n + 1);
    EXPECT_EQ(g.engine.find(kit::numbered(names::kBox, n)), nullptr);
    g.letGo();
    if (n < 4) {
      g.seconds(1.1);
      EXPECT_NEAR(g.at(kit::numbered(names::kBox, n + 1)).position().y, -0.97f, 1e-4);
    }
  }
  g.seconds(2.65);
  EXPECT_FLOAT_EQ(g.at(names::kReplay).position().x, 12);  // the end buttons wait for the party's photo, 2.8 s
  g.seconds(1.25);
  for (const char* end : {names::kNext, names::kReplay, names::kRate})
    EXPECT_FLOAT_EQ(g.at(end).position().x, -3.55f) << end;
  int praised = 0;
  for (const auto& e : AudioSystem::of(g.engine).events())
    praised += e.object == "Amazing" && e.kind == AudioEventKind::Play;
  EXPECT_EQ(praised, 1);
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

}  // namespace
