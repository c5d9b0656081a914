#pragma once
// Small rectangle helpers for drawing in screen pixels.

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {

// The overlap of two rectangles; empty (all zero) when they do not meet.
inline SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) out = {0, 0, 0, 0};
  return out;
}

inline bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The whole-pixel box around a few screen points, a pixel wider each way for smoothed edges.
inline SDL_Rect boxAround(const SDL_FPoint* points, int count) {
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
  return {left, top, right - left, bottom - top};
}

}  // namespace app
