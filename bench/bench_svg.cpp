// The biggest backdrop drawn in strips of 128 rows, as the picture batch
// cuts it: read once and every strip drawn from what was read, against the
// image library drawing each strip from the whole text (as the window did
// before it had a reader of its own). One thread: the work, not the sharing.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/svg/picture.h"
#include "support/svg_strip.h"

namespace {

constexpr int kStripRows = 128;

std::string backdrop() {
  std::ifstream in(std::string(GAME_ASSETS) + "/art/backgrounds/matching.svg", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_BackdropReadOnceDrawnInStrips(benchmark::State& state) {
  const std::string text = backdrop();
  const int width = int(state.range(0)), height = int(state.range(1));
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  for (auto _ : state) {
    auto picture = svg::Picture::parse(text);
    if (!picture) {
      state.SkipWithError("the backdrop cannot be read");
      break;
    }
    for (int top = 0; top < height; top += kStripRows)
      picture->draw(width, height, top, kStripRows, &pixels[std::size_t(top) * width * 4], std::size_t(width) * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_BackdropReadOnceDrawnInStrips)->Args({1200, 700})->Args({2400, 1400})->Unit(benchmark::kMillisecond);

void BM_BackdropByTheImageLibraryInStrips(benchmark::State& state) {
  const std::string text = backdrop();
  const int width = int(state.range(0)), height = int(state.range(1));
  SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (auto _ : state) {
    for (int top = 0; top < height; top += kStripRows) {
      if (!testing_support::drawWithImageLibrary(text, into, top, std::min(kStripRows, height - top))) {
        state.SkipWithError("the image library cannot draw the backdrop");
        break;
      }
    }
    benchmark::DoNotOptimize(into->pixels);
  }
  SDL_FreeSurface(into);
}
BENCHMARK(BM_BackdropByTheImageLibraryInStrips)->Args({1200, 700})->Args({2400, 1400})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
