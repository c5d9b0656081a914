#pragma once
// What of a picture shows: the box around its pixels that are not clear, and
// whether every one of its pixels is opaque. A quad cut to that box draws the
// same pixels as the whole one for less blending, and an opaque picture needs
// no blending at all.

#include <cstdint>

#include "platform/sprites/render_list.h"

namespace app {

struct PictureCoverage {
  bool measured = false;  // unmeasured: taken to show all over, with holes
  int width = 0, height = 0;
  // The box of the pixels that are not clear, rows from the top; empty
  // (x0 >= x1) while none was found.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  // Starts measuring a picture of w x h pixels.
  void begin(int w, int h);
  // Rows [top, top + rows) of the picture as RGBA bytes with straight alpha,
  // `stride` pixels a row, the picture's first column `left` pixels in;
  // rows outside the picture (a border) are passed over.
  void addRows(const std::uint32_t* pixels, int stride, int left, int top, int rows);
  // Every pixel of every row opaque, once all rows were seen.
  bool opaque() const { return measured && allOpaque_ && rowsSeen_ == height; }
  bool empty() const { return measured && (x0 >= x1 || y0 >= y1); }
  // The part of the unit square (from the bottom left) beyond which the
  // picture shows nothing, its smoothing included: the box grown by a pixel.
  // The whole square when unmeasured.
  platform::RenderRegion visibleRegion() const;

 private:
  bool allOpaque_ = false;
  int rowsSeen_ = 0;
};

}  // namespace app
