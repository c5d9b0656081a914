// Picture::draw: each shape that reaches the band of rows becomes edges in
// pixels (its fill, and its stroke as pieces), then the band is drawn a row
// at a time, every shape over that row in turn, into one row of
// premultiplied colour that is then written out as straight alpha.
//
// A row's coverage comes from several sub-scanlines, each crossing the
// shape's edges exactly, so a shape's coverage of a pixel is exact across
// and in fifths down. The band is drawn a row taller on both sides than asked, so
// the colour given to clear pixels next to drawn ones sees the same
// neighbours whether the picture is drawn whole or in bands.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/svg/outline.h"
#include "app/svg/picture.h"

namespace svg {

namespace {
constexpr int kSubScanlines = 5;
// How far cut curves may stray from the true ones, in pixels.
constexpr double kTolerance = 0.2;
// The most work a band takes on: the rows its edges span, summed. Our
// biggest backdrop needs well under a hundredth of it; shapes past it (only
// a hostile file has them) are left out rather than the game stalling.
constexpr double kMostEdgeRows = 16e6;

struct Edge {
  double top, bottom;  // in pixel rows, top < bottom
  double x, slope;     // x at top, and its change a row
  int winding;         // +1 going down, -1 going up
};

struct Crossing {
  double x;
  int winding;
  // Ties in a set order: which edges a band holds (and so the order they
  // come in) differs from band to band, and a span cut at a tie adds up its
  // coverage a hair differently from one that is not.
  bool operator<(const Crossing& o) const { return x < o.x || (x == o.x && winding < o.winding); }
};

// The colour a shape's fill or stroke gives each pixel, premultiplied.
class Sampler {
 public:
  Sampler() = default;
  Sampler(const Paint& paint, const Picture& picture, const Matrix& toPixels, const Box& bounds) {
    opacity_ = paint.opacity;
    if (paint.kind == Paint::Kind::Colour) {
      const Colour& c = paint.colour;
      const float a = c.a * opacity_;
      solid_ = {c.r * a, c.g * a, c.b * a, a};
      return;
    }
    gradient_ = &picture.gradients()[static_cast<std::size_t>(paint.gradient)];
    const Gradient& g = *gradient_;
    Matrix space = toPixels;
    centre_ = g.centre;
    focus_ = g.focus;
    radius_ = g.radius;
    if (g.boundingBoxUnits) {
      const Matrix box{bounds.width(), 0, 0, bounds.height(), bounds.left, bounds.top};
      if (g.radial) {
        // Our art's radial gradients are circles over wide boxes too, not
        // ellipses stretched to the box: the radius is a fraction of the
        // box's mean side (its diagonal over the square root of two).
        centre_ = box.apply(centre_);
        focus_ = box.apply(focus_);
        radius_ *= std::sqrt((bounds.width() * bounds.width() + bounds.height() * bounds.height()) / 2);
        space = space * box * g.transform * box.inverse();
      } else {
        space = space * box * g.transform;
      }
    } else {
      space = space * g.transform;
    }
    const std::array<float, 4>& last = g.ramp.back();
    const bool degenerate = g.radial ? !(radius_ > 0) : (g.start.x == g.end.x && g.start.y == g.end.y);
    if (degenerate || !space.invertible()) {
      // No length to spread the stops over: the last stop's colour all over.
      gradient_ = nullptr;
      solid_ = {last[0] * opacity_, last[1] * opacity_, last[2] * opacity_, last[3] * opacity_};
      return;
    }
    toGradient_ = space.inverse();
    if (!g.radial) {
      // t along the gradient as a plane over the pixels.
      const Matrix& m = toGradient_;
      const double dx = g.end.x - g.start.x, dy = g.end.y - g.start.y, dd = dx * dx + dy * dy;
      ta_ = (m.a * dx + m.b * dy) / dd;
      tb_ = (m.c * dx + m.d * dy) / dd;
      tc_ = ((m.e - g.start.x) * dx + (m.f - g.start.y) * dy) / dd;
    } else {
      // A focus outside the circle is drawn from just inside it, as the first standard has it.
      Point off = focus_ - centre_;
      double reach = length(off);
      if (reach > radius_ * 0.999) focus_ = centre_ + off * (radius_ * 0.999 / reach);
    }
  }

  bool solid() const { return gradient_ == nullptr; }
  const std::array<float, 4>& colour() const { return solid_; }

