// The biggest backdrop read and drawn whole, one thread, by our SVG reader
// and by the image library, side by side in one program; the ratios are
// printed after the table. Like for like: each side is given the text and
// a size, reads the whole text once and draws the whole picture once, into
// pixels of its own kind (ours into a buffer, the library into a surface).
// The picture batch cuts a picture into strips for its workers; that
// sharing is the batch's business, not the reader's, and is left out here.
// Run by hand: build/bench/bench_svg.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/svg/picture.h"
#include "peer_ratio.h"

namespace {

std::string backdrop() {
  std::ifstream in(std::string(GAME_ASSETS) + "/art/backgrounds/matching.svg", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void oursDraw(benchmark::State& state, int width, int height) {
  const std::string text = backdrop();
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  for (auto _ : state) {
    auto picture = svg::Picture::parse(text);
    if (!picture) {
      state.SkipWithError("the backdrop cannot be read");
      break;
    }
    picture->draw(width, height, 0, height, pixels.data(), std::size_t(width) * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
}

void peerDraw(benchmark::State& state, int width, int height) {
  const std::string text = backdrop();
  for (auto _ : state) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn || drawn->w != width || drawn->h != height) {
      state.SkipWithError("the image library cannot draw the backdrop at that size");
      SDL_FreeSurface(drawn);
      break;
    }
    benchmark::DoNotOptimize(drawn->pixels);
    SDL_FreeSurface(drawn);
  }
}

void registerAll() {
  for (const auto& [width, height] : {std::pair{1200, 700}, std::pair{2400, 1400}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    benchmark::RegisterBenchmark(("BackdropDrawnWhole/ours/" + size).c_str(), [=](benchmark::State& s) {
      oursDraw(s, width, height);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BackdropDrawnWhole/peer/" + size).c_str(), [=](benchmark::State& s) {
      peerDraw(s, width, height);
    })->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return bench_support::runWithPeerRatios(argc, argv, "image lib");
}
