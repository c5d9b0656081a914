#include "app/svg/outline.h"

#include <cmath>

namespace svg {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Bounds on how finely one curve or one round part is cut, whatever its size.
constexpr int kMostCurvePieces = 512;
constexpr int kMostArcPieces = 64;
// Past this many points a path's curves are cut no more: a hostile file costs memory, not the game.
constexpr std::size_t kMostFlatPoints = 1 << 21;
// A dash pattern shorter than this over its path is drawn solid rather than as millions of dashes.
constexpr double kMostDashesAPath = 100000;

Point leftNormal(Point d) { return {d.y, -d.x}; }

void endRun(Polylines& out, std::size_t begin, bool closed) {
  if (out.points.size() > begin) out.runs.push_back({begin, out.points.size(), closed});
}
}  // namespace

void flatten(const Path& path, const Matrix& m, double tolerance, Polylines& out, double skipAbove, double skipBelow) {
  std::size_t pointIndex = 0, runBegin = out.points.size();
  Point last, start;
  for (Verb v : path.verbs) {
    switch (v) {
      case Verb::Move:
        endRun(out, runBegin, false);
        runBegin = out.points.size();
        last = start = m.apply(path.points[pointIndex++]);
        out.points.push_back(last);
        break;
      case Verb::Line:
        last = m.apply(path.points[pointIndex++]);
        out.points.push_back(last);
        break;
      case Verb::Cubic: {
        const Point p0 = last, p1 = m.apply(path.points[pointIndex]), p2 = m.apply(path.points[pointIndex + 1]),
                    p3 = m.apply(path.points[pointIndex + 2]);
        pointIndex += 3;
        last = p3;
        const double lowest = std::min({p0.y, p1.y, p2.y, p3.y}), highest = std::max({p0.y, p1.y, p2.y, p3.y});
        if (highest < skipAbove || lowest > skipBelow || out.points.size() > kMostFlatPoints) {
          out.points.push_back(p3);
          break;
        }
        // Cut finely enough for the curve's bend: its control polygon's second differences.
        const double bend = std::max(length(p0 - p1 * 2 + p2), length(p1 - p2 * 2 + p3));
        double want = std::ceil(std::sqrt(0.75 * bend / tolerance));
        int pieces = std::isfinite(want) ? static_cast<int>(std::clamp(want, 1.0, double(kMostCurvePieces))) : 1;
        for (int i = 1; i < pieces; ++i) {
          const double t = double(i) / pieces, u = 1 - t;
          const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          out.points.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
        out.points.push_back(p3);
        break;
      }
      case Verb::Close:
        endRun(out, runBegin, true);
        runBegin = out.points.size();
        // What follows a close without a move starts where the subpath began.
        last = start;
        out.points.push_back(start);
        break;
    }
  }
  // A close's starting point with nothing after it is no subpath.
  if (out.points.size() == runBegin + 1 && !path.verbs.empty() && path.verbs.back() == Verb::Close)
    out.points.pop_back();
  else
    endRun(out, runBegin, false);
}

void dash(const Polylines& lines, const std::vector<double>& pattern, double offset, Polylines& out) {
  double period = 0;
  for (double d : pattern) period += d;
  for (const Polylines::Run& run : lines.runs) {
    std::size_t n = run.end - run.begin;
    const Point* p = &lines.points[run.begin];
    double total = 0;
    for (std::size_t i = 1; i < n; ++i) total += length(p[i] - p[i - 1]);
    if (run.closed && n > 1) total += length(p[0] - p[n - 1]);
    if (!(period > 0) || total / period > kMostDashesAPath) {
      // Too fine a pattern to draw: the line stays solid.
      std::size_t begin = out.points.size();
      out.points.insert(out.points.end(), p, p + n);
      endRun(out, begin, run.closed);
      continue;
    }
    // Where in the pattern the subpath starts.
    std::size_t dashIndex = 0;
    double phase = std::fmod(offset, period);
    if (phase < 0) phase += period;
    while (phase > pattern[dashIndex]) {
      phase -= pattern[dashIndex];
      dashIndex = (dashIndex + 1) % pattern.size();
    }
    double left = pattern[dashIndex] - phase;  // of the current dash or gap
    bool on = dashIndex % 2 == 0;
    std::size_t begin = out.points.size();
    if (on) out.points.push_back(p[0]);
    const std::size_t segments = run.closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      Point a = p[i], b = p[(i + 1) % n];
      double segment = length(b - a), done = 0;
      // A dash or gap that ends right at the subpath's end still ends: a dot of no length is drawn there.
      while (segment - done >= left) {
        done += left;
        Point at = a + (b - a) * (done / segment);
        if (on) {
          out.points.push_back(at);
          endRun(out, begin, false);
        } else {
          begin = out.points.size();
          out.points.push_back(at);
        }
        on = !on;
        dashIndex = (dashIndex + 1) % pattern.size();
        left = pattern[dashIndex];
      }
      left -= segment - done;
      if (on) out.points.push_back(b);
    }
    if (on) endRun(out, begin, false);
  }
}

