// Building the draw list of a busy scene, and what it allocates once warm.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "allocation_counter.h"
#include "platform/engine.h"
#include "platform/register_platform.h"
#include "platform/sprites/render_list.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

using namespace platform;

namespace {

// The sprites' files, kept in memory so that no disk is read. The scenes ask for "fx/square" and
// "fx/dot", without the folder and the ending. Both hold the same square, so the masks are square
// too.
std::map<std::string, std::string> art() {
  const std::string square = R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)";
  return {{"art/fx/square.svg", square}, {"art/fx/dot.svg", square}};
}

// 1,000 sprites in 20 groups, one mask, a scroll view over the last group.
void buildScene(Engine& engine) {
  // The library comes from the engine, so the platform systems must be installed before this is
  // called.
  SpriteLibrary& lib = SpriteLibrary::of(engine);
  for (int g = 0; g < 20; ++g) {
    SceneObject& group = engine.createObject("group" + std::to_string(g));
    for (int i = 0; i < 50; ++i) {
      SceneObject& o = engine.createObject("s" + std::to_string(i), &group);
      o.setLocalPosition({i * 0.2f - 5, g * 0.4f - 4, 0});
      auto& r = o.addComponent<SpriteRenderer>();
      r.sprite = lib.find("fx/square");
      // Spreads the sprites over five orders that cut across the groups, so creation order isn't
      // draw order: sprite 0 of group 1 gets 7 % 5 = 2, while sprite 0 of group 0 gets 0.
      r.sortingOrder = (g * 7 + i) % 5;
      // Five sprites in each group, 100 in all, are shown only inside the mask.
      if (i % 10 == 0) r.maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    if (g == 19) {
      auto& view = engine.createObject("view").addComponent<ScrollView>();
      view.content = &group;
    }
  }
  engine.createObject("mask").addComponent<SpriteMask>().sprite = lib.find("fx/dot");
}

void BM_BuildRenderListOf1000Sprites(benchmark::State& state) {
  auto files = art();
  // Both callbacks capture the map by reference, so it is declared before the engine and outlives
  // it. A path that isn't in the map gives nullopt, and the listing ignores its argument and
  // returns every path.
  Engine engine(EngineConfig{[&](const std::string& p) -> std::optional<std::string> {
                               auto it = files.find(p);
                               if (it == files.end()) return std::nullopt;
                               return it->second;
                             },
                             1,
                             [&](const std::string&) {
                               std::vector<std::string> out;
                               for (const auto& [p, t] : files) out.push_back(p);
                               return out;
                             },
                             {}});
  registerPlatformComponents(engine.registry());
  installPlatformSystems(engine);
  buildScene(engine);
  engine.frame(1.0f / 60);
  RenderSystem& render = RenderSystem::of(engine);
  render.build();
  render.build();  // both buffers warm
  // Read after the warm-up builds, so the buffers' first growth isn't charged to the measured
  // ones.
  long before = bench_support::allocations.load();
  long builds = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(render.build().items.data());
    ++builds;
  }
  state.counters["items"] = static_cast<double>(render.list().items.size());
  // An average over the measured builds: 500 allocations in 1,000 builds would show as 0.5, and 0
  // means that no build allocated.
  state.counters["allocs/build"] =
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(builds);
}
BENCHMARK(BM_BuildRenderListOf1000Sprites);

// A trail of 3,000 masks over 400 sprites shown only inside them, among 200
// plain ones, every one of them moving: each frame moves them all, runs the
// engine's frame and builds the list.
void BM_UpdateAndListOf400MaskedSpritesUnder3000Masks(benchmark::State& state) {
  auto files = art();
  Engine engine(EngineConfig{[&](const std::string& p) -> std::optional<std::string> {
                               auto it = files.find(p);
                               if (it == files.end()) return std::nullopt;
                               return it->second;
                             },
                             1,
                             [&](const std::string&) {
                               std::vector<std::string> out;
                               for (const auto& [p, t] : files) out.push_back(p);
                               return out;
                             },
                             {}});
  registerPlatformComponents(engine.registry());
  installPlatformSystems(engine);
  SpriteLibrary& lib = SpriteLibrary::of(engine);
  std::vector<SceneObject*> moving;
  SceneObject& cake = engine.createObject("cake");
  // The grid and the masking rule are those of maskedCrowdScene in the render benchmark: 30
  // columns, 20 rows, and two of every three sprites masked. Only those 400 join the moving list.
  for (int i = 0; i < 600; ++i) {
    SceneObject& o = engine.createObject("s" + std::to_string(i), &cake);
    o.setLocalPosition({float(i % 30) * 0.55f - 8, float(i / 30) * 0.45f - 4.5f, 0});
    o.setLocalScale({0.5f, 0.5f, 1});
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = lib.find("fx/square");
    r.sortingOrder = i % 12;
    if (i % 3 != 0) {
      r.maskInteraction = MaskInteraction::VisibleInsideMask;
      moving.push_back(&o);
    }
  }
  SceneObject& trail = engine.createObject("AB");
  for (int i = 0; i < 3000; ++i) {
    SceneObject& m = engine.createObject("smear", &trail);
    // An even grid of 60 columns and 50 rows, from (-8.4, -4.7) to about (8.12, 4.61), which
    // covers the sprites without random numbers.
    m.setLocalPosition({float(i % 60) * 0.28f - 8.4f, float(i / 60) * 0.19f - 4.7f, 0});
    m.setLocalScale({0.3f, 0.3f, 1});
    m.addComponent<SpriteMask>().sprite = lib.find("fx/dot");
    moving.push_back(&m);
  }
  RenderSystem& render = RenderSystem::of(engine);
  int frame = 0;
  // One whole frame: move, step the engine, then build, in that order, so that the list is made
  // from this frame's positions. The warm-up and the measured loop share it, and the frame counter
  // runs on between them, so the motion doesn't jump when measuring starts.
  auto step = [&] {
    const float t = float(frame++) * 0.05f;
    for (std::size_t i = 0; i < moving.size(); ++i) {
      SceneObject& o = *moving[i];
      o.setLocalPosition(o.localPosition() + Vec3(0.01f * std::sin(t + float(i)), 0.01f * std::cos(t + float(i)), 0));
    }
    engine.frame(1.0f / 60);
    benchmark::DoNotOptimize(render.build().items.data());
  };
  // Lets the engine's frame and the list's buffers reach their working size before allocations are
  // counted.
  for (int i = 0; i < 3; ++i) step();
  long before = bench_support::allocations.load();
  long frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  std::size_t refs = 0;
  // Adds up how many masks each item refers to. If all 400 masked sprites referred to all 3,000
  // masks, the sum would be 1,200,000, so the counter shows how far the list narrows them down.
  for (const RenderItem& item : render.list().items) refs += item.maskCount;
  state.counters["items"] = static_cast<double>(render.list().items.size());
  state.counters["masks"] = static_cast<double>(render.list().masks.size());
  state.counters["mask refs"] = static_cast<double>(refs);
  // Unlike allocs/build above, this also counts what moving the objects and the engine's frame
  // allocate.
  state.counters["allocs/frame"] =
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_UpdateAndListOf400MaskedSpritesUnder3000Masks)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
