// Every stage as it ships, on the window shapes a phone or a desktop may
// take, from 1:2 to 32:9: what waits off screen for its turn is neither seen
// nor touched there, the whole game still plays through on each shape, and
// every hint's hand is whole on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/headless_runner.h"
#include "input/button/pivra_button.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/display.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/game_manager.h"
#include "stages/kit/stage_hint.h"
#include "support/shipped_game.h"
#include "support/walkthrough_run.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Window {
  const char* name;
  int width, height;
};
// Wider than the 16:9 picture (a 21:9 phone, a 32:9 desktop screen), square, and tall.
constexpr Window kWindows[] = {{"21:9", 2520, 1080}, {"32:9", 3200, 900}, {"1:1", 1080, 1080}, {"1:2", 720, 1440}};
// The phones and tablets the game is most often played on, held on their side.
constexpr Window kPhoneWindows[] = {{"16:9", 1280, 720}, {"20:9", 1600, 720}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};

// The 16:9 picture, which every window shows whole.
constexpr float kPictureHalfWidth = 8.889f;
constexpr float kPictureHalfHeight = 5;

struct Area {
  float minX, minY, maxX, maxY;
};

bool outsidePicture(const Area& a) {
  return a.maxX < -kPictureHalfWidth || a.minX > kPictureHalfWidth || a.maxY < -kPictureHalfHeight ||
         a.minY > kPictureHalfHeight;
}
bool meets(const Area& a, const Area& b) {
  return a.maxX > b.minX && a.minX < b.maxX && a.maxY > b.minY && a.minY < b.maxY;
}
bool same(const Area& a, const Area& b) {
  return std::abs(a.minX - b.minX) < 1e-4f && std::abs(a.minY - b.minY) < 1e-4f && std::abs(a.maxX - b.maxX) < 1e-4f &&
         std::abs(a.maxY - b.maxY) < 1e-4f;
}
Area area(Vec3 min, Vec3 max) { return {min.x, min.y, max.x, max.y}; }

// What the window shows, in world units.
Area shown(Engine& e) {
  const Camera& camera = Camera::requireMain(e);
  const Vec2 half = camera.visibleHalfExtents();
  const Vec3 eye = camera.object().position();
  return {eye.x - half.x, eye.y - half.y, eye.x + half.x, eye.y + half.y};
}

// Watches frame by frame for what waits off screen: a picture, or a box the
// pointer can hit, that lies wholly outside the 16:9 picture and has not
// moved since the last frame (a thing on its way in moves). None may reach
// into the window.
class WaitingWatch {
 public:
  void look(Engine& e) {
    const Area window = shown(e);
    std::map<const Component*, Area> now;
    auto check = [&](const Component& part, Area a, const char* what) {
      now[&part] = a;
      const auto before = last_.find(&part);
      if (before != last_.end() && same(before->second, a) && outsidePicture(a) && meets(a, window))
        found_.insert(part.object().path() + " " + what);
    };
    e.visitActive([&](SceneObject& o) {
      for (const SpriteRenderer* r : o.componentsOf<SpriteRenderer>())
        if (r->isEnabled() && r->sprite && r->color.a > 0) {
          const SpriteBounds b = r->worldBounds();
          check(*r, area(b.min, b.max), "is seen");
        }
      for (const Collider* c : o.componentsOf<Collider>())
        if (c->isLive()) {
          const OrientedBox b = c->worldBox();
          check(*c, area(b.boundsMin(), b.boundsMax()), "takes a touch");
        }
      return true;
    });
    last_ = std::move(now);
  }
  // Each thing once, with what it does wrong ("Next takes a touch").
  const std::set<std::string>& found() const { return found_; }

 private:
  std::map<const Component*, Area> last_;
  std::set<std::string> found_;
};

// Where a child's fingers reach on this window beyond the 16:9 picture (the
// margins beside it, or above and below it), and all along its four edges.
std::vector<Vec2> beyondThePicture(const Area& window) {
  constexpr float kStep = 0.6f, kInset = 0.05f;
  std::vector<Vec2> points;
  for (float x = window.minX + kInset; x < window.maxX; x += kStep)
    for (float y = window.minY + kInset; y < window.maxY; y += kStep)
      if (std::abs(x) > kPictureHalfWidth || std::abs(y) > kPictureHalfHeight) points.push_back({x, y});
  for (float x = window.minX + kInset; x < window.maxX; x += kStep) {
    points.push_back({x, window.minY + kInset});
    points.push_back({x, window.maxY - kInset});
  }
  for (float y = window.minY + kInset; y < window.maxY; y += kStep) {
    points.push_back({window.minX + kInset, y});
    points.push_back({window.maxX - kInset, y});
  }
  return points;
}

// The shipped walkthrough, headless on this window, with a fresh data folder.
// The runner's line on the first expectation of the script that failed, if any.
std::string failedExpectation(const std::string& log) {
  const auto at = log.find("expect failed");
  return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

struct StageOnWindow : testing_support::ShippedGame {
  int index = -1;
  WaitingWatch watch;

  StageOnWindow(const std::string& stage, const Window& w) {
    Display::find(engine)->setSize(w.width, w.height);
    EXPECT_TRUE(start(stage)) << lastError();
    index = engine.sceneIndex();
  }
  // Frames of play, the watch looking at each.
  void watched(int n) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      watch.look(engine);
    }
  }
  void tapWatched(Vec2 p) {
    input().pointerDown(screen(p.x, p.y));
    watched(1);
    input().pointerUp(screen(p.x, p.y));
    watched(1);
  }
};

