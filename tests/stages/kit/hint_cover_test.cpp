// The hint makes way for whatever covers the stage: on a shipped stage with
// the fan of pause buttons, the hand stays away while the fan is open, while
// the grown-up gate asks its sum and while an ad is up, and comes back after
// a quiet spell of play once they are gone.

#include <gtest/gtest.h>

#include "platform/media/ad_networks.h"
#include "shell/grown_up_gate.h"
#include "shell/pause_menu_new.h"
#include "stages/kit/stage_hint.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

constexpr float kPauseX = -7.6f, kPauseY = 3.95f;  // the pause button, top left

struct CoveredStage : ShippedGame {
  CoveredStage() {
    EXPECT_TRUE(engine.loadSceneNow(0));  // the splash holds the link settings
    seconds(0.1);
    EXPECT_TRUE(start("Bath"));
    seconds(1);
  }
  bool handShown() { return engine.requireComponent<kit::StageHint>().showing(); }
  void tapAt(const char* path) {
    const Vec3 p = engine.findPath(path)->position();
    tap(p.x, p.y);
    seconds(0.6);
  }
  // Longer than the hint's quiet spell (6 s): the hand would be back by now on an uncovered stage.
  void waitOutTheSpell() { seconds(6.5); }
};

TEST(HintCover, TheHandMakesWayForTheFanTheGateAndAnAd) {
  CoveredStage g;
  ASSERT_TRUE(g.handShown()) << "the first icon is shown at once";
  g.tap(kPauseX, kPauseY);
  g.seconds(0.6);
  ASSERT_TRUE(g.engine.requireComponent<Pause_Menu_New>().isOpen());
  g.waitOutTheSpell();
  EXPECT_FALSE(g.handShown()) << "the fan is open";

  g.tapAt("PauseBtn/fb");
  ASSERT_TRUE(GrownUpGate::find(g.engine)->isOpen());
  g.tapAt("PauseBtn/close");  // behind the gate's shade: the fan stays open under it
  g.waitOutTheSpell();
  EXPECT_FALSE(g.handShown()) << "the grown-up gate asks its sum";
  g.tapAt("Grown-up Gate/Gate Panel/Card/Close");
  ASSERT_FALSE(GrownUpGate::find(g.engine)->isOpen());
  g.tapAt("PauseBtn/close");
  ASSERT_FALSE(g.engine.requireComponent<Pause_Menu_New>().isOpen());
  g.waitOutTheSpell();
  EXPECT_TRUE(g.handShown()) << "all closed: the nudge comes back";

  g.tap(6, -4);  // a touch of the stage sends it away
  AdNetworks::of(g.engine).overlay().show(AdNetworkKind::Placement, "", g.engine.clock().time);
  g.waitOutTheSpell();
  EXPECT_FALSE(g.handShown()) << "an ad is up";
}

}  // namespace
