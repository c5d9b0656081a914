#pragma once
// Points, boxes and affine matrices in the SVG's sense: y grows downwards,
// and a matrix [a c e; b d f] maps (x, y) to (a x + c y + e, b x + d y + f).

#include <algorithm>
#include <cmath>
#include <limits>

namespace svg {

struct Point {
  double x = 0, y = 0;
};

inline Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
inline Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
inline Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
inline double dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }
inline double cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }
inline double length(Point p) { return std::hypot(p.x, p.y); }

struct Box {
  double left = std::numeric_limits<double>::infinity(), top = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity(), bottom = -std::numeric_limits<double>::infinity();

  bool empty() const { return !(left <= right && top <= bottom); }
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  void add(Point p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
};

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotate(double degrees) {
    double r = degrees * (3.14159265358979323846 / 180), cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This matrix after `inner`: (m * inner).apply(p) == m.apply(inner.apply(p)).
  Matrix operator*(const Matrix& n) const {
    return {a * n.a + c * n.b, b * n.a + d * n.b,     a * n.c + c * n.d,
            b * n.c + d * n.d, a * n.e + c * n.f + e, b * n.e + d * n.f + f};
  }
  double determinant() const { return a * d - b * c; }
  // The largest stretch the matrix gives a length: how fine curves must be cut.
  double largestScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
  bool invertible() const {
    double det = determinant();
    return std::isfinite(det) && std::abs(det) > 1e-12;
  }
  Matrix inverse() const {
    double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
  }
  bool finite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
           std::isfinite(f);
  }
};

}  // namespace svg
