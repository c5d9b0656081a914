// The glide of a panel's list as the panel opens, run by a stage controller
// on a list of its scene.

#include "stages/kit/auto_scroll.h"

#include <gtest/gtest.h>

#include "platform/sprites/ui.h"
#include "support/game_fixture.h"
#include "support/motion_track.h"

using namespace platform;
using namespace testing_support;

namespace {

// Checks kit::AutoScroll by starting it as a sequence on a bare component and watching a
// ScrollView's two normalized positions. ListGame loads the list and the separate object that runs
// the glide, then steps frames. The tests compare recorded positions with a straight move after
// the half-second wait, and try durations of zero and below and a list destroyed midway. Tests
// that end normally finish in expectItLetGo, which also expects a single "L" log entry, so each
// needs a fresh ListGame.
class Controller : public Component {};

// A 4 x 2 window onto a list 10 wide and 6 high, scrollable both ways, and a
// controller elsewhere in the scene that runs the glide.
struct ListGame : GameFixture {
  ListGame() {
    EXPECT_TRUE(load(R"({"objects": [
      {"name": "P", "components": [{"type": "ScrollView", "content": "P/Content", "viewportSize": [4, 2],
                                    "contentSize": [10, 6]}],
       "children": [{"name": "Content"}]}]})"))
        << lastError();
    engine.createObject("Stage").addComponent<Controller>();
    frames(1);
  }
  ScrollView& list() { return engine.require("P").getComponent<ScrollView>(); }
  void glide(float from, float to, float duration) {
    engine.require("Stage").getComponent<Controller>().startSequence(kit::AutoScroll(list(), from, to, duration));
  }
  std::size_t setOffs() const { return engine.log().count("L"); }
  // Once the glide is over, the child's own scrolling is left alone.
  void expectItLetGo() {
    // A glide still running would overwrite this 0.3 within the half second that follows.
    list().setHorizontalNormalizedPosition(0.3f);
    seconds(0.5);
    EXPECT_NEAR(list().horizontalNormalizedPosition(), 0.3f, 1e-5f);
    EXPECT_EQ(setOffs(), 1u);
    EXPECT_EQ(engine.log().errorCount(), 0u) << lastError();
  }
};

TEST(AutoScroll, WaitsHalfASecondThenGlidesInAStraightLineOnBothAxesAndLandsOnItsEnd) {
  struct Case {
    float from, to, seconds;
  } cases[] = {{1, 0, 2}, {0.2f, 0.9f, 0.525f}};  // the stages' glide; one of 31.5 frames, whose last step overshoots
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " in " << c.seconds << " s");
    ListGame g;
    ScrollView& list = g.list();
    // 0.6 is neither end of either case, so a glide that jumped to its start during the wait would
    // show.
    list.setHorizontalNormalizedPosition(0.6f);
    list.setVerticalNormalizedPosition(0.6f);
    g.glide(c.from, c.to, c.seconds);

    MotionTrack down;
    // The lambda records the vertical position beside each horizontal sample. It has no clock, so
    // those times stay 0 until they are copied by index from the horizontal track.
    const MotionTrack across = recordFor(g, 0.5 + c.seconds + 0.5, [&] {
      down.push_back({0, list.verticalNormalizedPosition()});
      return list.horizontalNormalizedPosition();
    });
    for (std::size_t k = 0; k < down.size(); ++k) down[k].time = across[k].time;
    const MotionTrack* axes[] = {&across, &down};
    for (const MotionTrack* axis : axes) {
      MotionTrack waiting, gliding;
      // The split sits just under 0.5 so that rounding can't push the set-off sample into the
      // waiting part.
      for (const MotionSample& s : *axis) (s.time < 0.49 ? waiting : gliding).push_back(s);
      EXPECT_TRUE(staysStill(waiting));
      EXPECT_NEAR(waiting.front().value, 0.6f, 1e-5f);
      EXPECT_TRUE(followsMove(gliding, {.from = c.from, .to = c.to, .start = 0.5, .seconds = c.seconds}));
      EXPECT_NEAR(axis->back().value, c.to, 1e-5f);
    }
    g.expectItLetGo();
  }
}

TEST(AutoScroll, AGlideOfNoLengthLandsOnItsEndAtOnceAndLetsGo) {
  // Neither duration can serve as a divisor for progress, yet the half-second wait still applies:
  // 0.5 holds at 0.45 s and 0.25 is reached by 0.55 s.
  for (float seconds : {0.0f, -1.0f}) {
    SCOPED_TRACE(seconds);
    ListGame g;
    ScrollView& list = g.list();
    list.setHorizontalNormalizedPosition(0.5f);
    g.glide(1, 0.25f, seconds);
    g.seconds(0.45);
    EXPECT_NEAR(list.horizontalNormalizedPosition(), 0.5f, 1e-5f);
    g.seconds(0.1);
    EXPECT_NEAR(list.horizontalNormalizedPosition(), 0.25f, 1e-5f);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.25f, 1e-5f);
    g.expectItLetGo();
  }
}

TEST(AutoScroll, AListRemovedMidGlideStopsItWithOneErrorLine) {
  ListGame g;
  g.glide(1, 0, 2);
  g.seconds(1);
  // One second in, the wait is over and 1.5 s of the glide remain, so the sequence meets the
  // missing list on its next step.
  g.engine.destroy(g.engine.require("P"));
  g.seconds(1);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("removed"), std::string::npos) << g.lastError();
  g.seconds(1);
  // The count must stay at one, which shows the glide stopped and doesn't report the missing list
  // again frame after frame.
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
}

}  // namespace
