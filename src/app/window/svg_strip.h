#pragma once
// Cuts an SVG picture into horizontal strips, so a big picture (a backdrop)
// is rasterised by several threads at once. A strip is the same SVG text
// with its root's size and viewBox narrowed to some rows of the full image:
// rasterised at (width x rows) it gives exactly those rows of the full one.

#include <optional>
#include <string>

namespace app {

struct SvgViewBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// The root element's viewBox, or its width and height when it has none;
// nullopt when it gives neither or the text has no <svg> root.
std::optional<SvgViewBox> svgViewBox(const std::string& svg);

// The text of rows [top, top + rows) of the picture drawn at width x height
// pixels; nullopt when the root element cannot be read.
std::optional<std::string> svgStrip(const std::string& svg, int width, int height, int top, int rows);

}  // namespace app
