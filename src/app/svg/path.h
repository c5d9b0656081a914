#pragma once
// A shape's outline in user units: moves, lines, cubic curves and closes.
// Every SVG shape becomes one (quadratic curves and arcs as cubics).

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/svg/geometry.h"

namespace svg {

enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

struct Path {
  std::vector<Verb> verbs;
  std::vector<Point> points;  // one for Move and Line, three for Cubic, none for Close

  bool empty() const { return verbs.empty(); }
  void moveTo(Point p);
  void lineTo(Point p);
  void cubicTo(Point c1, Point c2, Point p);
  void quadTo(Point from, Point c, Point p);
  // An elliptical arc from `from` as the path data's A command gives it.
  void arcTo(Point from, double rx, double ry, double rotation, bool large, bool sweep, Point to);
  void close();
  // The box of its points (control points too: a little big for curves, never small).
  Box bounds() const;
};

// The path data of a <path>'s d: as far as it reads, as the standard has it
// (an error ends the path there).
Path parsePathData(std::string_view d);

Path rectPath(double x, double y, double width, double height, double rx, double ry);
Path ellipsePath(double cx, double cy, double rx, double ry);
// polyline and polygon; `closed` for polygon.
Path pointsPath(const std::vector<double>& coordinates, bool closed);

}  // namespace svg