  // The colour at a pixel's centre.
  std::array<float, 4> at(double x, double y) const {
    const Gradient& g = *gradient_;
    double t;
    if (!g.radial) {
      t = ta_ * x + tb_ * y + tc_;
    } else {
      const Point p = toGradient_.apply({x, y});
      // Where the ray from the focus through p meets the circle: t is how far along it p is.
      const Point d = p - focus_, e = focus_ - centre_;
      const double dd = dot(d, d);
      if (dd <= 0) {
        t = 0;
      } else {
        const double ed = dot(e, d), c = dot(e, e) - radius_ * radius_;
        const double s = (-ed + std::sqrt(std::max(0.0, ed * ed - dd * c))) / dd;
        t = s > 0 ? 1 / s : 1;
      }
    }
    switch (g.spread) {
      case Spread::Pad: break;
      case Spread::Repeat: t -= std::floor(t); break;
      case Spread::Reflect:
        t = std::fmod(std::abs(t), 2.0);
        if (t > 1) t = 2 - t;
        break;
    }
    if (!(t > 0)) t = 0;  // and NaN
    if (t > 1) t = 1;
    const std::array<float, 4>& c = g.ramp[static_cast<std::size_t>(t * (kRampSize - 1) + 0.5)];
    return {c[0] * opacity_, c[1] * opacity_, c[2] * opacity_, c[3] * opacity_};
  }

 private:
  float opacity_ = 1;
  std::array<float, 4> solid_{0, 0, 0, 0};
  const Gradient* gradient_ = nullptr;
  Matrix toGradient_;
  double ta_ = 0, tb_ = 0, tc_ = 0;
  Point centre_, focus_;  // radial, in the gradient's space
  double radius_ = 0;
};

// One shape's fill or its stroke, for the band being drawn.
struct Job {
  std::size_t firstEdge = 0, endEdge = 0, nextEdge = 0;
  std::vector<std::uint32_t> active;
  FillRule rule = FillRule::NonZero;
  Sampler sampler;
  int top = 0, bottom = 0;  // the rows it may touch
};

void insertionSort(std::vector<Crossing>& crossings) {
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    Crossing c = crossings[i];
    std::size_t j = i;
    while (j > 0 && c < crossings[j - 1]) {
      crossings[j] = crossings[j - 1];
      --j;
    }
    crossings[j] = c;
  }
}

class BandDrawer {
 public:
  BandDrawer(const Picture& picture, int width, int height, int top, int bottom)
      : picture_(picture), width_(width), top_(top), bottom_(bottom) {
    const Box& vb = picture.viewBox();
    view_ = Matrix::scale(width / vb.width(), height / vb.height()) * Matrix::translate(-vb.left, -vb.top);
    area_.assign(static_cast<std::size_t>(width) + 2, 0);
    cover_.assign(static_cast<std::size_t>(width) + 2, 0);
    row_.assign(static_cast<std::size_t>(width) * 4, 0);
  }

  void prepare() {
    for (const Shape& shape : picture_.shapes()) addShape(shape);
  }

  // Draws row y into `out` (width RGBA bytes, straight alpha).
  void drawRow(int y, std::uint8_t* out) {
    std::fill(row_.begin(), row_.end(), 0.0f);
    for (Job& job : jobs_)
      if (job.top <= y && y < job.bottom) drawJobRow(job, y);
    for (int x = 0; x < width_; ++x) {
      const float* p = &row_[static_cast<std::size_t>(x) * 4];
      std::uint8_t* o = out + x * 4;
      const int a = static_cast<int>(p[3] * 255 + 0.5f);
      if (a <= 0) {
        std::memset(o, 0, 4);
        continue;
      }
      const float unmultiply = 255 / p[3];
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(std::min(255.0f, p[c] * unmultiply + 0.5f));
      o[3] = static_cast<std::uint8_t>(std::min(a, 255));
    }
  }

 private:
  void addShape(const Shape& shape) {
    const bool fill = shape.fill.kind != Paint::Kind::None,
               strokes = shape.stroke.kind != Paint::Kind::None && shape.strokeStyle.width > 0;
    if ((!fill && !strokes) || edgeRows_ > kMostEdgeRows) return;
    const Matrix m = view_ * shape.transform;
    if (!m.finite()) return;
    // Which rows the shape may reach, its stroke's widest corner included.
    Box reach;
    const Box& b = shape.bounds;
    for (Point corner :
         {Point{b.left, b.top}, Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.right, b.bottom}})
      reach.add(m.apply(corner));
    const double scale = m.largestScale();
    if (strokes) {
      const StrokeStyle& s = shape.strokeStyle;
      double spread = s.width / 2 * std::max(s.join == LineJoin::Miter ? s.miterLimit : 1.0, 1.5) * scale + 1;
      reach.top -= spread;
      reach.bottom += spread;
    }
    if (!(reach.bottom >= top_ && reach.top < bottom_)) return;

