// The balloons' role of the multi-role drag: strictly inside its slot a
// balloon hangs, and wakes its row while the row has room.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/button/pivra_button.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/decoration/decoration_names.h"
#include "stages/kit/stage_kit.h"
#include "stages/multi_role_game.h"

using namespace platform;
using namespace multi_role;
namespace names = decoration::names;

namespace {

// Being placed takes a balloon strictly inside its slot, so an exact tie on the left edge has to
// count as outside. The balloon then survives the hold, and letting go puts it back at (-6, 3),
// hides the slot again and leaves the row's count at 0.
TEST(MultiRoleDrag, ABalloonOnTheEdgeOfItsSlotSnapsBackAndTurnsUpright) {
  PartyGame g;
  const std::string red = kit::numbered(names::kRoundBalloon, 1);
  const std::string slot = kit::numbered(names::kRoundPlace, 1);
  GameManager::Instance().Ballon1 = 1;
  g.press(-6, 3);
  EXPECT_TRUE(g.slotShown(slot.c_str()));
  g.seconds(1.1);
  EXPECT_NEAR(g.at(red).eulerAngles().z, 90, 0.05);
  // Move the slot so that its left edge lies exactly under the balloon, then hold still there.
  g.at(slot).setPosition({12, 3, 2});
  g.moveTo(4, 3);
  const float x = g.at(red).position().x;
  SceneObject& b1 = g.at(slot);
  float slotX = x + 1;
  // Walks the slot one representable float at a time until its left bound equals the balloon's x
  // bit for bit. A bound that is too small pushes the slot right, one too large pushes it left;
  // sixteen steps cap the search.
  for (int i = 0; i < 16 && b1.getComponent<SpriteRenderer>().worldBounds().min.x != x; ++i) {
    slotX = std::nextafter(slotX, b1.getComponent<SpriteRenderer>().worldBounds().min.x < x ? 100.0f : -100.0f);
    b1.setPosition({slotX, 3, 2});
  }
  // Without an exact tie the rest would test plainly inside or plainly outside, so the test stops
  // here.
  ASSERT_EQ(b1.getComponent<SpriteRenderer>().worldBounds().min.x, x);
  g.frames(2);
  // A placed balloon is removed from the scene, so finding it means the edge did not count.
  EXPECT_TRUE(g.engine.find(red));
  g.letGo();
  EXPECT_EQ(g.at(red).position(), (Vec3{-6, 3, 0}));
  EXPECT_FALSE(g.slotShown(slot.c_str()));
  g.seconds(1.1);
  // The remainder folds full turns away: 359.98 becomes -0.02 and passes as upright.
  EXPECT_NEAR(std::remainder(g.at(red).eulerAngles().z, 360.0f), 0, 0.05);
  EXPECT_EQ(g.at("Controllers").getComponent<Decoration>().A, 0);
}

// Four balloons fill a row. With 3 before, the fourth is still placed; with 4 before, the count
// goes on to 5 but the balloon stays and its row is not woken.
TEST(MultiRoleDrag, ABalloonInsideItsSlotIsPlacedAndWakesItsRowOnlyWhileTheRowHasRoom) {
  struct Case {
    std::string balloon;
    Vec2 from, slot;
    int placedBefore;
    bool placed;
  };
  const std::string red = kit::numbered(names::kRoundBalloon, 1);
  for (const Case& c : {Case{red, {-6, 3}, {5, 3}, 0, true}, Case{red, {-6, 3}, {5, 3}, 4, false},
                        Case{kit::numbered(names::kHeartBalloon, 2), {-6, -3}, {5, 0}, 3, true}}) {
    SCOPED_TRACE(c.balloon + " after " + std::to_string(c.placedBefore));
    PartyGame g;
    GameManager::Instance().Ballon1 = 1;
    GameManager::Instance().Ballon2 = 2;
    const bool firstRow = c.balloon == red;
    auto& deco = g.at("Controllers").getComponent<Decoration>();
    (firstRow ? deco.A : deco.B) = c.placedBefore;
    g.press(c.from.x, c.from.y);
    g.moveTo(c.slot.x, c.slot.y);
    EXPECT_EQ(firstRow ? deco.A : deco.B, c.placedBefore + 1);  // counted whenever it reaches its slot
    // Checked before the finger lifts: hanging happens during the drag, not on release.
    EXPECT_EQ(g.engine.find(c.balloon) == nullptr, c.placed);
    const char* row = firstRow ? names::kRoundRow : names::kHeartRow;
    EXPECT_EQ(g.at(row).child(1).getComponent<PivraButton>().isEnabled(), c.placed);
    if (c.placed) {
      const std::string place = firstRow ? kit::numbered(names::kRoundPlace, 1) : kit::numbered(names::kHeartPlace, 2);
      EXPECT_FLOAT_EQ(g.at(place).getComponent<SpriteRenderer>().color.a, 1);
    }
    g.letGo();
  }
}

}  // namespace
