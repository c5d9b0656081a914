#include "platform/sprites/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "sprite_fixture.h"

namespace {

using namespace sprite_testing;

TEST(UIImageFill, StaysWithinNothingAndAll) {
  SpriteGame g;
  auto& image = g.engine.createObject("Bar").addComponent<UIImage>();
  EXPECT_EQ(image.fillAmount(), 1);
  const std::pair<float, float> cases[] = {
      {0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {1.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto [set, expected] : cases) {
    image.setFillAmount(set);
    EXPECT_EQ(image.fillAmount(), expected) << set;
  }
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Bar", "components": [{"type": "UIImage", "fillAmount": 2}]}]})"))
      << g.lastError();
  EXPECT_EQ(g.engine.require("Bar").getComponent<UIImage>().fillAmount(), 1);
}

// A toy panel: a 4 x 2 window at the origin onto a row of ten 1 x 1 toys
// (the content is 10 wide and 1 high), and a camera to drag it with.
constexpr const char* kPanel = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "P", "components": [{"type": "ScrollView", "content": "P/Content", "viewportSize": [4, 2],
                                  "horizontalNormalizedPosition": 1}],
     "children": [{"name": "Content", "children": [
        {"name": "T0", "position": [0, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]},
        {"name": "T9", "position": [9, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]}]}]}]})";

struct PanelGame : SpriteGame {
  PanelGame() {
    EXPECT_TRUE(load(kPanel)) << lastError();
    frames(1);
  }
  ScrollView& view() { return engine.require("P").getComponent<ScrollView>(); }
  Vec3 content() { return engine.findPath("P/Content")->position(); }
  Vec2 screen(Vec2 world) { return Camera::requireMain(engine).worldToScreen({world.x, world.y, 0}); }
  Input& input() { return *Input::find(engine); }
};

TEST(ScrollViewPosition, NormalizedPositionsPlaceTheContent) {
  PanelGame g;
  ScrollView& view = g.view();
  // Set by the scene file before the content was bound, applied on the first frame.
  EXPECT_NEAR(g.content().x, -7.5f, 1e-5);  // the right end (9.5) on the window's right edge (2)
  EXPECT_NEAR(view.horizontalNormalizedPosition(), 1, 1e-5);

  struct Case {
    float set, contentX;
  };
  const Case cases[] = {{0, -1.5f}, {0.5f, -4.5f}, {1, -7.5f}, {1.4f, -7.5f}, {-1, -1.5f}};
  for (const Case& c : cases) {
    view.setHorizontalNormalizedPosition(c.set);
    EXPECT_NEAR(g.content().x, c.contentX, 1e-5) << c.set;
    EXPECT_NEAR(view.horizontalNormalizedPosition(), std::clamp(c.set, 0.0f, 1.0f), 1e-5) << c.set;
  }

  // A content that fits its window moves inside it: 0 rests on the bottom edge, 1 touches the top.
  view.setVerticalNormalizedPosition(0);
  EXPECT_NEAR(g.content().y, -0.5f, 1e-5);
  view.setVerticalNormalizedPosition(1);
  EXPECT_NEAR(g.content().y, 0.5f, 1e-5);

  // The glide of the toy panel: both positions from 1 to 0, frame by frame.
  for (int i = 0; i <= 4; ++i) {
    float t = i / 4.0f;
    view.setHorizontalNormalizedPosition(1 - t);
    view.setVerticalNormalizedPosition(1 - t);
    g.frames(1);
  }
  EXPECT_NEAR(g.content().x, -1.5f, 1e-5);
  EXPECT_NEAR(g.content().y, -0.5f, 1e-5);
}

TEST(ScrollViewDrag, TheFingerMovesTheListWithinItsEnds) {
  PanelGame g;
  g.view().setHorizontalNormalizedPosition(0.5f);  // content at x -4.5
  Input& input = g.input();

  // A press outside the window moves nothing.
  input.pointerDown(g.screen({0, 3}));
  g.frames(1);
  input.pointerMove(g.screen({-2, 3}));
  g.frames(1);
  input.pointerUp(g.screen({-2, 3}));
  g.frames(2);
  EXPECT_NEAR(g.content().x, -4.5f, 1e-4);

  // Inside it, the content follows the finger along x only (it fits on y).
  input.pointerDown(g.screen({1, 0}));
  g.frames(1);
  EXPECT_TRUE(g.view().dragging());
  input.pointerMove(g.screen({0, 0.5f}));
  g.frames(1);
  EXPECT_NEAR(g.content().x, -5.5f, 2e-3);
  EXPECT_NEAR(g.content().y, 0, 1e-5);
  // Far past the right end: held at it.
  input.pointerMove(g.screen({-30, 0}));
  g.frames(1);
  EXPECT_NEAR(g.content().x, -7.5f, 1e-4);
  EXPECT_NEAR(g.view().horizontalNormalizedPosition(), 1, 1e-4);
  input.pointerUp(g.screen({-30, 0}));
  g.frames(1);
  EXPECT_FALSE(g.view().dragging());
  g.frames(10);
  EXPECT_NEAR(g.content().x, -7.5f, 1e-4);  // no glide beyond the end
}

TEST(ScrollViewDrag, ReleaseGlidesOnAndSlowsDown) {
  PanelGame g;
  g.view().setHorizontalNormalizedPosition(0);  // content at x -1.5
  Input& input = g.input();
  input.pointerDown(g.screen({1, 0}));
  g.frames(1);
  // A steady swipe to the left: 0.05 per frame, 3 world units per second.
  for (int i = 1; i <= 20; ++i) {
    input.pointerMove(g.screen({1 - 0.05f * i, 0}));
    g.frames(1);
  }
  EXPECT_NEAR(g.content().x, -2.5f, 1e-3);
  input.pointerUp(g.screen({0, 0}));
  g.frames(1);
  float released = g.content().x;
  float speed = g.view().velocity().x;
  EXPECT_LT(speed, -2);

  g.frames(30);  // half a second later: still moving left, but slower
  EXPECT_LT(g.content().x, released - 0.3f);
  EXPECT_GT(g.view().velocity().x, speed * 0.5f);
  EXPECT_LT(g.view().velocity().x, 0);

  g.frames(600);  // it comes to rest short of the far end
  EXPECT_EQ(g.view().velocity().x, 0);
  float rest = g.content().x;
  EXPECT_GT(rest, -7.5f);
  g.frames(10);
  EXPECT_EQ(g.content().x, rest);
}

}  // namespace