    if (fill) {
      lines_.clear();
      flatten(shape.path, m, kTolerance, lines_, top_, bottom_);
      const std::size_t first = edges_.size();
      for (const Polylines::Run& run : lines_.runs) addPolygon(&lines_.points[run.begin], run.end - run.begin, false);
      addJob(first, shape.fillRule, Sampler(shape.fill, picture_, m, shape.bounds));
    }
    if (strokes && scale > 0) {
      // Stroked in user units, then carried to pixels: a stretched shape gets a stretched stroke.
      const double tolerance = kTolerance / scale;
      lines_.clear();
      flatten(shape.path, Matrix{}, tolerance, lines_);
      const Polylines* lines = &lines_;
      if (!shape.strokeStyle.dashes.empty()) {
        dashes_.clear();
        dash(lines_, shape.strokeStyle.dashes, shape.strokeStyle.dashOffset, dashes_);
        lines = &dashes_;
      }
      const std::size_t first = edges_.size();
      stroke(*lines, shape.strokeStyle, tolerance, [&](const Point* p, std::size_t n) {
        piece_.resize(n);
        for (std::size_t i = 0; i < n; ++i) piece_[i] = m.apply(p[i]);
        addPolygon(piece_.data(), n, true);
      });
      addJob(first, FillRule::NonZero, Sampler(shape.stroke, picture_, m, shape.bounds));
    }
  }

  // The closed polygon's edges that reach the band; `sameWay` winds every
  // polygon alike (the pieces of a stroke), whichever way its points go.
  void addPolygon(const Point* p, std::size_t n, bool sameWay) {
    if (n < 2) return;
    int flip = 1;
    if (sameWay) {
      double area = 0;
      for (std::size_t i = 0; i < n; ++i) area += cross(p[i], p[(i + 1) % n]);
      if (area < 0) flip = -1;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const Point a = p[i], b = p[(i + 1) % n];
      if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) continue;
      if (a.y == b.y) continue;
      const bool down = a.y < b.y;
      const Point& upper = down ? a : b;
      const Point& lower = down ? b : a;
      if (lower.y < top_ || upper.y >= bottom_) continue;
      const double slope = (lower.x - upper.x) / (lower.y - upper.y);
      edgeRows_ += std::min(lower.y, double(bottom_)) - std::max(upper.y, double(top_)) + 1;
      edges_.push_back({upper.y, lower.y, upper.x, slope, (down ? 1 : -1) * flip});
    }
  }

  void addJob(std::size_t first, FillRule rule, const Sampler& sampler) {
    if (edges_.size() == first) return;
    std::sort(edges_.begin() + static_cast<std::ptrdiff_t>(first), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.top < b.top; });
    Job job{first, edges_.size(), first, {}, rule, sampler, 0, 0};
    double lowest = edges_[first].bottom;
    for (std::size_t i = first; i < edges_.size(); ++i) lowest = std::max(lowest, edges_[i].bottom);
    // Clamped before they become rows: a broken file's edges may reach far past any int.
    job.top = static_cast<int>(std::max<double>(top_, std::floor(edges_[first].top)));
    job.bottom = static_cast<int>(std::min<double>(bottom_, std::ceil(lowest)));
    if (job.top < job.bottom) jobs_.push_back(std::move(job));
  }

  void span(double a, double b) {
    const double w = 1.0 / kSubScanlines;
    a = std::clamp(a, 0.0, double(width_));
    b = std::clamp(b, 0.0, double(width_));
    if (!(b > a)) return;
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    if (ia == ib) {
      area_[ia] += static_cast<float>((b - a) * w);
    } else {
      area_[ia] += static_cast<float>((ia + 1 - a) * w);
      cover_[ia + 1] += static_cast<float>(w);
      cover_[ib] -= static_cast<float>(w);
      area_[ib] += static_cast<float>((b - ib) * w);
    }
    left_ = std::min(left_, ia);
    right_ = std::max(right_, ib);
  }

  void drawJobRow(Job& job, int y) {
    const double firstSample = y + 0.5 / kSubScanlines, lastSample = y + (kSubScanlines - 0.5) / kSubScanlines;
    auto& active = job.active;
    active.erase(
        std::remove_if(active.begin(), active.end(), [&](std::uint32_t e) { return edges_[e].bottom <= firstSample; }),
        active.end());
    while (job.nextEdge < job.endEdge && edges_[job.nextEdge].top <= lastSample) {
      if (edges_[job.nextEdge].bottom > firstSample) active.push_back(static_cast<std::uint32_t>(job.nextEdge));
      ++job.nextEdge;
    }
    if (active.empty()) return;
    left_ = width_;
    right_ = -1;
    for (int s = 0; s < kSubScanlines; ++s) {
      const double sy = y + (s + 0.5) / kSubScanlines;
      crossings_.clear();
      for (std::uint32_t i : active) {
        const Edge& e = edges_[i];
        if (e.top <= sy && sy < e.bottom) crossings_.push_back({e.x + (sy - e.top) * e.slope, e.winding});
      }
      if (crossings_.size() < 2) continue;
      // Mostly few, and mostly in order already from the sub-scanline before.
      if (crossings_.size() > 32) {
        std::sort(crossings_.begin(), crossings_.end());
      } else {
        insertionSort(crossings_);
      }
      int winding = 0;
      double start = 0;
      for (const Crossing& c : crossings_) {
        const bool was = job.rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
        winding += c.winding;
        const bool is = job.rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
        if (!was && is) start = c.x;
        if (was && !is) span(start, c.x);
      }
    }
    if (right_ < left_) return;
    const Sampler& paint = job.sampler;
    float running = 0;
    const int end = std::min(right_, width_ - 1);
    for (int x = left_; x <= right_; ++x) {
      running += cover_[x];
      float coverage = std::min(1.0f, running + area_[x]);
      area_[x] = cover_[x] = 0;
      if (x > end || !(coverage > 0)) continue;
      const std::array<float, 4> c = paint.solid() ? paint.colour() : paint.at(x + 0.5, y + 0.5);
      float* d = &row_[static_cast<std::size_t>(x) * 4];
      const float keep = 1 - c[3] * coverage;
      for (int k = 0; k < 4; ++k) d[k] = c[k] * coverage + d[k] * keep;
    }
  }

  const Picture& picture_;
  const int width_, top_, bottom_;
  Matrix view_;
  std::vector<Edge> edges_;
  std::vector<Job> jobs_;
  Polylines lines_, dashes_;
  std::vector<Point> piece_;
  std::vector<Crossing> crossings_;
  std::vector<float> area_, cover_, row_;
  int left_ = 0, right_ = -1;
  double edgeRows_ = 0;
};

