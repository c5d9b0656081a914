// What a frame blends: pictures measured from their pixels, cut to what
// shows of them, opaque ones drawn without blending, and what they cover
// whole left out; the counts on a small list written out by hand.

#include "app/window/draw_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/window/picture_coverage.h"

namespace {

using app::PictureCoverage;
using platform::RenderItem;
using platform::RenderRegion;

// A w x h picture, all clear but for `shown` (x0, y0, x1, y1 from the top left) at alpha `a`.
std::vector<std::uint32_t> picture(int w, int h, SDL_Rect shown, std::uint32_t a = 255) {
  std::vector<std::uint32_t> pixels(std::size_t(w * h), 0);
  for (int y = shown.y; y < shown.y + shown.h; ++y)
    for (int x = shown.x; x < shown.x + shown.w; ++x) pixels[std::size_t(y * w + x)] = a << 24 | 0x336699u;
  return pixels;
}

PictureCoverage measured(const std::vector<std::uint32_t>& pixels, int w, int h) {
  PictureCoverage c;
  c.begin(w, h);
  c.addRows(pixels.data(), w, 0, 0, h);
  return c;
}

void expectRegion(const RenderRegion& r, RenderRegion want) {
  EXPECT_FLOAT_EQ(r.u0, want.u0);
  EXPECT_FLOAT_EQ(r.v0, want.v0);
  EXPECT_FLOAT_EQ(r.u1, want.u1);
  EXPECT_FLOAT_EQ(r.v1, want.v1);
}

TEST(PictureCoverage, FindsWhatShowsAndWhetherAllOfItIsOpaque) {
  std::vector<std::uint32_t> full = picture(10, 10, {0, 0, 10, 10});
  PictureCoverage whole = measured(full, 10, 10);
  EXPECT_TRUE(whole.opaque());
  expectRegion(whole.visibleRegion(), {0, 0, 1, 1});

  full[55] = 0x00336699u;  // a hole in the middle
  PictureCoverage holed = measured(full, 10, 10);
  EXPECT_FALSE(holed.opaque());
  expectRegion(holed.visibleRegion(), {0, 0, 1, 1});

  full[55] = 0xfe336699u;  // nearly opaque is not opaque
  EXPECT_FALSE(measured(full, 10, 10).opaque());

  // Shown: columns 2..4, rows 6..8 from the top; the box grown by a pixel, v from the bottom.
  PictureCoverage margins = measured(picture(10, 10, {2, 6, 3, 3}, 40), 10, 10);
  EXPECT_FALSE(margins.opaque());
  expectRegion(margins.visibleRegion(), {0.1f, 0, 0.6f, 0.5f});

  PictureCoverage clear = measured(picture(10, 10, {0, 0, 0, 0}), 10, 10);
  EXPECT_TRUE(clear.empty());
  EXPECT_FALSE(clear.opaque());

  PictureCoverage unknown;
  EXPECT_FALSE(unknown.opaque());
  expectRegion(unknown.visibleRegion(), {0, 0, 1, 1});
}

TEST(PictureCoverage, TakesRowsInStripsPastABorderAndIsOpaqueOnlyOnceAllAreSeen) {
  // A 4 x 4 opaque picture with a border of one pixel around it, in strips of 2 rows (border rows included).
  constexpr int w = 4, h = 4, stride = w + 2;
  std::vector<std::uint32_t> bordered(stride * (h + 2), 0xff336699u);
  bordered[std::size_t(3 * stride + 0)] = 0;  // in the border's left column: not the picture's
  PictureCoverage c;
  c.begin(w, h);
  for (int top = 0; top < h + 2; top += 2) {
    EXPECT_FALSE(c.opaque()) << "rows seen before " << top;
    c.addRows(bordered.data() + top * stride, stride, 1, top - 1, 2);
  }
  EXPECT_TRUE(c.opaque());
  expectRegion(c.visibleRegion(), {0, 0, 1, 1});
}

// The screen: 200 x 100 pixels showing world x -10..10, y -5..5 (10 pixels a unit).
app::ScreenMapping screenMapping() {
  app::ScreenMapping m;
  m.origin = {100, 50};
  m.alongX = {10, 0};
  m.alongY = {0, -10};
  m.pixelsPerUnit = 10;
  return m;
}

RenderItem quad(const platform::Sprite& sprite, float x, float y, float w, float h, float alpha = 1) {
  RenderItem item;
  item.sprite = &sprite;
  item.world = platform::Mat4::trs({x, y, 0}, {}, {w, h, 1});
  item.color = {1, 1, 1, alpha};
  return item;
}

TEST(DrawPlan, CountsBlendedAndOpaquePixelsAfterCuttingAndLeavesOutWhatIsCovered) {
  platform::Sprite backdrop, speck, card;
  const PictureCoverage opaque = measured(picture(10, 10, {0, 0, 10, 10}), 10, 10);
  const PictureCoverage margins = measured(picture(10, 10, {2, 6, 3, 3}), 10, 10);  // shows 0.1..0.6 x 0..0.5
  auto coverageOf = [&](const platform::Sprite& s) -> const PictureCoverage* {
    return &s == &backdrop || &s == &card ? &opaque : &margins;
  };
  auto noText = [](const RenderItem&, SDL_FPoint*) { return false; };

  platform::RenderList list;
  list.items.push_back(quad(speck, -9, -4, 2, 2));        // 0: behind the backdrop, covered whole
  list.items.push_back(quad(backdrop, -12, -6, 24, 12));  // 1: over the whole screen and past it
  list.items.push_back(quad(speck, 0, 0, 4, 4));          // 2: 4 x 4 units, cut to 2 x 2
  list.items.push_back(quad(speck, 6, -2, 2, 2));         // 3: under the card, covered whole
  list.items.push_back(quad(card, 5, -3, 4, 4, 0.5f));    // 4: half see-through: blended, covers nothing
  list.items.push_back(quad(card, 5.5f, -2.5f, 3, 3));    // 5: opaque, covers 3
  list.items.push_back(quad(speck, 8, 4, 4, 4));          // 6: cut to 8.4..10.4 x 4..6, half off screen

  app::DrawPlan plan;
  plan.make(list, screenMapping(), {200, 100}, coverageOf, noText);
  const std::vector<app::ItemPlan>& items = plan.items();
  const bool skipped[] = {true, false, false, true, false, false, false};
  const bool opaqueDrawn[] = {false, true, false, false, false, true, false};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].skipped, skipped[i]) << "item " << i;
    EXPECT_EQ(items[i].opaque, opaqueDrawn[i]) << "item " << i;
  }
  expectRegion(items[2].region, {0.1f, 0, 0.6f, 0.5f});
  expectRegion(items[1].region, {0, 0, 1, 1});
  // Blended: item 2 20 x 20 px, item 4 40 x 40, item 6 16 x 10 on the screen.
  EXPECT_NEAR(plan.cost().blended, 400 + 1600 + 160, 0.01);
  // Opaque: the whole screen, and item 5's 30 x 30.
  EXPECT_NEAR(plan.cost().opaque, 200 * 100 + 900, 0.01);

  app::DrawPlan plain;
  plain.make(list, screenMapping(), {200, 100}, coverageOf, noText, true);
  for (const app::ItemPlan& p : plain.items()) EXPECT_FALSE(p.skipped || p.opaque);
  // Every quad whole and blended: 20x20, the screen, 40x40, 20x20, 40x40, 30x30, 20x10 (the rest off the screen).
  EXPECT_NEAR(plain.cost().blended, 400 + 20000 + 1600 + 400 + 1600 + 900 + 200, 0.01);
  EXPECT_EQ(plain.cost().opaque, 0);
}

