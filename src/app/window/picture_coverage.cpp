/*
 * Finds the box of a picture's pixels that are not clear, and whether it is opaque throughout,
 * from rows handed over in strips; begin() comes first, since addRows() checks rows against its
 * size.
 */
#include "app/window/picture_coverage.h"

#include <algorithm>

namespace app {

void PictureCoverage::begin(int w, int h) {
  *this = {};
  measured = true;
  width = w;
  height = h;
  // The box starts inside out, so it counts as empty until addRows() meets a visible pixel.
  x0 = w;
  y0 = h;
  allOpaque_ = w > 0 && h > 0;
}

void PictureCoverage::addRows(const std::uint32_t* pixels, int stride, int left, int top, int rows) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels);
  for (int r = 0; r < rows; ++r) {
    const int y = top + r;
    if (y < 0 || y >= height) continue;
    const std::uint8_t* alpha = bytes + (std::size_t(r) * std::size_t(stride) + std::size_t(left)) * 4 + 3;
    int first = -1, last = -1;
    std::uint8_t all = 255;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t a = alpha[std::size_t(x) * 4];
      all &= a == 255 ? 255 : 0;
      if (a == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    ++rowsSeen_;
    if (all != 255) allOpaque_ = false;
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y + 1);
  }
}

platform::RenderRegion PictureCoverage::visibleRegion() const {
  if (!measured) return {};
  if (empty()) return {0, 0, 0, 0};
  // A texture's smoothing reaches a pixel beyond the last one that shows.
  auto across = [](int at, int size) { return std::clamp(float(at) / float(size), 0.0f, 1.0f); };
  // With width 100, x0 = 10 and x1 = 20, u runs from 0.09 to 0.21; v runs upwards, so y1 gives the
  // lower edge.
  return {across(x0 - 1, width), 1 - across(y1 + 1, height), across(x1 + 1, width), 1 - across(y0 - 1, height)};
}

}  // namespace app
