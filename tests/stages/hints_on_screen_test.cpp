// Every hint of every stage, on the screens a phone may have: the whole hand
// is on screen, never a fingertip poking in from an edge.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/runner/headless_runner.h"
#include "platform/physics/camera.h"
#include "platform/sprites/sprite_renderer.h"
#include "stages/kit/stage_hint.h"
#include "support/shipped_game.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct Window {
  const char* name;
  int width, height;
};
constexpr Window kWindows[] = {{"16:9", 1280, 720}, {"20:9", 1600, 720}, {"4:3", 1024, 768}, {"21:9", 2520, 1080}};

// The walkthrough plays the whole game while the hint, made impatient, nudges
// whenever no finger holds a thing: so it shows at every step the child is
// shown. Each frame the hand is up, all of it lies on the screen.
TEST(HintsOnScreen, EveryStagesHandLiesWhollyOnScreenOnEveryWindow) {
  const fs::path data = fs::temp_directory_path() / "party-hints-on-screen";
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    fs::remove_all(data);
    app::Options o;
    o.headless = true;
    o.assets = SHIPPED_ASSETS;
    o.dataDir = data.string();
    o.script = std::string(TEST_FIXTURES) + "/game/walkthrough.script";
    o.width = w.width;
    o.height = w.height;
    std::ostringstream out, err;
    app::Runner runner(o, out, err);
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
      const Camera& camera = Camera::requireMain(e);
      const Vec2 half = camera.visibleHalfExtents();
      const Vec3 eye = camera.object().position();
      const SpriteBounds b = hand->getComponent<SpriteRenderer>().worldBounds();
      constexpr float kSlack = 1e-3f;
      if (b.min.x < eye.x - half.x - kSlack || b.max.x > eye.x + half.x + kSlack ||
          b.min.y < eye.y - half.y - kSlack || b.max.y > eye.y + half.y + kSlack) {
        const SceneObject* target = hint->target();
        offScreen.insert(e.sceneName() + ": the hand on " + (target ? target->path() : std::string("?")));
      }
    };
    ASSERT_TRUE(runner.prepare(hooks)) << err.str();
    runner.run(hooks);
    EXPECT_EQ(offScreen, std::set<std::string>{});
    for (const std::string& stage : testing_support::shippedStages())
      EXPECT_GE(pointedAt[stage].size(), 2u) << stage << ": its hints were shown";
  }
}

}  // namespace
