// The busiest moments of the mixing and baking stages on their shipped
// scenes: a pour (its particles falling, its layer growing in the bowl, the
// bowl's sequence waiting) and the stirring (a finger dragging the spoon
// round the bowl, the batter animating), and the oven baking while a finger
// moves over it. Each iteration is one 60 fps frame of the engine's update;
// the allocations those frames make are counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "game_registration.h"
#include "platform/build_list.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"

namespace {
std::atomic<long> allocations{0};
}

// Kept out of line: inlined into the benchmark registrations, GCC takes
// malloc and free for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

EngineConfig shippedAssets() {
  namespace fs = std::filesystem;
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

struct Stage {
  Engine engine{shippedAssets()};
  explicit Stage(const char* scene) {
    registerAllComponents(engine.registry());
    installPlatformSystems(engine);
    engine.setBuildList(BuildList::parse(*engine.readAsset("build.json"), "build.json"));
    engine.loadSceneNow(engine.buildList().indexOf(scene).value_or(-1));
  }
  Input& input() { return *Input::find(engine); }
  Vec2 screen(float x, float y) { return Camera::requireMain(engine).worldToScreen({x, y, 0}); }
  void seconds(double s) {
    const double end = engine.clock().time + s;
    while (engine.clock().time + 1e-6 < end) engine.frame(kFrame);
  }
  void drag(Vec3 from, float x, float y) {
    input().pointerDown(screen(from.x, from.y));
    engine.frame(kFrame);
    for (int i = 1; i <= 48; ++i) {
      const float k = static_cast<float>(i) / 48;
      input().pointerMove(screen(from.x + (x - from.x) * k, from.y + (y - from.y) * k));
      engine.frame(kFrame);
    }
    input().pointerUp(screen(x, y));
    engine.frame(kFrame);
  }
  void pour(const char* packet) {
    drag(engine.require(packet).position(), -2.2f, 0.8f);
  }
};

// Frames timed one by one, with the allocations they made.
template <class Step>
void frames(benchmark::State& state, Stage& s, Step step) {
  long made = 0;
  for (auto _ : state) {
    step();
    const long before = allocations.load(std::memory_order_relaxed);
    s.engine.frame(kFrame);
    made += allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
}

// The flour pours (1 s to 4 s after it went in) while a finger moves over the table.
void BM_MixingPour(benchmark::State& state) {
  Stage s("Mixing");
  s.seconds(4.3);
  s.pour("BakingPowder");
  s.seconds(5.3);
  s.pour("Flour");
  s.seconds(1.2);
  s.input().pointerDown(s.screen(6, -3.5f));
  s.engine.frame(kFrame);
  int k = 0;
  frames(state, s, [&] { s.input().pointerMove(s.screen(6 + std::sin(0.1f * static_cast<float>(++k)), -3.5f)); });
}
BENCHMARK(BM_MixingPour)->Iterations(150)->Unit(benchmark::kMicrosecond);

// The spoon held and dragged round the bowl while the batter turns.
void BM_MixingStir(benchmark::State& state) {
  Stage s("Mixing");
  s.seconds(4.3);
  for (const char* packet : {"BakingPowder", "Flour", "Salt", "Milk", "Sugar"}) {
    s.pour(packet);
    s.seconds(5.3);
  }
  s.pour("Egg");
  s.seconds(2.5);
  s.pour("ButterPlate");
  s.seconds(3.0);
  const Vec3 spoon = s.engine.require("spoon").position();
  s.input().pointerDown(s.screen(spoon.x + 0.1f, spoon.y + 0.3f));
  s.engine.frame(kFrame);
  int k = 0;
  auto round = [&] {
    const float a = 0.15f * static_cast<float>(++k);
    s.input().pointerMove(s.screen(-1.9f + std::cos(a), 0.9f + 0.3f * std::sin(a)));
  };
  // The first stirring frames take the layers and the butter out of the bowl for good.
  for (int i = 0; i < 10; ++i) {
    round();
    s.engine.frame(kFrame);
  }
  frames(state, s, round);
}
BENCHMARK(BM_MixingStir)->Iterations(220)->Unit(benchmark::kMicrosecond);

// The oven baking: the light glowing, the knob ticking back, a finger moving.
void BM_BakingTimer(benchmark::State& state) {
  Stage s("Baking");
  s.seconds(1.3);
  s.input().pointerDown(s.screen(0, 1.2f));
  s.engine.frame(kFrame);
  s.input().pointerUp(s.screen(0, 1.2f));
  s.seconds(1.2);
  s.drag({-3.1f, -1.1f, 0}, 0.6f, -0.6f);
  s.seconds(2.2);
  const Vec3 knob = s.engine.require("oven-roll").position();
  s.input().pointerDown(s.screen(knob.x, knob.y));
  s.engine.frame(kFrame);
  s.input().pointerUp(s.screen(knob.x, knob.y));
  s.seconds(3.5);
  s.input().pointerDown(s.screen(-6, -3.5f));
  s.engine.frame(kFrame);
  int k = 0;
  frames(state, s, [&] { s.input().pointerMove(s.screen(-6 + std::sin(0.1f * static_cast<float>(++k)), -3.5f)); });
}
BENCHMARK(BM_BakingTimer)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
