#pragma once
// An SVG picture read once into shapes with their paints resolved, then
// drawn at any pixel size, a band of rows at a time, from any number of
// threads at once: drawing reads the picture and writes only the caller's
// pixels (its scratch memory is its own).
//
// What it reads is what our art uses (svg, g, defs, path, rect, circle,
// ellipse, line, polyline, polygon, linear and radial gradients with their
// stops; fills, strokes with caps, joins and dashes, opacities, fill rules,
// transforms); other elements are stepped over with what they hold.
//
// A group's opacity is multiplied into each shape it holds, rather than the
// group being drawn apart and then faded as a whole: where a group's shapes
// overlap (a button's shadow, a title's outline), that is how the art was
// drawn and approved.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/svg/geometry.h"
#include "app/svg/path.h"
#include "app/svg/values.h"

namespace svg {

enum class FillRule : std::uint8_t { NonZero, EvenOdd };
enum class LineCap : std::uint8_t { Butt, Round, Square };
enum class LineJoin : std::uint8_t { Miter, Round, Bevel };
enum class Spread : std::uint8_t { Pad, Reflect, Repeat };

// How many colours a gradient's ramp holds, from its start to its end.
constexpr int kRampSize = 256;

struct Gradient {
  bool radial = false;
  bool boundingBoxUnits = true;  // its geometry in fractions of the shape's box
  Matrix transform;              // gradientTransform
  Spread spread = Spread::Pad;
  Point start{0, 0}, end{1, 0};             // linear
  Point centre{0.5, 0.5}, focus{0.5, 0.5};  // radial
  double radius = 0.5;
  // Premultiplied RGBA along the gradient, its stops already interpolated.
  std::vector<std::array<float, 4>> ramp;
};

struct Paint {
  enum class Kind : std::uint8_t { None, Colour, Gradient };
  Kind kind = Kind::None;
  Colour colour;      // for Kind::Colour
  int gradient = -1;  // for Kind::Gradient: an index into Picture::gradients()
  float opacity = 1;  // fill- or stroke-opacity with every opacity above it
};

struct StrokeStyle {
  double width = 1;
  LineCap cap = LineCap::Butt;
  LineJoin join = LineJoin::Miter;
  double miterLimit = 4;
  std::vector<double> dashes;  // empty: a solid line
  double dashOffset = 0;
};

struct Shape {
  Path path;         // in the shape's user units
  Matrix transform;  // from its user units to the picture's viewBox units
  Box bounds;        // of the path, in user units
  Paint fill, stroke;
  FillRule fillRule = FillRule::NonZero;
  StrokeStyle strokeStyle;
};

class Picture {
 public:
  // The picture in `text`; nullopt, with why in `problem`, when there is no
  // readable <svg> root with a size. A text that breaks off keeps what came before.
  static std::optional<Picture> parse(std::string_view text, std::string* problem = nullptr);

  // The viewBox: the part of user space that fills the drawn size.
  const Box& viewBox() const { return viewBox_; }
  // The size its root asks for (width and height, else the viewBox's).
  double width() const { return width_; }
  double height() const { return height_; }
  const std::vector<Shape>& shapes() const { return shapes_; }
  const std::vector<Gradient>& gradients() const { return gradients_; }

  // Rows [top, top + rows) of the picture drawn at width x height pixels
  // (the viewBox stretched to fill them, whatever its aspect) as straight-
  // alpha RGBA bytes, each row `pitch` bytes after the last. Fully clear
  // pixels next to drawn ones take their neighbours' colour, so a texture's
  // smoothing does not pull dark fringes in at the edges. Drawing in bands
  // gives the same bytes as drawing whole.
  void draw(int width, int height, int top, int rows, std::uint8_t* pixels, std::size_t pitch) const;

 private:
  friend class PictureReader;
  Box viewBox_;
  double width_ = 0, height_ = 0;
  std::vector<Shape> shapes_;
  std::vector<Gradient> gradients_;
};

}  // namespace svg
