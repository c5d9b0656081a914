#pragma once
// How each item of a frame's render list is drawn onto the screen, and what
// the frame costs in pixels. Blending is most of what a phone's GPU pays for
// a frame, so the plan spends as little of it as the picture allows, with
// every pixel on the screen as it would be drawn plainly:
// - a picture is cut to the box of its pixels that are not clear (its clear
//   margin is blended and shows nothing);
// - a picture opaque all over, drawn at full opacity, is drawn without blending;
// - an item covered whole by such a picture in front of it is not drawn.
// Masked items are left whole: their masks' layers draw them (the cost counts
// their quads). Pixels are counted as the area of each quad on the screen,
// cut to it and to the item's scroll clip.

#include <SDL.h>

#include <functional>
#include <vector>

#include "app/window/picture_coverage.h"
#include "app/window/screen_mapping.h"
#include "platform/sprites/render_list.h"

namespace app {

struct ItemPlan {
  platform::RenderRegion region;  // the part of the unit square to draw
  bool opaque = false;            // drawn without blending
  bool skipped = false;           // shows nothing: clear, or covered whole
};

// Pixels of a frame's quads on the screen.
struct FrameCost {
  double blended = 0;
  double opaque = 0;
};

class DrawPlan {
 public:
  // A sprite's coverage; nullptr when it has no picture or it is unknown.
  using CoverageOf = std::function<const PictureCoverage*(const platform::Sprite&)>;
  // A text item's four corners on the screen; false when it draws nothing.
  using TextCorners = std::function<bool(const platform::RenderItem&, SDL_FPoint*)>;

  // Plans the list for a screen of that size. Plain: every item whole and
  // blended, as a drawer that knows nothing of its pictures would draw them.
  void make(const platform::RenderList& list, const ScreenMapping& mapping, SDL_Point screen,
            const CoverageOf& coverageOf, const TextCorners& textCorners, bool plain = false);
  // By item of the list.
  const std::vector<ItemPlan>& items() const { return items_; }
  const FrameCost& cost() const { return cost_; }

 private:
  struct Quad {
    SDL_FPoint corners[4];
    bool shown = false;
  };
  std::vector<ItemPlan> items_;
  std::vector<Quad> quads_;
  std::vector<std::size_t> covers_;  // the opaque items in front of the one planned, nearest last
  FrameCost cost_;
};

// The area of a convex quad on the screen inside the box.
double areaInside(const SDL_FPoint* corners, const SDL_FRect& box);

}  // namespace app
