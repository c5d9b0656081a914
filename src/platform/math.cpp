/*
 * Rotation and matrix arithmetic behind the scene transforms. Euler angles become a quaternion,
 * trs joins it with a translation and a scale into a matrix, and point or vector carries
 * coordinates through that matrix. Two routes lead back: affineInverse builds a whole inverse
 * matrix, while pointBefore solves for a single point in double precision and copes with flattened
 * axes. Inputs without a direction or an inverse fall back to the identity or to the caller's own
 * point.
 */
#include "platform/math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

// The axis may have any length but zero, which gives the identity. A quaternion holds half the
// angle: 90 degrees about z gives z = w = 0.707.
Quat Quat::axisAngle(Vec3 axis, float degrees) {
  float len = axis.length();
  if (len <= 0) return {};
  Vec3 a = axis / len;
  float h = degrees * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::fromEuler(Vec3 d) {
  Quat qx = axisAngle({1, 0, 0}, d.x);
  Quat qy = axisAngle({0, 1, 0}, d.y);
  Quat qz = axisAngle({0, 0, 1}, d.z);
  // The rightmost factor acts first. euler() takes its matrix terms from this same order, so the
  // two must change together.
  return qy * qx * qz;
}

Vec3 Quat::euler() const {
  // Rotation matrix terms of R = Ry * Rx * Rz.
  float m02 = 2 * (x * z + w * y);
  float m12 = 2 * (y * z - w * x);
  float m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m00 = 1 - 2 * (y * y + z * z);
  float m20 = 2 * (x * z - w * y);
  // In this order m12 is minus the sine of the x angle. Rounding can push it slightly past 1,
  // where asin would return NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With x within about a quarter degree of 90 or -90, y and z turn about the same axis and
    // cannot be told apart. The whole turn is given to y, and z is set to 0.
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  auto clean = [](float deg) {
    float w = wrapDegrees(deg);
    // Snap values that float error pushed just under a full turn.
    return (w > 359.9995f || w < 0.0005f) ? 0.0f : w;
  };
  return {clean(ex * kRadToDeg), clean(ey * kRadToDeg), clean(ez * kRadToDeg)};
}

Quat Quat::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n <= 0) return {};
  return {x / n, y / n, z / n, w / n};
}

// Expects a unit quaternion, and gives q * v * inverse(q) with two cross products. For 90 degrees
// about z and v = (1, 0, 0), t is (0, 1.414, 0) and the result is (0, 1, 0).
Vec3 Quat::rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation, so flipping one end makes the blend take the shorter way.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) almost zero, and the division below would lose its
  // precision. A straight blend, brought back to unit length, is close enough here.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The absolute value treats q and -q as equal. The doubling undoes the half angle that quaternions
// hold.
float angleBetween(Quat a, Quat b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

// Scales first, then rotates, then moves. Each of the first three columns is a rotated axis times
// its own scale, which holds only for a unit r.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
  float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
  float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
  float* m = out.m;
  m[0] = (1 - 2 * (yy + zz)) * s.x;
  m[1] = 2 * (xy + wz) * s.x;
  m[2] = 2 * (xz - wy) * s.x;
  m[3] = 0;
  m[4] = 2 * (xy - wz) * s.y;
  m[5] = (1 - 2 * (xx + zz)) * s.y;
  m[6] = 2 * (yz + wx) * s.y;
  m[7] = 0;
  m[8] = 2 * (xz + wy) * s.z;
  m[9] = 2 * (yz - wx) * s.z;
  m[10] = (1 - 2 * (xx + yy)) * s.z;
  m[11] = 0;
  m[12] = t.x;
  m[13] = t.y;
  m[14] = t.z;
  m[15] = 1;
  return out;
}

