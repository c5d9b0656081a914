// The pixels every scene blends at its busiest: the walkthrough played
// headless, each frame's render list planned as the window draws it (each
// picture measured at the density the window draws it at), printing per
// scene the frame with the most blended pixels, in screens, drawn plainly
// (every quad whole and blended) and as planned, with the planned frame's
// opaque screens. A text's box is estimated from its length (the headless
// run has no fonts).
//
//   build/bench/bench_overdraw [--size WxH]

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/headless_runner.h"
#include "app/window/draw_plan.h"
#include "app/window/raster_batch.h"
#include "platform/sprites/render_list.h"

namespace {

struct Busiest {
  double plainBlended = 0;
  double blended = 0, opaque = 0;  // the planned frame that blends most
  long frames = 0;
};

// A text line's box: about a line high and half a line wide a letter.
bool estimatedTextCorners(const app::ScreenMapping& mapping, const platform::RenderItem& item, SDL_FPoint* corners) {
  if (!item.text || item.text->empty() || item.textSize <= 0) return false;
  std::size_t letters = 0;
  for (unsigned char c : *item.text) letters += (c & 0xC0) != 0x80;
  const float h = item.textSize * 1.2f, w = item.textSize * 0.55f * float(letters);
  const float x0 = item.textAlignment == platform::TextAlignment::Left    ? 0
                   : item.textAlignment == platform::TextAlignment::Right ? -w
                                                                          : -w / 2;
  corners[0] = mapping.toScreen(item.world.point({x0, -h / 2, 0}));
  corners[1] = mapping.toScreen(item.world.point({x0 + w, -h / 2, 0}));
  corners[2] = mapping.toScreen(item.world.point({x0 + w, h / 2, 0}));
  corners[3] = mapping.toScreen(item.world.point({x0, h / 2, 0}));
  return true;
}

// Each sprite's coverage at the density it was last drawn at, measured from its rasterised pixels.
class Coverages {
 public:
  const app::PictureCoverage* of(const platform::Sprite& sprite) const {
    auto it = known_.find(&sprite);
    return it == known_.end() || it->second.broken ? nullptr : &it->second.coverage;
  }
  void measure(platform::Engine& engine, const platform::RenderList& list, float pixelsPerUnit) {
    std::vector<const platform::Sprite*> missing;
    auto want = [&](const platform::Sprite* s) {
      if (!s) return;
      auto it = known_.find(s);
      if (it != known_.end() && it->second.pixelsPerUnit == pixelsPerUnit) return;
      Known& k = known_[s];
      k = {};
      k.pixelsPerUnit = pixelsPerUnit;
      if (s->imageFile.empty()) missing.push_back(s);  // a photo stays unmeasured, as in the window
    };
    for (const platform::RenderItem& item : list.items) want(item.sprite);
    if (missing.empty()) return;
    app::RasterBatch batch(engine, missing, pixelsPerUnit, 4096, 3);
    constexpr int b = app::RasterBatch::kBorder;
    while (std::optional<app::RasterBatch::Piece> piece = batch.next()) {
      const app::RasterBatch::Picture& p = batch.pictures()[piece->picture];
      Known& k = known_[p.sprite];
      if (piece->rows == 0) {
        k.broken = true;
        continue;
      }
      if (!k.coverage.measured) k.coverage.begin(p.size.x, p.size.y);
      k.coverage.addRows(piece->pixels.data(), p.size.x + 2 * b, b, piece->top - b, piece->rows);
      batch.recycle(std::move(*piece));
    }
  }

 private:
  struct Known {
    app::PictureCoverage coverage;
    float pixelsPerUnit = 0;
    bool broken = false;
  };
  std::map<const platform::Sprite*, Known> known_;
};

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  options.headless = true;
  options.assets = GAME_ASSETS;
  options.script = WALKTHROUGH;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--size" && std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) != 2) {
      std::cerr << "bench_overdraw: --size WxH\n";
      return 2;
    }
  // A data folder of its own: no settings or photos of an earlier run.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench_overdraw." + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  options.dataDir = folder.string();
  const SDL_Point screen{options.width, options.height};
  const double screenPixels = double(screen.x) * screen.y;

  Coverages coverages;
  app::DrawPlan plain, planned;
  std::vector<std::string> order;
  std::map<std::string, Busiest> scenes;
  app::RunnerHooks hooks;
  hooks.afterFrame = [&](platform::Engine& engine) {
    const platform::RenderList& list = platform::RenderSystem::of(engine).build();
    const app::ScreenMapping mapping = app::ScreenMapping::forScene(engine, screen.x, screen.y);
    coverages.measure(engine, list, mapping.pixelsPerUnit);
    auto coverageOf = [&](const platform::Sprite& s) { return coverages.of(s); };
    auto textCorners = [&](const platform::RenderItem& item, SDL_FPoint* c) {
      return estimatedTextCorners(mapping, item, c);
    };
    plain.make(list, mapping, screen, coverageOf, textCorners, true);
    planned.make(list, mapping, screen, coverageOf, textCorners);
    const std::string name = engine.sceneName();
    if (!scenes.count(name)) order.push_back(name);
    Busiest& b = scenes[name];
    ++b.frames;
    b.plainBlended = std::max(b.plainBlended, plain.cost().blended / screenPixels);
    if (planned.cost().blended / screenPixels > b.blended) {
      b.blended = planned.cost().blended / screenPixels;
      b.opaque = planned.cost().opaque / screenPixels;
    }
  };
  std::ostringstream log;
  app::Runner runner(options, log, std::cerr);
  int status = runner.prepare(hooks) ? runner.run(hooks) : runner.status();
  std::printf("walkthrough at %dx%d: %s\n", screen.x, screen.y, runner.summary().c_str());
  std::printf("%-24s %8s %18s %16s %16s\n", "scene", "frames", "blended, plainly", "blended, planned",
              "opaque, planned");
  for (const std::string& name : order) {
    const Busiest& b = scenes[name];
    std::printf("%-24s %8ld %18.2f %16.2f %16.2f\n", name.c_str(), b.frames, b.plainBlended, b.blended, b.opaque);
  }
  std::filesystem::remove_all(folder);
  return status;
}
