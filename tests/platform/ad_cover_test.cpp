// An advertisement on screen takes every press until its close button closes it.

#include <gtest/gtest.h>

#include "platform/media/ad_networks.h"
#include "platform/physics/camera.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

// Counts the presses that reach the object behind the advertisement.
class Presses : public Component {
 public:
  int downs = 0;
  void pointerDown() override { ++downs; }
};

TEST(AdCover, PressesGoToTheAdUntilItIsClosed) {
  TestGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Target", "components": [{"type": "BoxCollider", "size": [20, 12, 1]}]}]})"))
      << g.lastError();
  Presses& presses = g.engine.require("Target").addComponent<Presses>();
  Input& input = *Input::find(g.engine);
  AdOverlay& overlay = AdNetworks::of(g.engine).overlay();
  overlay.setInteractive(true);  // as in the window: a person closes it
  Vec2 size = g.engine.system<Display>()->size();
  // The frame between down and up lets the press be handled before the release arrives.
  auto tapAt = [&](Vec2 px) {
    input.pointerDown(px);
    g.frames(1);
    input.pointerUp(px);
    g.frames(1);
  };
  Vec2 middle{size.x / 2, size.y / 2};
  ScreenRect close = overlay.closeButton();
  // The close button's rectangle is given in fractions of the screen, so its centre is scaled by
  // the display size to get pixels.
  Vec2 closePx{(close.x + close.width / 2) * size.x, (close.y + close.height / 2) * size.y};

  tapAt(middle);
  EXPECT_EQ(presses.downs, 1);

  // The overlay gets the current real time as its start, from which the wait for a live close
  // button can run.
  overlay.show(AdNetworkKind::Unit, "", g.engine.clock().realTime);
  tapAt(middle);
  tapAt(closePx);  // too early: the close button is not live yet
  EXPECT_TRUE(overlay.visible());
  // Lets 360 frames pass so that the close button becomes live.
  g.frames(60 * 6);
  tapAt(closePx);
  EXPECT_FALSE(overlay.visible());
  // Still 1: neither the taps on the advertisement nor the one that closed it went through to
  // Target.
  EXPECT_EQ(presses.downs, 1);

  tapAt(middle);
  EXPECT_EQ(presses.downs, 2);
}

}  // namespace
