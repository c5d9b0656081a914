// The dress-up stage at its busiest, on its shipped scene: glasses, a bow and
// a cap in the air at once, the finishing confetti and the party popper's
// burst still falling, and a finger sliding over the screen. Each timed
// iteration is one frame of update. The copies are thrown again (untimed)
// before they land, and the first frames after a throw are left untimed too:
// the throw's click ends in them, and the sound log records each end.
// Run by hand: build/bench/bench_dressup.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "counting_allocator.h"
#include "game_registration.h"
#include "platform/animation/particle_system.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "stages/dressup/topping_script.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

EngineConfig shippedAssets() {
  EngineConfig config;
  const fs::path root = GAME_ASSETS;
  config.readAsset = [root](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(root / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  config.listAssets = [root](const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
  };
  return config;
}

constexpr float kFrame = 1.0f / 60;
constexpr int kSettle = 12;  // untimed frames after a throw: its click is over
constexpr int kTimed = 40;   // timed frames per throw; a hop lands after 60

void playFor(Engine& engine, double seconds) {
  const double end = engine.clock().time + seconds;
  while (engine.clock().time + 1e-6 < end) engine.frame(kFrame);
}

void throwAll(Engine& engine, ToppingScript& dresser, int round) {
  for (const auto& copy : std::vector<std::shared_ptr<SceneObject>>(engine.require("ToppingParent").children()))
    engine.destroyNow(*copy);
  dresser.Glasses(1 + round % 6);
  dresser.Bow(1 + (round + 2) % 6);
  dresser.Cap(1 + (round + 4) % 6);
  for (const char* burst : {"particles_set_1", "particles22", "particles23"})
    engine.require(burst).getComponent<ParticleSystem>().play();
}

void BM_DressupFlightsWhileAFingerSlides(benchmark::State& state) {
  Engine engine(shippedAssets());
  registerAllComponents(engine.registry());
  installPlatformSystems(engine);
  engine.setBuildList(BuildList::parse(*engine.readAsset("build.json"), "build.json"));
  if (!engine.loadSceneNow(4)) {
    state.SkipWithError("the dress-up scene did not load");
    return;
  }
  playFor(engine, 0.5);
  ToppingScript& dresser = engine.requireComponent<ToppingScript>();
  throwAll(engine, dresser, 0);
  playFor(engine, 1.2);  // all three on: "Next" and the popper are out
  dresser.Glasses(2);
  playFor(engine, 2.2);
  dresser.crea();

  Input& input = *Input::find(engine);
  const Camera& camera = Camera::requireMain(engine);
  input.pointerDown(camera.worldToScreen({-0.5f, 3, 0}));  // on the wall: nothing to press
  engine.frame(kFrame);

  long frames = 0;
  long allocations = 0;
  int round = 1;
  for (auto _ : state) {
    if (frames % kTimed == 0) {
      state.PauseTiming();
      throwAll(engine, dresser, round++);
      for (int k = 0; k < kSettle; ++k) engine.frame(kFrame);
      state.ResumeTiming();
    }
    const float a = static_cast<float>(frames) * 0.05f;
    input.pointerMove(camera.worldToScreen({-0.5f + std::cos(a), 2 + std::sin(a), 0}));
    bench_support::startCountingAllocations();
    engine.frame(kFrame);
    allocations += bench_support::stopCountingAllocations();
    ++frames;
  }
  input.pointerUp(input.pointerPosition());
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
  state.counters["copies_in_flight"] = static_cast<double>(engine.require("ToppingParent").childCount());
  std::size_t live = 0;
  for (const ParticleSystem* p : engine.findComponents<ParticleSystem>()) live += p->liveCount();
  state.counters["live_particles"] = static_cast<double>(live);
  state.counters["errors"] = static_cast<double>(engine.log().errorCount());
}
BENCHMARK(BM_DressupFlightsWhileAFingerSlides)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
