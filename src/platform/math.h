#pragma once
// Small vector, quaternion and matrix types for the scene transforms.
// Rotations are quaternions inside; Euler angles in degrees at the interface,
// applied about z, then x, then y.

#include <cmath>

namespace platform {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;

  static Quat axisAngle(Vec3 axis, float degrees);
  // Euler angles in degrees, applied about z, then x, then y.
  static Quat fromEuler(Vec3 degrees);
  // Euler angles in degrees, each in [0, 360).
  Vec3 euler() const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  Vec3 rotate(Vec3 v) const;
};

Quat operator*(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);  // degrees

// Column-major affine 4x4 matrix; only what transforms need.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  Vec3 point(Vec3 p) const;
  Vec3 vector(Vec3 v) const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
  Mat4 affineInverse() const;
  // The point this matrix carries to `p`. Where it flattens an axis (a zero
  // scale) no point does: the nearest is taken, with `keep`'s part along the
  // flattened axes left as it is.
  Vec3 pointBefore(Vec3 p, Vec3 keep) const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);
// The signed difference b - a, taken the shortest way round, in (-180, 180].
float deltaDegrees(float a, float b);

}  // namespace platform
