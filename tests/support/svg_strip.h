#pragma once
// The image library's own SVG drawing, as the window used it before the
// game had a reader of its own: the yardstick our pictures are held to.
//
// The library keeps a picture's aspect and draws a whole text each time, so
// a strip is the same SVG text with its root's size and viewBox narrowed to
// some rows of the full image: drawn at (width x rows) it gives those rows
// of the full one, the picture filling the size exactly.

#include <SDL.h>

#include <optional>
#include <string>

namespace testing_support {

struct SvgViewBox {
  double x = 0, y = 0, width = 0, height = 0;
};

// The root element's viewBox, or its width and height when it has none;
// nullopt when it gives neither or the text has no <svg> root.
std::optional<SvgViewBox> svgViewBox(const std::string& svg);

// The text of rows [top, top + rows) of the picture drawn at width x height
// pixels; nullopt when the root element cannot be read.
std::optional<std::string> svgStrip(const std::string& svg, int width, int height, int top, int rows);

// Rows [top, top + rows) of the picture drawn by the image library at the
// size of `into` (RGBA32), copied into its rows; false when it cannot draw them.
bool drawWithImageLibrary(const std::string& svg, SDL_Surface* into, int top, int rows);

}  // namespace testing_support