TEST(DrawPlan, KeepsMaskedAndClippedItemsWholeAndCutsTheirCountToTheClip) {
  platform::Sprite backdrop, speck;
  const PictureCoverage opaque = measured(picture(10, 10, {0, 0, 10, 10}), 10, 10);
  const PictureCoverage margins = measured(picture(10, 10, {2, 6, 3, 3}), 10, 10);
  auto coverageOf = [&](const platform::Sprite& s) { return &s == &backdrop ? &opaque : &margins; };
  auto noText = [](const RenderItem&, SDL_FPoint*) { return false; };

  platform::RenderList list;
  list.clips.push_back({{-10, -5}, {0, 0}});  // the bottom left quarter of the screen
  list.items.push_back(quad(speck, -9, -4, 2, 2));
  list.items.back().maskInteraction = platform::MaskInteraction::VisibleOutsideMask;  // drawn whole by its layer
  list.items.push_back(quad(speck, 5, 2, 2, 2));          // where the clipped backdrop does not reach
  list.items.push_back(quad(backdrop, -10, -5, 20, 10));  // clipped: covers nothing, though opaque
  list.items.back().clip = 0;

  app::DrawPlan plan;
  plan.make(list, screenMapping(), {200, 100}, coverageOf, noText);
  EXPECT_FALSE(plan.items()[0].skipped);
  expectRegion(plan.items()[0].region, {0, 0, 1, 1});
  EXPECT_FALSE(plan.items()[1].skipped);
  EXPECT_TRUE(plan.items()[2].opaque);
  EXPECT_NEAR(plan.cost().blended, 400 + 100, 0.01);
  EXPECT_NEAR(plan.cost().opaque, 100 * 50, 0.01);
}

TEST(DrawPlan, ATurnedQuadIsCountedByItsAreaOnTheScreen) {
  // A square of 100 square pixels turned 45 degrees, centred on the screen's corner: a quarter of it shows.
  const SDL_FPoint diamond[4] = {{0, -7.0710678f}, {7.0710678f, 0}, {0, 7.0710678f}, {-7.0710678f, 0}};
  EXPECT_NEAR(app::areaInside(diamond, {0, 0, 100, 100}), 25, 0.01);
  EXPECT_NEAR(app::areaInside(diamond, {-100, -100, 200, 200}), 100, 0.01);
  EXPECT_NEAR(app::areaInside(diamond, {20, 20, 10, 10}), 0, 0.01);
}

}  // namespace
