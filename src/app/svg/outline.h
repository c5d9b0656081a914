#pragma once
// Paths cut into straight lines, and strokes turned into areas: what the
// rasteriser fills. A stroke becomes many small pieces (a quad a segment, a
// wedge a join, a cap an end), each wound the same way, so filling their
// union with the non-zero rule draws the stroke without seams or holes.

#include <functional>
#include <vector>

#include "app/svg/geometry.h"
#include "app/svg/path.h"
#include "app/svg/picture.h"

namespace svg {

// Subpaths as runs of points.
struct Polylines {
  struct Run {
    std::size_t begin, end;  // into points
    bool closed;
  };
  std::vector<Point> points;
  std::vector<Run> runs;

  void clear() {
    points.clear();
    runs.clear();
  }
};

// The path through `m`, its curves cut into lines no further than
// `tolerance` from them (in the units `m` gives). A curve whose control
// points all lie above `skipAbove` or all below `skipBelow` (after `m`)
// becomes one line: it cannot touch the rows being drawn.
void flatten(const Path& path, const Matrix& m, double tolerance, Polylines& out, double skipAbove = -1e300,
             double skipBelow = 1e300);

// The dashes of `lines` as open runs, the pattern starting `offset` along each subpath.
void dash(const Polylines& lines, const std::vector<double>& pattern, double offset, Polylines& out);

using PolygonSink = std::function<void(const Point* points, std::size_t count)>;

// The stroke of `lines` as pieces; `tolerance` is how far round parts may
// stray from a true circle, in the same units.
void stroke(const Polylines& lines, const StrokeStyle& style, double tolerance, const PolygonSink& sink);

}  // namespace svg