Vec3 Mat4::point(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets.
Vec3 Mat4::vector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::affineInverse() const {
  // Inverse of the 3x3 part, then of the translation.
  const float* a = m;
  float c00 = a[5] * a[10] - a[9] * a[6];
  float c01 = a[8] * a[6] - a[4] * a[10];
  float c02 = a[4] * a[9] - a[8] * a[5];
  float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
  Mat4 out;
  if (std::fabs(det) < 1e-12f) return out;  // degenerate (a zero scale): identity
  float inv = 1.0f / det;
  float* r = out.m;
  r[0] = c00 * inv;
  r[4] = c01 * inv;
  r[8] = c02 * inv;
  r[1] = (a[9] * a[2] - a[1] * a[10]) * inv;
  r[5] = (a[0] * a[10] - a[8] * a[2]) * inv;
  r[9] = (a[8] * a[1] - a[0] * a[9]) * inv;
  r[2] = (a[1] * a[6] - a[5] * a[2]) * inv;
  r[6] = (a[4] * a[2] - a[0] * a[6]) * inv;
  r[10] = (a[0] * a[5] - a[4] * a[1]) * inv;
  Vec3 t{a[12], a[13], a[14]};
  // Needs the 3x3 part of out to be complete, as it carries the old translation through it. With
  // scale 2 and translation 4 the inverse has scale 0.5 and translation -2, so 6 goes back to 1.
  Vec3 it = out.vector(t);
  r[12] = -it.x;
  r[13] = -it.y;
  r[14] = -it.z;
  return out;
}

namespace {
using Mat3d = std::array<std::array<double, 3>, 3>;

// The inverse through cofactors; false when the determinant is not above
// `floor` times the cube of the largest entry.
bool invert(const Mat3d& a, Mat3d& out, double floor) {
  const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  // The determinant grows with the cube of the scale, so it is measured against a cube. A uniform
  // scale of 0.001 gives 1e-9 for both, a ratio of 1.
  double size = 0;
  for (const auto& row : a)
    for (double v : row) size = std::max(size, std::fabs(v));
  // Relative to the matrix's size, so tiny but honest scales still invert.
  if (!(std::fabs(det) > floor * size * size * size) || !std::isfinite(det)) return false;
  const double inv = 1.0 / det;
  out[0] = {c00 * inv, (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv, (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv};
  out[1] = {c01 * inv, (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv, (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv};
  out[2] = {c02 * inv, (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv, (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv};
  return true;
}
}  // namespace

// With scale (2, 0, 2), no translation, p = (6, 5, 2) and keep = (1, 7, 1), the gap is (4, 5, 0).
// The change comes out as (2, 0, 0) and the result as (3, 7, 1), with y kept.
Vec3 Mat4::pointBefore(Vec3 p, Vec3 keep) const {
  Mat3d a;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) a[r][c] = m[c * 4 + r];
  // Solve for the change from `keep` that closes the gap: the part of `keep`
  // the matrix cannot see is never touched.
  const Vec3 at = point(keep);
  const double gap[3] = {double(p.x) - at.x, double(p.y) - at.y, double(p.z) - at.z};
  Mat3d solve;
  double rhs[3] = {gap[0], gap[1], gap[2]};
  if (!invert(a, solve, 1e-9)) {
    // Flattened: the least-squares change of least size, through the normal
    // equations with a whisper of damping so they can be inverted.
    Mat3d normal{};
    double trace = 0;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) normal[r][c] += a[k][r] * a[k][c];
      trace += normal[r][r];
    }
    if (!(trace > 0) || !std::isfinite(trace)) return keep;  // flattened to a point: nothing to move
    for (int r = 0; r < 3; ++r) {
      // Tied to the trace, so the damping stays tiny beside the matrix whatever its scale.
      normal[r][r] += trace * 1e-12;
      rhs[r] = a[0][r] * gap[0] + a[1][r] * gap[1] + a[2][r] * gap[2];
    }
    if (!invert(normal, solve, 0)) return keep;
  }
  double change[3];
  for (int r = 0; r < 3; ++r) change[r] = solve[r][0] * rhs[0] + solve[r][1] * rhs[1] + solve[r][2] * rhs[2];
  return {float(keep.x + change[0]), float(keep.y + change[1]), float(keep.z + change[2])};
}

// The product applies b first, then a.
Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
float deltaDegrees(float a, float b) {
  float d = wrapDegrees(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace platform
