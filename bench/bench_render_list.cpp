// Building the draw list of a busy scene, and what it allocates once warm.

#include <benchmark/benchmark.h>

#include <atomic>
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

std::map<std::string, std::string> art() {
  const std::string square = R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)";
  return {{"art/fx/square.svg", square}, {"art/fx/dot.svg", square}};
}

// 1,000 sprites in 20 groups, one mask, a scroll view over the last group.
void buildScene(Engine& engine) {
  SpriteLibrary& lib = SpriteLibrary::of(engine);
  for (int g = 0; g < 20; ++g) {
    SceneObject& group = engine.createObject("group" + std::to_string(g));
    for (int i = 0; i < 50; ++i) {
      SceneObject& o = engine.createObject("s" + std::to_string(i), &group);
      o.setLocalPosition({i * 0.2f - 5, g * 0.4f - 4, 0});
      auto& r = o.addComponent<SpriteRenderer>();
      r.sprite = lib.find("fx/square");
      r.sortingOrder = (g * 7 + i) % 5;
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
                             }});
  registerPlatformComponents(engine.registry());
  installPlatformSystems(engine);
  buildScene(engine);
  engine.frame(1.0f / 60);
  RenderSystem& render = RenderSystem::of(engine);
  render.build();
  render.build();  // both buffers warm
  long before = bench_support::allocations.load();
  long builds = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(render.build().items.data());
    ++builds;
  }
  state.counters["items"] = static_cast<double>(render.list().items.size());
  state.counters["allocs/build"] = static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(builds);
}
BENCHMARK(BM_BuildRenderListOf1000Sprites);

}  // namespace
BENCHMARK_MAIN();
