// Box against box (separating axes) and ray against box (slabs).

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/physics_system.h"

namespace platform {

namespace {

float component(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

bool boxesOverlap(const OrientedBox& a, const OrientedBox& b) {
  // Keeps near-parallel edges from making a cross-product axis out of nothing.
  constexpr float kEpsilon = 1e-6f;
  const float ea[3] = {a.half.x, a.half.y, a.half.z};
  const float eb[3] = {b.half.x, b.half.y, b.half.z};
  float r[3][3], ar[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = dot(a.axis[i], b.axis[j]);
      ar[i][j] = std::abs(r[i][j]) + kEpsilon;
    }
  const Vec3 d = b.center - a.center;
  const float t[3] = {dot(d, a.axis[0]), dot(d, a.axis[1]), dot(d, a.axis[2])};

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j];
    const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(dist) > ra + eb[j]) return false;
  }
  // The nine axes a_i x b_j.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j];
      const float rb = eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
      const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

std::optional<float> rayEntersBox(const OrientedBox& box, Vec3 origin, Vec3 unitDirection, float maxDistance) {
  // A flat box has no thickness: give its faces a hair so a ray along them still counts.
  constexpr float kParallel = 1e-8f;
  constexpr float kSkin = 1e-5f;
  const Vec3 rel = origin - box.center;
  float enter = -INFINITY, exit = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const float o = dot(rel, box.axis[i]);
    const float dir = dot(unitDirection, box.axis[i]);
    const float h = component(box.half, i);
    if (std::abs(dir) < kParallel) {
      if (std::abs(o) > h + kSkin) return std::nullopt;
      continue;
    }
    float t1 = (-h - o) / dir, t2 = (h - o) / dir;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return std::nullopt;
  }
  // Starting inside (or behind) a box is not a hit; the box must lie ahead.
  if (enter < 0 || enter > maxDistance) return std::nullopt;
  return enter;
}

}  // namespace platform