// From the stage's first second a restless child touches everything the
// wider or taller window shows beyond the picture, and its edges: nothing
// waiting out there shows or answers, and the stage stays where it is.
TEST(ShippedWindows, NothingWaitingOffScreenIsSeenOrTouchedAndNoEdgeTouchMovesAStageOn) {
  for (const std::string& stage : testing_support::shippedStages())
    for (const Window& w : kWindows) {
      SCOPED_TRACE(stage + " on a " + w.name + " window");
      StageOnWindow s(stage, w);
      s.watched(1);
      for (Vec2 p : beyondThePicture(shown(s.engine))) s.tapWatched(p);
      s.watched(60);
      EXPECT_EQ(s.watch.found(), std::set<std::string>{});
      EXPECT_EQ(s.engine.sceneIndex(), s.index);
      EXPECT_FALSE(s.engine.sceneLoadPending());
      if (stage == "Gift") {
        // Only the box on the table may be opened; the ones waiting their turn keep their lids.
        EXPECT_LE(GameManager::Instance().Count, 1);
        for (int n = 2; n <= 4; ++n)
          EXPECT_TRUE(s.engine.require("Front" + std::to_string(n)).getComponent<PivraButton>().isEnabled()) << n;
      }
    }
}

// The shipped walkthrough, by pointer alone, on every window shape: each
// stage's "Next" comes in where the child can see and press it, and at no
// frame of the whole game does something waiting show or take a touch.
TEST(ShippedWindows, TheWalkthroughPlaysTheWholeGameOnEveryWindowAndNothingWaitingShows) {
  const fs::path data = fs::temp_directory_path() / "party-shipped-windows";
  for (const Window& w : kWindows) {
    SCOPED_TRACE(std::string(w.name) + " window");
    fs::remove_all(data);
    std::ostringstream out, err;
    app::Runner runner(testing_support::walkthroughOptions(data.string(), w.width, w.height), out, err);
    WaitingWatch watch;
    app::RunnerHooks hooks;
    std::set<int> stagesSeen;
    hooks.afterFrame = [&](Engine& e) {
      watch.look(e);
      stagesSeen.insert(e.sceneIndex());
    };
    ASSERT_TRUE(runner.prepare(hooks)) << err.str();
    EXPECT_EQ(runner.run(hooks), 0) << err.str() << failedExpectation(out.str());
    EXPECT_EQ(runner.engine().sceneIndex(), 1) << "the gift stage's Next leads home";
    const int stages = static_cast<int>(testing_support::shippedStages().size());
    for (int stage = testing_support::kFirstStage; stage < testing_support::kFirstStage + stages; ++stage)
      EXPECT_TRUE(stagesSeen.count(stage)) << stage;
    EXPECT_EQ(watch.found(), std::set<std::string>{});
  }
  fs::remove_all(data);
}

// The walkthrough plays the whole game while the hint, made impatient, nudges
// whenever no finger holds a thing: so it shows at every step the child is
// shown. Each frame the hand is up, all of it lies on the screen.
TEST(ShippedWindows, EveryStagesHintHandLiesWhollyOnScreenOnPhoneWindows) {
  const fs::path data = fs::temp_directory_path() / "party-hints-on-screen";
  for (const Window& w : kPhoneWindows) {
    SCOPED_TRACE(w.name);
    fs::remove_all(data);
    std::ostringstream out, err;
    app::Runner runner(testing_support::walkthroughOptions(data.string(), w.width, w.height), out, err);
    std::map<std::string, std::set<const SceneObject*>> pointedAt;  // by scene: what the hand showed
    std::set<std::string> offScreen;
    app::RunnerHooks hooks;
    hooks.afterFrame = [&](Engine& e) {
      auto* hint = e.findComponent<kit::StageHint>();
      if (!hint) return;
      hint->idleSeconds = 0;
      SceneObject* hand = hint->hand.get();
      if (!hand || !hand->activeInHierarchy()) return;
      pointedAt[e.sceneName()].insert(hint->target());
      const Area window = shown(e);
      const SpriteBounds b = hand->getComponent<SpriteRenderer>().worldBounds();
      constexpr float kSlack = 1e-3f;
      if (b.min.x < window.minX - kSlack || b.max.x > window.maxX + kSlack || b.min.y < window.minY - kSlack ||
          b.max.y > window.maxY + kSlack) {
        const SceneObject* target = hint->target();
        offScreen.insert(e.sceneName() + ": the hand on " + (target ? target->path() : std::string("?")));
      }
    };
    ASSERT_TRUE(runner.prepare(hooks)) << err.str();
    runner.run(hooks);
    fs::remove_all(data);
    EXPECT_EQ(offScreen, std::set<std::string>{});
    for (const std::string& stage : testing_support::shippedStages())
      EXPECT_GE(pointedAt[stage].size(), 2u) << stage << ": its hints were shown";
  }
}

}  // namespace
