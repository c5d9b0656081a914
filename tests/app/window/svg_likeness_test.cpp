// Every shipped picture drawn by our SVG reader looks as the image library
// drew it when the art was made and approved: both at the picture's own
// size, compared over the pixels either of them draws.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/svg/picture.h"
#include "support/svg_strip.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Likeness {
  double meanDifference = 0;  // per channel, premultiplied, over pixels either draws
  double farOff = 0;          // the share of those pixels off by more than a quarter in some channel
};

Likeness compare(const std::uint8_t* ours, const SDL_Surface* theirs) {
  double sum = 0;
  long drawn = 0, far = 0;
  for (int y = 0; y < theirs->h; ++y) {
    for (int x = 0; x < theirs->w; ++x) {
      const std::uint8_t* a = ours + (std::size_t(y) * theirs->w + x) * 4;
      const auto* b = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch + x * 4;
      if (a[3] == 0 && b[3] == 0) continue;
      ++drawn;
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        const int pa = c == 3 ? a[3] : a[c] * a[3] / 255, pb = c == 3 ? b[3] : b[c] * b[3] / 255;
        sum += std::abs(pa - pb);
        worst = std::max(worst, std::abs(pa - pb));
      }
      far += worst > 64;
    }
  }
  if (drawn == 0) return {};
  return {sum / drawn / 4, double(far) / drawn};
}

TEST(SvgLikeness, EveryShippedPictureLooksAsTheImageLibraryDrewIt) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SHIPPED_ASSETS) / "art"))
    if (entry.path().extension() == ".svg") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 100u);

  // Edges differ by a shade here and there (the library's round parts are
  // coarser, its gradients a half pixel off and rounded to eighths of a
  // level); a wrong colour, a missing shape or a misplaced gradient shows far
  // above these (a radial gradient stretched to its box gave 26 and 15 %).
  constexpr double kMostMeanDifference = 12;  // small pictures are mostly edge: the salt's grains 11
  constexpr double kMostFarOff = 0.015;       // the confetti shirt 1 %
  constexpr double kMostMeanOverAll = 1.0;    // 0.73
  double overall = 0;
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, SHIPPED_ASSETS).generic_string();
    const std::string text = readFile(file);
    std::string problem;
    auto picture = svg::Picture::parse(text, &problem);
    ASSERT_TRUE(picture) << name << ": " << problem;
    const int width = int(std::lround(picture->width())), height = int(std::lround(picture->height()));
    std::vector<std::uint8_t> ours(std::size_t(width) * height * 4);
    picture->draw(width, height, 0, height, ours.data(), std::size_t(width) * 4);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(theirs, nullptr);
    ASSERT_TRUE(testing_support::drawWithImageLibrary(text, theirs, 0, height)) << name;
    const Likeness l = compare(ours.data(), theirs);
    SDL_FreeSurface(theirs);
    EXPECT_LE(l.meanDifference, kMostMeanDifference) << name;
    EXPECT_LE(l.farOff, kMostFarOff) << name;
    overall += l.meanDifference;
  }
  EXPECT_LE(overall / files.size(), kMostMeanOverAll);
}

}  // namespace
