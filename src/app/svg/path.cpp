/*
 * Builds vector outlines as two parallel lists, verbs and points, reducing quadratic curves,
 * elliptical arcs, rectangles and ellipses to moves, lines, cubics and closes. parsePathData reads
 * path text through a NumberReader, tracks the current point, the subpath's start and the last
 * control point, and appends through the Path methods. Path stores no pen position, so quadTo and
 * arcTo must be given the point where the previous verb ended.
 */
#include "app/svg/path.h"

#include <cmath>

#include "app/svg/values.h"

namespace svg {

namespace {
constexpr double kPi = 3.14159265358979323846;
// The cubic's handle length for a quarter circle of radius one.
constexpr double kKappa = 0.5522847498307936;
}  // namespace

void Path::moveTo(Point p) {
  verbs.push_back(Verb::Move);
  points.push_back(p);
}

void Path::lineTo(Point p) {
  verbs.push_back(Verb::Line);
  points.push_back(p);
}

// The order is both controls, then the end: flatten finds a verb's points only by counting, so
// each verb must push exactly its own number.
void Path::cubicTo(Point c1, Point c2, Point p) {
  verbs.push_back(Verb::Cubic);
  points.push_back(c1);
  points.push_back(c2);
  points.push_back(p);
}

// Raising the degree keeps the curve exact: each cubic control lies two thirds of the way from an
// end to c. From (0,0) with c (3,3) to (6,0), the controls are (2,2) and (4,2).
void Path::quadTo(Point from, Point c, Point p) { cubicTo(from + (c - from) * (2.0 / 3), p + (c - p) * (2.0 / 3), p); }

void Path::close() { verbs.push_back(Verb::Close); }

void Path::arcTo(Point from, double rx, double ry, double rotation, bool large, bool sweep, Point to) {
  rx = std::abs(rx);
  ry = std::abs(ry);
  // A zero radius gives a straight line and equal endpoints draw nothing, which also keeps zero
  // radii out of the divisions below.
  if (rx == 0 || ry == 0 || (from.x == to.x && from.y == to.y)) {
    if (from.x != to.x || from.y != to.y) lineTo(to);
    return;
  }
  // The centre from the endpoints (the standard's appendix on arcs).
  const double phi = rotation * (kPi / 180), cs = std::cos(phi), sn = std::sin(phi);
  const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
  // Half the chord, turned into the ellipse's own axes. With the chord's midpoint as origin,
  // `from` is (x1, y1) and `to` is (-x1, -y1).
  const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the radii cannot span the endpoints, so both grow until they just do. Radii of 5
  // across a distance of 20 give lambda 4 and become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After that growth num should be zero, but rounding can take it just below, and the root would
  // be NaN.
  double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
  // Two ellipses fit the endpoints, their centres on opposite sides of the chord; the flags choose
  // between them.
  if (large == sweep) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2, cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  // atan2 yields the shorter way round, so a full turn is added or taken off until the sign agrees
  // with sweep: -90 degrees with sweep set becomes 270.
  if (!sweep && delta > 0) delta -= 2 * kPi;
  if (sweep && delta < 0) delta += 2 * kPi;
  if (!std::isfinite(theta) || !std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    lineTo(to);
    return;
  }
  // At most a quarter turn a curve.
  const double quarters = std::ceil(std::abs(delta) / (kPi / 2) - 1e-9);
  const int pieces = std::isfinite(quarters) ? static_cast<int>(std::clamp(quarters, 1.0, 4.0)) : 1;
  // The handle carries the sign of step, so one formula serves both directions. For a quarter turn
  // it equals kKappa.
  const double step = delta / pieces, handle = 4.0 / 3 * std::tan(step / 4);
  auto onEllipse = [&](double t) {
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    return Point{cx + cs * ex - sn * ey, cy + sn * ex + cs * ey};
  };
  auto tangent = [&](double t) {
    double ex = -rx * std::sin(t), ey = ry * std::cos(t);
    return Point{cs * ex - sn * ey, sn * ex + cs * ey};
  };
  double t = theta;
  Point p = from;
  for (int i = 0; i < pieces; ++i) {
    double t2 = t + step;
    // The last piece ends on `to` itself, so rounding cannot leave a gap before the next verb.
    Point end = i + 1 == pieces ? to : onEllipse(t2);
    cubicTo(p + tangent(t) * handle, end - tangent(t2) * handle, end);
    p = end;
    t = t2;
  }
}

Box Path::bounds() const {
  Box b;
  for (Point p : points) b.add(p);
  return b;
}

Path parsePathData(std::string_view d) {
  Path path;
  NumberReader r(d);
  Point current, start, lastControl;
  char previous = 0, command = 0;
  bool open = false;  // a subpath begun, so lines may follow without a move
  for (;;) {
    char c = r.peek();
    if (c == 0) break;
    bool explicitCommand = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Without a letter the former command repeats, so "L 1 1 2 2" draws two lines. Z must not
    // repeat: it reads nothing, and the loop would never advance.
    if (explicitCommand) {
      command = c;
      r.advance();
    } else if (command == 0 || command == 'Z' || command == 'z') {
      break;  // numbers with no command before them
    }
    const bool relative = command >= 'a' && command <= 'z';
    // Taken once per command, so all of a relative curve's points are measured from where that
    // curve starts.
    const Point origin = relative ? current : Point{0, 0};
    const char upper = static_cast<char>(relative ? command - 32 : command);
    if (path.empty() && upper != 'M') break;  // path data begins with a move
    if (upper != 'M' && upper != 'Z' && !open) {
      // A drawing command before any move starts from where the last subpath closed.
      path.moveTo(current);
      open = true;
    }
    auto point = [&]() -> std::optional<Point> {
      auto x = r.number();
      if (!x) return std::nullopt;
      auto y = r.number();
      if (!y) return std::nullopt;
      return origin + Point{*x, *y};
    };
    bool ok = true;
    switch (upper) {
      case 'M': {
        auto p = point();
        if (!(ok = p.has_value())) break;
        path.moveTo(*p);
        current = start = *p;
        open = true;
        // Case carries over: "m 1 1 2 2" moves to (1,1), then draws to (3,3).
        command = relative ? 'l' : 'L';  // later pairs are lines
        break;
      }
      case 'L': {
        auto p = point();
        if (!(ok = p.has_value())) break;
        path.lineTo(*p);
        current = *p;
        break;
      }
      case 'H':
      case 'V': {
        auto v = r.number();
        if (!(ok = v.has_value())) break;
        if (upper == 'H')
          current.x = *v + (relative ? current.x : 0);
        else
          current.y = *v + (relative ? current.y : 0);
        path.lineTo(current);
        break;
      }
      case 'C':
      case 'S': {
        std::optional<Point> c1;
        if (upper == 'C') {
          c1 = point();
        } else {
          // lastControl is shared with the quadratic commands, so it counts only straight after a
          // cubic one. With current (10,0) and lastControl (8,3), the mirrored control is (12,-3).
          bool smooth = previous == 'C' || previous == 'S';
          c1 = smooth ? current + (current - lastControl) : current;
        }
        auto c2 = c1 ? point() : std::nullopt;
        auto p = c2 ? point() : std::nullopt;
        if (!(ok = p.has_value())) break;
        path.cubicTo(*c1, *c2, *p);
        lastControl = *c2;
        current = *p;
        break;
      }
      case 'Q':
      case 'T': {
        std::optional<Point> ctrl;
        if (upper == 'Q') {
          ctrl = point();
        } else {
          bool smooth = previous == 'Q' || previous == 'T';
          ctrl = smooth ? current + (current - lastControl) : current;
        }
        auto p = ctrl ? point() : std::nullopt;
        if (!(ok = p.has_value())) break;
        path.quadTo(current, *ctrl, *p);
        // T stores its mirrored control too, so a chain of T commands keeps reflecting.
        lastControl = *ctrl;
        current = *p;
        break;
      }
      case 'A': {
        auto rx = r.number();
        auto ry = rx ? r.number() : std::nullopt;
        auto rotation = ry ? r.number() : std::nullopt;
        // Flags may touch what follows, as in "0110" for 0, 1 and 10, which number() would not
        // split.
        auto large = rotation ? r.flag() : std::nullopt;
        auto sweep = large ? r.flag() : std::nullopt;
        auto p = sweep ? point() : std::nullopt;
        if (!(ok = p.has_value())) break;
        path.arcTo(current, *rx, *ry, *rotation, *large, *sweep, *p);
        current = *p;
        break;
      }
      case 'Z':
        path.close();
        current = start;
        open = false;
        break;
      default: ok = false;
    }
    if (!ok) break;
    previous = upper;
  }
  return path;
}

Path rectPath(double x, double y, double w, double h, double rx, double ry) {
  Path p;
  // Radii stop at half the side, so opposite corners meet at most: width 10 with rx 8 uses 5.
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  if (rx <= 0 || ry <= 0) {
    p.moveTo({x, y});
    p.lineTo({x + w, y});
    p.lineTo({x + w, y + h});
    p.lineTo({x, y + h});
    p.close();
    return p;
  }
  const double kx = rx * kKappa, ky = ry * kKappa;
  p.moveTo({x + rx, y});
  p.lineTo({x + w - rx, y});
  p.cubicTo({x + w - rx + kx, y}, {x + w, y + ry - ky}, {x + w, y + ry});
  p.lineTo({x + w, y + h - ry});
  p.cubicTo({x + w, y + h - ry + ky}, {x + w - rx + kx, y + h}, {x + w - rx, y + h});
  p.lineTo({x + rx, y + h});
  p.cubicTo({x + rx - kx, y + h}, {x, y + h - ry + ky}, {x, y + h - ry});
  p.lineTo({x, y + ry});
  p.cubicTo({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
  p.close();
  return p;
}

// Four quarter curves from the rightmost point, going through the bottom first since y grows
// downwards.
Path ellipsePath(double cx, double cy, double rx, double ry) {
  Path p;
  const double kx = rx * kKappa, ky = ry * kKappa;
  p.moveTo({cx + rx, cy});
  p.cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  p.cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  p.cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  p.cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  p.close();
  return p;
}

Path pointsPath(const std::vector<double>& c, bool closed) {
  Path p;
  // An odd last coordinate is dropped: five numbers make two points.
  for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
    if (i == 0)
      p.moveTo({c[0], c[1]});
    else
      p.lineTo({c[i], c[i + 1]});
  }
  if (closed && !p.empty()) p.close();
  return p;
}

}  // namespace svg