namespace {
class Stroker {
 public:
  Stroker(const StrokeStyle& style, double tolerance, const PolygonSink& sink)
      : style_(style), half_(style.width / 2), sink_(sink) {
    // The angle one straight piece of a round part may span.
    double ratio = std::clamp(1 - tolerance / half_, -1.0, 1.0);
    arcStep_ = std::max(2 * std::acos(ratio), 2 * kPi / kMostArcPieces);
  }

  void run(const Point* p, std::size_t n, bool closed) {
    // Points on top of the one before add nothing, and would have no direction.
    points_.clear();
    for (std::size_t i = 0; i < n; ++i)
      if (points_.empty() || length(p[i] - points_.back()) > 1e-9 * (1 + std::abs(p[i].x) + std::abs(p[i].y)))
        points_.push_back(p[i]);
    if (closed && points_.size() > 1 && length(points_.front() - points_.back()) <= 1e-12) points_.pop_back();
    n = points_.size();
    if (n == 0) return;
    if (n == 1) {
      zeroLength(points_[0]);
      return;
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      Point a = points_[i], b = points_[(i + 1) % n];
      Point normal = leftNormal(direction(a, b)) * half_;
      emit({a + normal, b + normal, b - normal, a - normal});
    }
    for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
      Point before = points_[(i + n - 1) % n], at = points_[i], after = points_[(i + 1) % n];
      join(at, direction(before, at), direction(at, after));
    }
    if (!closed) {
      cap(points_[n - 1], direction(points_[n - 2], points_[n - 1]));
      cap(points_[0], direction(points_[1], points_[0]));
    }
  }

 private:
  static Point direction(Point a, Point b) {
    Point d = b - a;
    double l = length(d);
    return l > 0 ? d * (1 / l) : Point{1, 0};
  }

  void emit(std::initializer_list<Point> points) { sink_(points.begin(), points.size()); }

  // An arc of the stroke's half width around `centre`, from `from` turning by `turn` radians.
  void arc(Point centre, Point from, double turn) {
    piece_.clear();
    piece_.push_back(centre);
    const double wanted = std::ceil(std::abs(turn) / arcStep_);
    int steps = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 1.0, double(kMostArcPieces))) : 1;
    double start = std::atan2(from.y, from.x);
    for (int i = 0; i <= steps; ++i) {
      double a = start + turn * i / steps;
      piece_.push_back(centre + Point{std::cos(a), std::sin(a)} * half_);
    }
    sink_(piece_.data(), piece_.size());
  }

  void join(Point at, Point in, Point out) {
    const double turn = std::atan2(cross(in, out), dot(in, out));
    if (std::abs(turn) < 1e-6) return;
    // The outside of the bend: where the two segments' quads leave a notch.
    Point n0 = leftNormal(in), n1 = leftNormal(out);
    if (turn < 0) {
      n0 = n0 * -1;
      n1 = n1 * -1;
    }
    switch (style_.join) {
      case LineJoin::Round: arc(at, n0, turn); return;
      case LineJoin::Miter: {
        double c = std::cos(std::abs(turn) / 2);
        if (c > 0 && 1 / c <= style_.miterLimit) {
          Point mid = n0 + n1;
          Point tip = at + mid * (half_ / (c * length(mid)));
          emit({at, at + n0 * half_, tip, at + n1 * half_});
          return;
        }
        [[fallthrough]];
      }
      case LineJoin::Bevel: emit({at, at + n0 * half_, at + n1 * half_}); return;
    }
  }

  void cap(Point end, Point forward) {
    Point normal = leftNormal(forward) * half_, ahead = forward * half_;
    if (style_.cap == LineCap::Square) emit({end + normal, end + normal + ahead, end - normal + ahead, end - normal});
    if (style_.cap == LineCap::Round) arc(end, leftNormal(forward), kPi);
  }

  // A subpath of no length: a round cap makes it a dot, a square cap a square.
  void zeroLength(Point at) {
    if (style_.cap == LineCap::Round) {
      arc(at, {1, 0}, 2 * kPi);
    } else if (style_.cap == LineCap::Square) {
      emit(
          {at + Point{-half_, -half_}, at + Point{half_, -half_}, at + Point{half_, half_}, at + Point{-half_, half_}});
    }
  }

  const StrokeStyle& style_;
  double half_;
  double arcStep_;
  const PolygonSink& sink_;
  std::vector<Point> points_, piece_;
};
}  // namespace

void stroke(const Polylines& lines, const StrokeStyle& style, double tolerance, const PolygonSink& sink) {
  if (!(style.width > 0)) return;
  Stroker s(style, tolerance, sink);
  for (const Polylines::Run& run : lines.runs) s.run(&lines.points[run.begin], run.end - run.begin, run.closed);
}

}  // namespace svg
