// A scene's art made ready for its textures at a scene change, 1280 x 720:
// drawn from the SVGs, or read back from the picture cache of an earlier
// launch. Every shipped scene's pictures at its first frame, one batch as
// the drawer makes it (all the cores the process may use; pin it with
// taskset for one). The uploads, the renderer's work, are left out.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/headless_runner.h"
#include "app/window/picture_cache.h"
#include "app/window/raster_batch.h"
#include "app/window/scene_drawer.h"
#include "app/window/screen_mapping.h"
#include "platform/engine.h"
#include "platform/sprites/render_list.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kShippedScenes = 10;  // the build list's

// The shipped game on a scene: its first frame's sprites and density.
struct Scene {
  std::ostringstream log;
  std::unique_ptr<app::Runner> runner;
  std::vector<const platform::Sprite*> sprites;
  float pixelsPerUnit = 0;

  std::string name;

  explicit Scene(int index) {
    app::Options o;
    o.headless = true;
    o.assets = GAME_ASSETS;
    o.width = kWidth;
    o.height = kHeight;
    runner = std::make_unique<app::Runner>(o, log, std::cerr);
    if (!runner->prepare()) return;
    platform::Engine& engine = runner->engine();
    if (!engine.loadSceneNow(index)) return;
    name = engine.sceneName();
    engine.frame(1.0f / 60);
    if (auto* list = engine.system<platform::RenderSystem>()) app::spritesOf(list->build(), sprites);
    pixelsPerUnit = app::ScreenMapping::forScene(engine, kWidth, kHeight).pixelsPerUnit;
  }
};

// Every piece of the batch taken as the drawer takes them; how many pictures came from the cache.
std::size_t drain(Scene& scene, app::PictureCache* cache) {
  app::RasterBatch batch(scene.runner->engine(), scene.sprites, scene.pixelsPerUnit, 4096, 8, cache);
  while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
    benchmark::DoNotOptimize(piece->pixels.data());
    batch.recycle(std::move(*piece));
  }
  return batch.cachedPictures();
}

// state.range(0): the scene; state.range(1): 1 reads from a warm cache, 0 draws.
void BM_SceneArtReady(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  const std::string& name = scene.name;
  if (scene.sprites.empty()) {
    state.SkipWithError(("no pictures in " + name).c_str());
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("party-bench-pictures-" + name);
  fs::remove_all(folder);
  platform::Log log;
  app::PictureCache cache(folder, log);
  const bool cached = state.range(1) == 1;
  if (cached) drain(scene, &cache);  // the earlier launch
  std::size_t fromCache = 0;
  for (auto _ : state) fromCache = drain(scene, cached ? &cache : nullptr);
  state.SetLabel(name + (cached ? ", from the cache" : ", drawn"));
  state.counters["pictures"] = double(scene.sprites.size());
  state.counters["cached"] = double(fromCache);
  fs::remove_all(folder);
}
BENCHMARK(BM_SceneArtReady)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kShippedScenes - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);

}  // namespace

BENCHMARK_MAIN();
