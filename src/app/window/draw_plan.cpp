/*
 * Works out, before anything is drawn, which part of each item to draw, whether it needs blending
 * and whether it can be left out. A first pass over the list cuts regions and puts each item's
 * corners on the screen. A second runs from the last item to the first, because an item can only
 * be hidden by pictures later in the list, which must be known by then. That pass also adds up the
 * pixel cost, so skipped items cost nothing.
 */
#include "app/window/draw_plan.h"

#include <algorithm>
#include <cmath>

namespace app {

using platform::MaskInteraction;
using platform::RenderItem;
using platform::RenderKind;
using platform::RenderRegion;

namespace {

RenderRegion intersect(const RenderRegion& a, const RenderRegion& b) {
  // Boxes that do not overlap come out inverted, such as u0 0.6 with u1 0.4; isEmpty tests with >=
  // to catch these as well as zero widths.
  return {std::max(a.u0, b.u0), std::max(a.v0, b.v0), std::min(a.u1, b.u1), std::min(a.v1, b.v1)};
}

bool isEmpty(const RenderRegion& r) { return r.u0 >= r.u1 || r.v0 >= r.v1; }

float cross(SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether every corner of `inner` lies in the convex quad `outer` (either winding).
bool containsQuad(const SDL_FPoint* outer, const SDL_FPoint* inner) {
  // The sign of the first corner's turn gives the winding, so a mirrored sprite, whose corners run
  // the other way round, passes the same test.
  const float turn = cross(outer[0], outer[1], outer[2]) >= 0 ? 1.0f : -1.0f;
  constexpr float kSlack = 0.01f;  // of a pixel, times the edge's length
  for (int e = 0; e < 4; ++e) {
    const SDL_FPoint a = outer[e], b = outer[(e + 1) % 4];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // The cross product is the distance from the edge times its length. For an edge 100 pixels
    // long the limit is -1, so a corner may lie 0.01 pixel outside and still count as covered.
    for (int i = 0; i < 4; ++i)
      if (turn * cross(a, b, inner[i]) < -kSlack * length) return false;
  }
  return true;
}

// The part of a polygon on the inner side of one edge of a box (Sutherland-Hodgman).
template <class Inside, class Cut>
int clipEdge(const SDL_FPoint* in, int n, SDL_FPoint* out, Inside inside, Cut cut) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint a = in[i], b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    // An edge that changes sides adds its crossing point. This is also why the divisions in atX
    // and atY cannot be by zero: their two ends lie on different sides of the line, so their
    // coordinates differ.
    if (ia != ib) out[m++] = cut(a, b);
  }
  return m;
}

}  // namespace

double areaInside(const SDL_FPoint* corners, const SDL_FRect& box) {
  // Each of the four cuts adds at most one corner to a convex shape, so 4 + 4 = 8 places are
  // enough. The cuts pass the polygon back and forth between the two arrays, ending in a.
  SDL_FPoint a[8], b[8];
  std::copy(corners, corners + 4, a);
  int n = 4;
  const float x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
  auto atX = [](float x) {
    return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  n = clipEdge(
      a, n, b, [&](SDL_FPoint p) { return p.x >= x0; }, atX(x0));
  n = clipEdge(
      b, n, a, [&](SDL_FPoint p) { return p.x <= x1; }, atX(x1));
  n = clipEdge(
      a, n, b, [&](SDL_FPoint p) { return p.y >= y0; }, atY(y0));
  n = clipEdge(
      b, n, a, [&](SDL_FPoint p) { return p.y <= y1; }, atY(y1));
  double twice = 0;
  // The shoelace sum is twice the area, with a sign that depends on the winding, hence abs. With
  // no corners left the loop does not run and the area is 0.
  for (int i = 0; i < n; ++i) twice += double(a[i].x) * a[(i + 1) % n].y - double(a[(i + 1) % n].x) * a[i].y;
  return std::abs(twice) / 2;
}

void DrawPlan::make(const platform::RenderList& list, const ScreenMapping& mapping, SDL_Point screen,
                    const CoverageOf& coverageOf, const TextCorners& textCorners, bool plain) {
  const std::size_t n = list.items.size();
  items_.assign(n, ItemPlan{});
  quads_.assign(n, Quad{});
  cost_ = {};
  for (std::size_t i = 0; i < n; ++i) {
    const RenderItem& item = list.items[i];
    ItemPlan& plan = items_[i];
    Quad& quad = quads_[i];
    plan.region = item.region;
    if (item.kind == RenderKind::Text) {
      quad.shown = textCorners(item, quad.corners);
      continue;
    }
    const PictureCoverage* coverage = item.sprite ? coverageOf(*item.sprite) : nullptr;
    // Leaving quad.shown false is what makes the second pass mark the item skipped; the same goes
    // for an empty region below.
    if (item.sprite && !coverage) continue;  // a picture that cannot be drawn
    if (!plain && coverage && item.maskInteraction == MaskInteraction::None) {
      plan.region = intersect(item.region, coverage->visibleRegion());
      // 254.5 / 255 is the point from which an alpha rounds to the full 255 in eight bits.
      plan.opaque = coverage->opaque() && item.color.a >= 254.5f / 255 && item.kind != RenderKind::Particle;
    }
    if (isEmpty(plan.region)) continue;
    const RenderRegion& r = plan.region;
    const platform::Vec3 at[4] = {{r.u0, r.v0, 0}, {r.u1, r.v0, 0}, {r.u1, r.v1, 0}, {r.u0, r.v1, 0}};
    for (int c = 0; c < 4; ++c) quad.corners[c] = mapping.toScreen(item.world.point(at[c]));
    quad.shown = true;
  }
  // Front to back: each item against the opaque pictures in front of it.
  covers_.clear();
  const SDL_FRect whole{0, 0, float(screen.x), float(screen.y)};
  for (std::size_t i = n; i-- > 0;) {
    const RenderItem& item = list.items[i];
    ItemPlan& plan = items_[i];
    const Quad& quad = quads_[i];
    if (!quad.shown) {
      plan.skipped = true;
      continue;
    }
    if (!plain && item.maskInteraction == MaskInteraction::None &&
        std::any_of(covers_.begin(), covers_.end(),
                    [&](std::size_t front) { return containsQuad(quads_[front].corners, quad.corners); })) {
      plan.skipped = true;
      continue;
    }
    SDL_FRect box = whole;
    if (item.clip >= 0) {
      const platform::ClipRect& c = list.clips[std::size_t(item.clip)];
      const SDL_FPoint a = mapping.toScreen({c.min.x, c.min.y, 0}), b = mapping.toScreen({c.max.x, c.max.y, 0});
      const float left = std::max(whole.x, std::min(a.x, b.x)), top = std::max(whole.y, std::min(a.y, b.y));
      const float right = std::min(whole.w, std::max(a.x, b.x)), bottom = std::min(whole.h, std::max(a.y, b.y));
      box = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    const double area = areaInside(quad.corners, box);
    (plan.opaque ? cost_.opaque : cost_.blended) += area;
    // A picture with a scroll clip may show only part of its quad, so it is drawn without blending
    // but never hides what lies behind it.
    if (plan.opaque && item.clip < 0) covers_.push_back(i);
  }
}

}  // namespace app