// A clear pixel takes the mean colour of its drawn neighbours (left, right,
// above, below), its alpha staying nought.
void bleed(std::uint8_t* row, const std::uint8_t* above, const std::uint8_t* below, int width) {
  for (int x = 0; x < width; ++x) {
    std::uint8_t* p = row + x * 4;
    if (p[3] != 0) continue;
    int sum[3] = {0, 0, 0}, count = 0;
    auto take = [&](const std::uint8_t* q) {
      if (q[3] == 0) return;
      for (int c = 0; c < 3; ++c) sum[c] += q[c];
      ++count;
    };
    if (x > 0) take(p - 4);
    if (x + 1 < width) take(p + 4);
    if (above) take(above + x * 4);
    if (below) take(below + x * 4);
    if (count > 0)
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
  }
}
}  // namespace

void Picture::draw(int width, int height, int top, int rows, std::uint8_t* pixels, std::size_t pitch) const {
  if (width <= 0 || height <= 0 || rows <= 0 || top < 0 || top >= height || !pixels) return;
  rows = std::min(rows, height - top);
  const int bandTop = std::max(0, top - 1), bandBottom = std::min(height, top + rows + 1);
  BandDrawer drawer(*this, width, height, bandTop, bandBottom);
  drawer.prepare();
  // The rows just outside those asked for are drawn aside, for their colours only.
  std::vector<std::uint8_t> above(top > bandTop ? static_cast<std::size_t>(width) * 4 : 0);
  std::vector<std::uint8_t> below(bandBottom > top + rows ? static_cast<std::size_t>(width) * 4 : 0);
  auto rowAt = [&](int y) -> std::uint8_t* {
    if (y < top) return above.data();
    if (y >= top + rows) return below.data();
    return pixels + static_cast<std::size_t>(y - top) * pitch;
  };
  for (int y = bandTop; y < bandBottom; ++y) drawer.drawRow(y, rowAt(y));
  for (int y = top; y < top + rows; ++y)
    bleed(rowAt(y), y > bandTop ? rowAt(y - 1) : nullptr, y + 1 < bandBottom ? rowAt(y + 1) : nullptr, width);
}

}  // namespace svg
