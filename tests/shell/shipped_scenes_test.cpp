// The scenes the game ships: every one loads, and each holds what its code looks up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "feedback/zentiko.h"
#include "game_registration.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "support/shipped_game.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Shipped = testing_support::ShippedGame;

TEST(ShippedScenes, TheBuildListStartsWithTheSplashAndTheHomeMenu) {
  Shipped s;
  ASSERT_GE(s.engine.buildList().size(), 10);
  EXPECT_EQ(s.engine.buildList().indexOf("Scene1"), 1);
  for (int i = 0; i < s.engine.buildList().size(); ++i) {
    SCOPED_TRACE(s.engine.buildList().scenes[i].file);
    EXPECT_TRUE(s.engine.loadSceneNow(i)) << s.engine.log().lines().back().text;
    EXPECT_NE(s.engine.find("Main Camera"), nullptr);
  }
  EXPECT_EQ(s.engine.log().errorCount(), 0u);
}

TEST(ShippedScenes, EveryPlaySceneHoldsTheFeedbackObjectsAndItsTune) {
  Shipped s;
  std::vector<std::string> names = {
      "Hit_03",     "particle_1", "particles_3",        "particles_set_1", "particles_set_2",
      "last_2 (1)", "Amazing",    "Amazing you did it", "Fantastic",       "Great job",
      "Nice work",  "Very good",  "Outstanding",        "Splendid",        "Sounds",
      "BGS",        "Next"};
  for (int k = 1; k <= 18; ++k) names.push_back(zentiko_namespace::zentiko::clickName(k));
  for (int i = testing_support::kFirstStage; i < s.engine.buildList().size(); ++i) {
    SCOPED_TRACE(s.engine.buildList().scenes[i].file);
    ASSERT_TRUE(s.engine.loadSceneNow(i));
    for (const auto& n : names) EXPECT_NE(s.engine.find(n), nullptr) << n;
    EXPECT_EQ(s.engine.require("Sounds").childCount(), 9u);
  }
}

}  // namespace

namespace {

// A point anywhere on the window, its very edges included.
Vec3 anywhereOnScreen(const Camera& camera, Random& dice) {
  const Vec2 half = camera.visibleHalfExtents();
  const Vec3 eye = camera.object().position();
  return {eye.x + dice.range(-half.x, half.x), eye.y + dice.range(-half.y, half.y), 0};
}

// A restless child: taps, drags and back presses all over the screen. With
// `stay`, every time the child has left that scene it is put back into it.
void playRestlessly(Shipped& s, Random& dice, int frames, std::optional<int> stay = std::nullopt) {
  Input& input = s.input();
  for (int frame = 0; frame < frames; ++frame) {
    if (stay && s.engine.sceneIndex() != *stay && !s.engine.sceneLoadPending()) {
      ASSERT_TRUE(s.engine.loadSceneNow(*stay));
    }
    Camera* camera = Camera::main(s.engine);
    int roll = dice.range(0, 100);
    if (camera && roll < 6) {
      input.pointerDown(camera->worldToScreen(anywhereOnScreen(*camera, dice)));
    } else if (roll < 14) {
      input.pointerUp(input.pointerPosition());
    } else if (camera && roll < 18) {
      input.pointerMove(camera->worldToScreen(anywhereOnScreen(*camera, dice)));
    } else if (roll == 18 && dice.range(0, 10) == 0) {
      input.backKey();
    }
    s.engine.frame(1.0f / 60);
  }
}

// The window shapes the child plays on, the 16:9 picture's own first: a
// 21:9 phone, a 32:9 desktop screen, a square and a tall window show more
// around it, and what waits out there must not be touched.
struct Window {
  const char* name;
  int width, height;
};
constexpr Window kWindows[] = {
    {"16:9", 1280, 720}, {"21:9", 2520, 1080}, {"32:9", 3200, 900}, {"1:1", 1080, 1080}, {"1:2", 720, 1440}};
constexpr int kWindowCount = static_cast<int>(std::size(kWindows));

// Rounds of restless play, each with other dice: one in the everyday run,
// more in a soak (PARTY_SOAK_ROUNDS, set by the sanitizer run's --full).
int soakRounds() {
  const char* rounds = std::getenv("PARTY_SOAK_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : 1;
}

void expectNoErrorLine(const Shipped& s) {
  for (const auto& line : s.engine.log().lines())
    if (line.text != "cross button + resume") {  // the pause panel's resume is logged at error level
      EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

// Nothing may crash, and nothing may go wrong enough to write an error line.
TEST(ShippedScenes, RandomTappingOverTheWholeGameNeverBreaksIt) {
  for (int round = 0; round < soakRounds(); ++round) {
    const Window& window = kWindows[round % kWindowCount];
    SCOPED_TRACE("round " + std::to_string(round) + ", " + window.name + " window");
    Shipped s;
    Display::find(s.engine)->setSize(window.width, window.height);
    ASSERT_TRUE(s.engine.loadSceneNow(0));
    Random dice(20261222 + round);
    playRestlessly(s, dice, 60 * 240);
    expectNoErrorLine(s);
  }
}

// Each stage gets its own restless child, so every path tapping can reach in
// it is tried whether or not the child would find the way there. The stages
// take the window shapes in turn, so that every shape is played in every run
// and, over the rounds of a soak, every stage on every shape.
TEST(ShippedScenes, RandomTappingInEveryStageNeverBreaksIt) {
  Shipped probe;
  for (int round = 0; round < soakRounds(); ++round)
    for (int stage = testing_support::kFirstStage; stage < probe.engine.buildList().size(); ++stage) {
      const Window& window = kWindows[(stage + round) % kWindowCount];
      SCOPED_TRACE(probe.engine.buildList().scenes[stage].file + ", round " + std::to_string(round) + ", " +
                   window.name + " window");
      Shipped s(static_cast<std::uint32_t>(stage + 100 * round));
      Display::find(s.engine)->setSize(window.width, window.height);
      // The splash first, as in the game: it hands out the links that the
      // pause menu's rate and more-games buttons open.
      ASSERT_TRUE(s.engine.loadSceneNow(0));
      s.engine.frame(1.0f / 60);
      ASSERT_TRUE(s.engine.loadSceneNow(stage));
      Random dice(1000 + stage + 100 * round);
      playRestlessly(s, dice, 60 * 90, stage);
      expectNoErrorLine(s);
    }
}

}  // namespace
