// A box tapped open waits three seconds and a half for its present. On the
// shipped scene, a child who taps it meanwhile gets a jiggle and a rattle
// every time, and the friend turns to look, while the opening goes on frame
// for frame as it does for a child who only waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "input/drag/drag3.h"
#include "platform/media/audio_system.h"
#include "platform/registry.h"
#include "shell/game_manager.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

struct OpenedBox {
  ShippedGame g;
  OpenedBox() {
    EXPECT_TRUE(g.start("Gift"));
    g.seconds(1);
    g.tap(0, -0.97f);
    // Opened as the button lets go of the press: the wait begins.
    for (int k = 0; k < 60 && box().getComponent<PivraButton>().isEnabled(); ++k) g.frames(1);
    EXPECT_FALSE(box().getComponent<PivraButton>().isEnabled());
  }
  SceneObject& box() { return g.engine.require("Front1"); }
  SceneObject& lid() { return g.engine.require("Top1"); }
  SceneObject& present() { return g.engine.require("Gift1"); }
  std::size_t heard(AudioEventKind kind, const char* clip) {
    return AudioSystem::of(g.engine).count(kind, "Boxes/Front1/Gift1", clip);
  }
  // The friend's looks, each in its own voice.
  std::size_t watched() { return AudioSystem::of(g.engine).count(AudioEventKind::OneShot, "Friend", "friend_watch"); }
};

// Taps where a child taps a box: its middle, a corner, twice quickly, after
// the wobble, and a moment before the lid flies (its jiggle cut short there).
struct Tap {
  double at;  // seconds into the box's wait
  Vec2 where;
};
const std::vector<Tap> kTaps = {
    {0.5, {0, -0.97f}}, {1.0, {1.0f, -1.7f}}, {1.1, {-1.0f, -0.3f}}, {2.7, {0.2f, -1.2f}}, {2.95, {0, -0.2f}}};

// The box's opening as a player sees it, a frame a sample.
struct Frame {
  float turn;  // the box's wobble
  float size;  // its height, as a share of its own
  Vec3 lid;
  Vec3 present;
  bool free;  // the present can be carried
};

// Plays the box's wait, with the taps or (tapping = false) the same frames untouched.
std::vector<Frame> playTheWait(OpenedBox& b, bool tapping) {
  std::vector<Frame> frames;
  std::size_t next = 0;
  double t = 0;
  while (t < 4.2) {
    const int steps = next < kTaps.size() && t >= kTaps[next].at ? 2 : 1;
    if (steps == 2) {
      const Vec2 at = kTaps[next++].where;
      if (tapping) b.g.input().pointerDown(b.g.screen(at.x, at.y));
      b.g.frames(1);
      if (tapping) b.g.input().pointerUp(b.g.screen(at.x, at.y));
      b.g.frames(1);
    } else {
      b.g.frames(1);
    }
    t += steps / 60.0;
    for (int k = 0; k < steps; ++k)
      frames.push_back({b.box().localEulerAngles().z, b.box().localScale().y, b.lid().position(),
                        b.present().position(), b.present().findComponent<Drag3>() != nullptr});
  }
  return frames;
}

TEST(WrappedBox, ATapDuringTheWaitJigglesAndRattlesTheBoxAndTheOpeningGoesOnAsBefore) {
  std::vector<Frame> waited;
  {
    OpenedBox b;
    waited = playTheWait(b, false);
    EXPECT_EQ(b.heard(AudioEventKind::Play, "gift_jiggle"), 0u);
    EXPECT_EQ(b.watched(), 0u);
  }
  OpenedBox tapped;
  const std::vector<Frame> seen = playTheWait(tapped, true);
  ASSERT_EQ(seen.size(), waited.size());
  float biggestKick = 0;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    SCOPED_TRACE(static_cast<double>(k + 1) / 60);
    // The wobble, the lid's flight and the present's release go on as they would.
    ASSERT_NEAR(seen[k].turn, waited[k].turn, 1e-4);
    if (k + 1 > 3 * 60) {
      ASSERT_LT(distance(seen[k].lid, waited[k].lid), 1e-4f) << "the lid in flight";
    }
    ASSERT_EQ(seen[k].free, waited[k].free);
    if (seen[k].free) {
      ASSERT_LT(distance(seen[k].present, waited[k].present), 1e-4f);
    }
    biggestKick = std::max(biggestKick, std::abs(seen[k].size - waited[k].size));
  }
  const auto freed = std::find_if(seen.begin(), seen.end(), [](const Frame& f) { return f.free; });
  EXPECT_NEAR(static_cast<double>(freed - seen.begin() + 1) / 60, 3.5, 2.5 / 60);
  EXPECT_GT(biggestKick, 0.05f) << "a jiggle a child sees";
  EXPECT_EQ(tapped.box().localScale(), Vec3(1, 1, 1)) << "and the box back at its size";
  EXPECT_EQ(GameManager::Instance().Count, 1);

  // Each tap a rattle and a look from the friend.
  EXPECT_EQ(tapped.heard(AudioEventKind::Play, "gift_jiggle"), kTaps.size());
  EXPECT_EQ(tapped.watched(), kTaps.size());
  EXPECT_EQ(tapped.heard(AudioEventKind::OneShot, "gift_teddy"), 0u) << "the teddy inside waits to be out";

  // Out of its box, the present answers as a present, and the empty box no more.
  const Vec3 teddy = tapped.present().position();
  tapped.g.tap(teddy.x, teddy.y);
  tapped.g.tap(0.9f, -1.6f);
  EXPECT_EQ(tapped.heard(AudioEventKind::OneShot, "gift_teddy"), 1u);
  EXPECT_EQ(tapped.heard(AudioEventKind::Play, "gift_jiggle"), kTaps.size());
  EXPECT_EQ(tapped.g.engine.log().errorCount(), 0u) << tapped.g.lastError();
}

}  // namespace
