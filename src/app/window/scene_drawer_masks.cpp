// SceneDrawer: the masked runs and the layers they are cut in (see scene_drawer.h).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/window/box_grid.h"
#include "app/window/render_targets.h"
#include "app/window/scene_drawer.h"
#include "app/window/screen_rects.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"

namespace app {

using platform::MaskInteraction;
using platform::RenderItem;
using platform::RenderList;
using platform::RenderRegion;

bool SceneDrawer::sameMaskRule(const RenderList& list, const RenderItem& a, const RenderItem& b) const {
  if (a.maskInteraction != b.maskInteraction || a.maskCount != b.maskCount) return false;
  if (a.firstMask == b.firstMask) return true;  // one shared list
  for (std::uint32_t i = 0; i < a.maskCount; ++i)
    if (list.maskRefs[a.firstMask + i] != list.maskRefs[b.firstMask + i]) return false;
  return true;
}

bool SceneDrawer::ensureLayers(SDL_Point needed) {
  if (layersFailed_) return false;
  if (layers_.content && layers_.size.x >= needed.x && layers_.size.y >= needed.y && layers_.size.x <= output_.x &&
      layers_.size.y <= output_.y)
    return true;
  // The layers cover what the masked parts take rather than the screen: a
  // few bands of a scene at a tablet's size are screens' worth of memory
  // saved. They only grow within a scene (a part that moves does not make them
  // again each frame), in steps, and go with it.
  constexpr int kStep = 128;
  // At least one step: a part whose box is empty on the screen asks for no
  // room, and a target of no size cannot be made.
  auto side = [&](int want, int had, int screen) {
    return std::min(screen, std::max(kStep, (std::max(want, had) + kStep - 1) / kStep * kStep));
  };
  const bool fitScreen = layers_.size.x <= output_.x && layers_.size.y <= output_.y;
  const SDL_Point size{side(needed.x, fitScreen ? layers_.size.x : 0, output_.x),
                       side(needed.y, fitScreen ? layers_.size.y : 0, output_.y)};
  freeLayers();
  auto target = [&] {
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  };
  layers_.content = target();
  layers_.coverage = target();
  layers_.size = size;
  if (!layers_.content || !layers_.coverage) {
    engine_.log().error("sprite masks are not drawn: the renderer has no render targets (" + sdlError() + ")");
    layersFailed_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(layers_.content, premultiplied_);
  return true;
}

SDL_Texture* SceneDrawer::takeLayer() {
  SDL_Texture* taken = layers_.content;
  layers_.content = nullptr;
  freeLayers();
  return taken;
}

void SceneDrawer::freeLayers() {
  destroyTarget(renderer_, layers_.content);
  destroyTarget(renderer_, layers_.coverage);
  layers_ = {};
  layersHold_ = false;
  coverage_.clear();
}

void SceneDrawer::forgetLayers() {
  layersHold_ = false;
  coverage_.clear();
}

namespace {
// Above this many masks a part finds the ones that reach it through the grid.
constexpr std::uint32_t kMasksLookedUpByPlace = 32;
constexpr std::uint32_t kNotInList = 0xffffffffu;

// A mask's words in a signature: its picture (two) and its placement (sixteen).
constexpr std::size_t kMaskWords = 18;

void put(std::vector<std::uint32_t>& out, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  out.push_back(bits);
}
void put(std::vector<std::uint32_t>& out, const void* p) {
  auto v = reinterpret_cast<std::uintptr_t>(p);
  out.push_back(static_cast<std::uint32_t>(v));
  out.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32));
}
void put(std::vector<std::uint32_t>& out, const SDL_Rect& r) {
  out.insert(out.end(), {std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.w), std::uint32_t(r.h)});
}
void put(std::vector<std::uint32_t>& out, const platform::Mat4& m) {
  for (float v : m.m) put(out, v);
}
void put(std::vector<std::uint32_t>& out, const platform::Color& c) {
  for (float v : {c.r, c.g, c.b, c.a}) put(out, v);
}
}  // namespace

void SceneDrawer::signView(std::vector<std::uint32_t>& out) const {
  for (float v : {mapping_.origin.x, mapping_.origin.y, mapping_.alongX.x, mapping_.alongX.y, mapping_.alongY.x,
                  mapping_.alongY.y, mapping_.pixelsPerUnit})
    put(out, v);
}

void SceneDrawer::signMask(const platform::RenderMask& mask, std::vector<std::uint32_t>& out) {
  put(out, mask.sprite);
  put(out, mask.world);
}

void SceneDrawer::sign(const RenderList& list, std::vector<std::uint32_t>& out) const {
  // Everything that decides the layers' pixels: the view, and each run's place, items and masks.
  out.clear();
  signView(out);
  for (const MaskedRun& r : runs_) {
    out.push_back(static_cast<std::uint32_t>(r.cut));
    put(out, r.box);
    put(out, r.slot);
    for (std::size_t k = r.firstItem; k < r.firstItem + r.itemCount; ++k) {
      const RenderItem& item = list.items[runItems_[k]];
      out.push_back(static_cast<std::uint32_t>(item.kind));
      put(out, item.sprite);
      put(out, item.world);
      put(out, item.color);
      for (float v : {item.region.u0, item.region.v0, item.region.u1, item.region.v1, item.shine, item.shineWidth})
        put(out, v);
      put(out, item.shineColor);
      put(out, item.clip >= 0 ? clipBox(list, item.clip) : SDL_Rect{-1, -1, -1, -1});
      if (item.text) {
        out.push_back(static_cast<std::uint32_t>(std::hash<std::string>()(*item.text)));
        put(out, item.textSize);
        out.push_back(static_cast<std::uint32_t>(item.textAlignment));
      }
    }
    for (std::size_t m = r.firstMask; m < r.firstMask + r.maskCount; ++m) signMask(*runMasks_[m], out);
  }
}

bool SceneDrawer::orderList(const RenderList& list, const RenderItem& item, std::uint32_t& first,
                            std::uint32_t& count) {
  if (first == item.firstMask && count == item.maskCount) return orderListUsable_;
  for (std::uint32_t m = 0; m < count; ++m) maskOrder_[list.maskRefs[first + m]] = kNotInList;
  first = item.firstMask;
  count = item.maskCount;
  orderListUsable_ = true;
  for (std::uint32_t m = 0; m < count; ++m) {
    std::uint32_t& order = maskOrder_[list.maskRefs[first + m]];
    // A mask named twice in one list is drawn twice: only going through the list keeps that.
    if (order != kNotInList) orderListUsable_ = false;
    order = m;
  }
  return orderListUsable_;
}

void SceneDrawer::findLonePicture(const RenderItem& item, MaskedRun& run) {
  if ((item.kind != platform::RenderKind::Sprite && item.kind != platform::RenderKind::Image) || !item.sprite ||
      item.clip >= 0 || item.shine >= 0)
    return;
  SDL_FPoint c[4];
  quadCorners(item.world, item.region, c);
  // Exactly unturned: the masks' pieces are then cut along the very edges the picture is drawn to.
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return;
  if (!contains(run.box, boxAround(c, 4))) return;
  const float left = std::min(c[0].x, c[1].x), top = std::min(c[0].y, c[3].y);
  run.picture = {left, top, std::max(c[0].x, c[1].x) - left, std::max(c[0].y, c[3].y) - top};
  run.lone = run.picture.w > 0 && run.picture.h > 0;
}

void SceneDrawer::findMaskedRuns(const RenderList& list) {
  offset_ = {0, 0};
  runs_.clear();
  runMasks_.clear();
  runItems_.clear();
  // Every run asks which masks reach it: each mask is placed on the screen once.
  maskBoxes_.clear();
  for (const platform::RenderMask& mask : list.masks) {
    SDL_FPoint corners[4];
    quadCorners(mask.world, RenderRegion{}, corners);
    // An unturned mask fills its whole box on the screen.
    const bool fills = std::abs(corners[0].y - corners[1].y) < 0.01f && std::abs(corners[0].x - corners[3].x) < 0.01f;
    MaskBox& placed = maskBoxes_.emplace_back();
    placed.box = boxAround(corners, 4);
    placed.fillsBox = fills;
    std::copy(corners, corners + 4, placed.corners);
  }
  // Thousands of masks (a trail of smears) are looked up by place rather than one by one.
  gridEntries_.clear();
  for (std::size_t m = 0; m < list.masks.size(); ++m)
    if (list.masks[m].sprite) gridEntries_.push_back({static_cast<std::uint32_t>(m), maskBoxes_[m].box});
  const auto maskTotal = static_cast<std::uint32_t>(list.masks.size());
  if (maskTotal > kMasksLookedUpByPlace) maskGrid_.file(output_.x, output_.y, gridEntries_, maskTotal);
  maskOrder_.assign(list.masks.size(), kNotInList);
  std::uint32_t orderFirst = 0, orderCount = 0;  // the mask list maskOrder_ holds
  const SDL_Rect screen{0, 0, output_.x, output_.y};
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    const RenderItem& item = list.items[i];
    if (item.maskInteraction == MaskInteraction::None || item.maskCount == 0) continue;
    std::size_t end = i + 1;
    while (end < n && sameMaskRule(list, item, list.items[end])) ++end;
    const std::size_t first = i;
    i = end - 1;

    // The items' boxes, gathered into parts that do not meet: an item joins
    // every part its box meets, and those parts become one.
    partBoxes_.clear();
    parts_.clear();
    for (std::size_t k = first; k < end; ++k) {
      SDL_Rect b;
      if (!itemBox(list.items[k], b)) continue;
      if (list.items[k].clip >= 0) b = intersect(b, clipBox(list, list.items[k].clip));
      b = intersect(b, screen);
      if (b.w <= 0 || b.h <= 0) continue;
      std::size_t part = parts_.size();
      for (std::size_t p = 0; p < parts_.size(); ++p) {
        if (parts_[p].w <= 0 || intersect(parts_[p], b).w <= 0) continue;
        if (part == parts_.size()) {
          part = p;
          SDL_UnionRect(&parts_[p], &b, &parts_[p]);
        } else {
          // b bridges two parts: the later one goes into the earlier.
          SDL_UnionRect(&parts_[part], &parts_[p], &parts_[part]);
          for (PartBox& pb : partBoxes_)
            if (pb.part == p) pb.part = part;
          parts_[p] = SDL_Rect{0, 0, 0, 0};
        }
      }
      if (part == parts_.size()) parts_.push_back(b);
      partBoxes_.push_back({b, k, part});
      // A union may now reach parts it did not before: join them too.
      for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t p = 0; p < parts_.size(); ++p) {
          if (p == part || parts_[p].w <= 0 || intersect(parts_[p], parts_[part]).w <= 0) continue;
          const std::size_t keep = std::min(p, part), gone = std::max(p, part);
          SDL_UnionRect(&parts_[keep], &parts_[gone], &parts_[keep]);
          for (PartBox& pb : partBoxes_)
            if (pb.part == gone) pb.part = keep;
          parts_[gone] = SDL_Rect{0, 0, 0, 0};
          part = keep;
          joined = true;
        }
      }
    }

    for (std::size_t p = 0; p < parts_.size(); ++p) {
      if (parts_[p].w <= 0 || parts_[p].h <= 0) continue;
      MaskedRun r;
      r.first = first;
      r.end = end;
      r.listFirst = item.firstMask;
      r.listCount = item.maskCount;
      r.box = parts_[p];
      r.firstItem = runItems_.size();
      for (const PartBox& pb : partBoxes_)
        if (pb.part == p) runItems_.push_back(pb.item);  // in draw order
      r.itemCount = runItems_.size() - r.firstItem;

      // Only the masks that reach the part's box matter to it, in the run's order.
      r.firstMask = runMasks_.size();
      SDL_Rect onlyMask{0, 0, 0, 0};
      bool maskIsBox = false;
      auto take = [&](std::uint32_t at) {
        runMasks_.push_back(&list.masks[at]);
        onlyMask = maskBoxes_[at].box;
        maskIsBox = maskBoxes_[at].fillsBox;
      };
      if (item.maskCount > kMasksLookedUpByPlace && maskTotal > kMasksLookedUpByPlace &&
          orderList(list, item, orderFirst, orderCount)) {
        found_.clear();
        maskGrid_.meeting(r.box, found_);
        reachedOrder_.clear();
        for (std::uint32_t at : found_)
          if (maskOrder_[at] != kNotInList) reachedOrder_.push_back(maskOrder_[at]);
        std::sort(reachedOrder_.begin(), reachedOrder_.end());
        for (std::uint32_t m : reachedOrder_) take(list.maskRefs[item.firstMask + m]);
      } else {
        for (std::uint32_t m = 0; m < item.maskCount; ++m) {
          const std::uint32_t at = list.maskRefs[item.firstMask + m];
          if (list.masks[at].sprite && meets(maskBoxes_[at].box, r.box)) take(at);
        }
      }
      r.maskCount = runMasks_.size() - r.firstMask;
      bool inside = item.maskInteraction == MaskInteraction::VisibleInsideMask;
      if (r.maskCount == 0) {
        r.cut = inside ? Cut::Hidden : Cut::None;  // inside masks that cover none of it: nothing of it shows
      } else if (!inside) {
        // Outside all of them: the layer is multiplied by what each mask leaves uncovered.
        r.cut = Cut::EachMask;
      } else if (r.maskCount == 1 && maskIsBox) {
        // Inside its one mask: nothing outside the mask's box shows, and inside it the mask's own alpha cuts.
        r.box = intersect(r.box, onlyMask);
        if (r.box.w <= 0 || r.box.h <= 0) continue;
        r.cut = Cut::EachMask;
      } else {
        r.cut = Cut::Coverage;  // inside any of several: their coverage is drawn first
        if (r.itemCount == 1) findLonePicture(list.items[runItems_[r.firstItem]], r);
      }
      runs_.push_back(r);
    }
  }
}

bool SceneDrawer::packSlots(std::size_t from, std::size_t to) {
  // Shelves of the layers, the tallest boxes first: packed in draw order, one
  // tall part would leave its whole shelf half empty, and the layers would be
  // full with half their area unused.
  packOrder_.clear();
  for (std::size_t k = from; k < to; ++k)
    if (runs_[k].cut != Cut::None && runs_[k].cut != Cut::Hidden) packOrder_.push_back(static_cast<std::uint32_t>(k));
  std::stable_sort(packOrder_.begin(), packOrder_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return runs_[a].box.h > runs_[b].box.h; });
  int x = 0, y = 0, shelf = 0;
  shelfTops_.assign(1, 0);
  packed_ = {0, 0};
  for (std::uint32_t k : packOrder_) {
    MaskedRun& r = runs_[k];
    if (x + r.box.w > output_.x) {
      x = 0;
      y += shelf;
      shelf = 0;
      shelfTops_.push_back(y);
    }
    if (y + r.box.h > output_.y) return false;
    r.slot = {x, y, r.box.w, r.box.h};
    x += r.box.w;
    shelf = std::max(shelf, r.box.h);
    packed_.x = std::max(packed_.x, x);
  }
  packed_.y = y + shelf;
  return true;
}

void SceneDrawer::spreadShelves() {
  // The shelves are spread down the whole layer: the renderer shares a target's
  // work out by tiles, and slots packed into its top rows would keep most of it idle.
  const int shelves = static_cast<int>(shelfTops_.size());
  if (shelves > 1) {
    const int spare = layers_.size.y - packed_.y;
    for (std::uint32_t k : packOrder_) {
      MaskedRun& r = runs_[k];
      const auto index = std::lower_bound(shelfTops_.begin(), shelfTops_.end(), r.slot.y) - shelfTops_.begin();
      r.slot.y += static_cast<int>(index) * spare / (shelves - 1);
    }
  }
}

void SceneDrawer::prepareLayers(const RenderList& list, std::size_t from) {
  // As many of the runs from this one on as fit, each given its slot.
  std::size_t to = runs_.size();
  if (!packSlots(from, to)) {
    std::size_t fits = from + 1, fails = to;  // one run always fits: its box is on the screen
    while (fails - fits > 1) {
      const std::size_t mid = fits + (fails - fits) / 2;
      (packSlots(from, mid) ? fits : fails) = mid;
    }
    to = fits;
    packSlots(from, to);
  }
  if (!ensureLayers(packed_)) {
    for (std::size_t k = from; k < runs_.size(); ++k) runs_[k].ready = true;  // drawn uncut
    return;
  }
  stats_.layerSize = layers_.size;
  spreadShelves();
  bool coverage = false;
  for (std::size_t k = from; k < to; ++k) coverage = coverage || runs_[k].cut == Cut::Coverage;
  // Several parts inside the same masks: one coverage for them all, and the
  // lone pictures among them are drawn onto it rather than into the content layer.
  std::size_t coverageParts = 0;
  bool oneSet = true;
  const MaskedRun* set = nullptr;
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (r.cut != Cut::Coverage) continue;
    if (!set) set = &r;
    oneSet = oneSet && r.listFirst == set->listFirst && r.listCount == set->listCount;
    ++coverageParts;
  }
  const bool shared = coverage && coverageParts > 1 && oneSet;
  bool content = false;  // some run goes through the content layer
  for (std::size_t k = from; k < to; ++k) {
    MaskedRun& r = runs_[k];
    r.cutInCoverage = shared && r.cut == Cut::Coverage;
    r.direct = r.cutInCoverage && r.lone;
    content = content || (r.cut != Cut::None && r.cut != Cut::Hidden && !r.direct);
  }

  // A frame whose masked runs are all as they were last frame finds them in the layers already.
  if (from == 0) {
    sign(list, signature_);
    bool same = layersHold_ && to == runs_.size() && signature_ == lastSignature_;
    signature_.swap(lastSignature_);
    layersHold_ = to == runs_.size();
    if (same) {
      for (MaskedRun& r : runs_) r.ready = true;
      ++stats_.reusedLayers;
      return;
    }
  } else {
    layersHold_ = false;  // the layers now hold a later part of the frame
  }

  ++stats_.layerPasses;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  if (coverage && !shared) {
    // The coverage of runs inside several masks, each in its slot.
    setTarget(layers_.coverage);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    maskSignature_.clear();
    signView(maskSignature_);
    if (from != 0 || maskSignature_ != coverageView_) {
      // Another view, or a second pass of this frame over the same slots: what they held is gone.
      coverage_.clear();
      coverageView_ = maskSignature_;
    }
    for (std::size_t k = from; k < to; ++k)
      if (runs_[k].cut == Cut::Coverage) drawCoverage(runs_[k]);
    for (CoverageRecord& c : coverage_) {
      c.live = c.touched;
      c.touched = false;
    }
  }
  for (std::size_t k = from; k < to; ++k) runs_[k].ready = true;
  if (content) drawContent(list, from, to);
  // A shared coverage comes after the content it cuts: the renderer draws the
  // content while the many masks are being sent, where the other way round
  // the content would wait for the masks to be drawn.
  if (shared) drawSharedCoverage(list, from, to);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  setTarget(nullptr);
}

void SceneDrawer::clearTarget() {
  // The whole layer rather than only the slots: the renderer then starts from
  // clear pixels, where a part of it cleared would have it read the rest back first.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
}

void SceneDrawer::drawContent(const RenderList& list, std::size_t from, std::size_t to) {
  // Each run onto clear pixels in its slot, then cut. Step by step over all
  // the slots rather than slot by slot: the renderer joins the like draws of
  // consecutive runs, where a run at a time would be several draws apiece.
  auto toSlot = [](const MaskedRun& r) { return SDL_FPoint{float(r.slot.x - r.box.x), float(r.slot.y - r.box.y)}; };
  auto drawn = [](const MaskedRun& r) { return r.cut != Cut::None && r.cut != Cut::Hidden && !r.direct; };
  setTarget(layers_.content);
  clearTarget();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  bool clipped = false;
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (!drawn(r)) continue;
    for (std::size_t i = r.firstItem; i < r.firstItem + r.itemCount; ++i) {
      const RenderItem& item = list.items[runItems_[i]];
      SDL_Rect cut = item.clip >= 0 ? intersect(r.box, clipBox(list, item.clip)) : r.box;
      if (cut.w <= 0 || cut.h <= 0) continue;
      // An item wholly inside its part stays in its slot unclipped.
      offset_ = {0, 0};  // its box on the screen
      SDL_Rect box;
      const bool inside = item.clip < 0 && itemBox(item, box) && contains(r.box, box);
      offset_ = toSlot(r);
      if (inside) {
        if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
        clipped = false;
      } else {
        cut.x += r.slot.x - r.box.x;
        cut.y += r.slot.y - r.box.y;
        SDL_RenderSetClipRect(renderer_, &cut);
        clipped = true;
      }
      drawItem(item);
    }
  }
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (r.cut != Cut::EachMask) continue;
    offset_ = toSlot(r);
    SDL_RenderSetClipRect(renderer_, &r.slot);
    bool inside = list.items[r.first].maskInteraction == MaskInteraction::VisibleInsideMask;
    drawRunMasks(r, 0, r.maskCount, inside ? keepInside_ : keepOutside_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  offset_ = {0, 0};
  SDL_SetTextureBlendMode(layers_.coverage, keepInside_);
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (r.cut == Cut::Coverage && !r.cutInCoverage) SDL_RenderCopy(renderer_, layers_.coverage, &r.slot, &r.slot);
  }
}

namespace {
// Cuts a convex polygon to one side of the line x = at (axis 0) or y = at (axis 1); the texture
// place is cut with it, so what is left samples as the whole did. Returns the corners left.
int cutPolygon(const SDL_Vertex* in, int count, SDL_Vertex* out, int axis, float at, bool keepAbove) {
  auto along = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
  auto kept = [&](const SDL_Vertex& v) { return keepAbove ? along(v) >= at : along(v) <= at; };
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % count];
    if (kept(a)) out[n++] = a;
    if (kept(a) != kept(b)) {
      const float t = (at - along(a)) / (along(b) - along(a));
      SDL_Vertex c = a;
      c.position = {a.position.x + t * (b.position.x - a.position.x), a.position.y + t * (b.position.y - a.position.y)};
      c.tex_coord = {a.tex_coord.x + t * (b.tex_coord.x - a.tex_coord.x),
                     a.tex_coord.y + t * (b.tex_coord.y - a.tex_coord.y)};
      if (axis == 0)
        c.position.x = at;
      else
        c.position.y = at;
      out[n++] = c;
    }
  }
  return n;
}
}  // namespace

void SceneDrawer::drawSharedCoverage(const RenderList& list, std::size_t from, std::size_t to) {
  setTarget(layers_.coverage);
  coverage_.clear();  // the slots' records no longer say what the layer holds
  clearTarget();
  // Only the parts' slots are ever read back: a mask is drawn only where it
  // meets a part, cut to that part and moved into its slot. The pieces of
  // all the masks go in one draw, where a clip per part would be a draw each;
  // each part's come in its masks' order, as if drawn over the whole screen.
  offset_ = {0, 0};
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (r.cut != Cut::Coverage) continue;
    // A lone picture's coverage is wanted only under the picture itself: elsewhere it would show.
    const SDL_FRect cut =
        r.direct ? r.picture : SDL_FRect{float(r.box.x), float(r.box.y), float(r.box.w), float(r.box.h)};
    for (std::size_t m = r.firstMask; m < r.firstMask + r.maskCount; ++m) {
      MaskBox& placed = maskBoxes_[static_cast<std::size_t>(runMasks_[m] - list.masks.data())];
      if (!placed.quadMade) {  // once a frame, however many parts the mask meets
        placed.picture = textures_.picture(*runMasks_[m]->sprite);
        if (placed.picture) maskQuad(*placed.picture, placed.corners, placed.quad);
        placed.quadMade = true;
      }
      if (placed.picture) queueMaskPiece(*placed.picture, placed.quad, placed, cut, r.box, r.slot);
    }
  }
  flushMasks();
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (!r.direct) continue;
    const RenderItem& item = list.items[runItems_[r.firstItem]];
    const SpritePicture* picture = textures_.picture(*item.sprite);
    if (!picture) continue;
    offset_ = {float(r.slot.x - r.box.x), float(r.slot.y - r.box.y)};
    SDL_SetTextureBlendMode(picture->texture, takeCoverage_);
    drawQuad(*picture, item.world, item.region, toSdlColor(item.color));
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
  }
  offset_ = {0, 0};
  // The other parts' content, drawn into the content layer, is cut here: its
  // colour and alpha times the coverage, laid on the screen from this layer.
  SDL_SetTextureBlendMode(layers_.content, cutByCoverage_);
  for (std::size_t k = from; k < to; ++k) {
    const MaskedRun& r = runs_[k];
    if (r.cutInCoverage && !r.direct) SDL_RenderCopy(renderer_, layers_.content, &r.slot, &r.slot);
  }
  SDL_SetTextureBlendMode(layers_.content, premultiplied_);
}

void SceneDrawer::maskQuad(const SpritePicture& picture, const platform::Mat4& world, SDL_Vertex* out) const {
  SDL_FPoint corners[4];
  quadCorners(world, RenderRegion{}, corners);
  maskQuad(picture, corners, out);
}

void SceneDrawer::maskQuad(const SpritePicture& picture, const SDL_FPoint* corners, SDL_Vertex* out) {
  // Texture rows run top down; the unit square's v runs bottom up.
  const SDL_FRect& part = picture.uv;
  const SDL_FPoint tex[4] = {
      {part.x, part.y + part.h}, {part.x + part.w, part.y + part.h}, {part.x + part.w, part.y}, {part.x, part.y}};
  for (int i = 0; i < 4; ++i) out[i] = SDL_Vertex{corners[i], {255, 255, 255, 255}, tex[i]};
}

void SceneDrawer::queueMask(const SpritePicture& picture, const platform::Mat4& world, SDL_BlendMode mode) {
  SDL_Vertex quad[4];
  maskQuad(picture, world, quad);
  queueMaskPolygon(picture.texture, mode, quad, 4);
  ++stats_.masksDrawn;
}

void SceneDrawer::queueMaskPiece(const SpritePicture& picture, const SDL_Vertex* quad, const MaskBox& placed,
                                 const SDL_FRect& cut, const SDL_Rect& box, const SDL_Rect& slot) {
  const float dx = float(slot.x - box.x), dy = float(slot.y - box.y);
  SDL_Vertex piece[4];
  int count = 0;
  if (placed.box.x >= cut.x && placed.box.y >= cut.y && placed.box.x + placed.box.w <= cut.x + cut.w &&
      placed.box.y + placed.box.h <= cut.y + cut.h) {
    std::copy(quad, quad + 4, piece);
    count = 4;
  } else if (placed.fillsBox) {
    // An unturned mask: its box cut to the part's, the texture place cut alike.
    const float left = std::max(std::min(quad[0].position.x, quad[1].position.x), cut.x);
    const float right = std::min(std::max(quad[0].position.x, quad[1].position.x), cut.x + cut.w);
    const float top = std::max(std::min(quad[0].position.y, quad[3].position.y), cut.y);
    const float bottom = std::min(std::max(quad[0].position.y, quad[3].position.y), cut.y + cut.h);
    if (right <= left || bottom <= top) return;
    auto u = [&](float x) {
      return quad[0].tex_coord.x + (x - quad[0].position.x) / (quad[1].position.x - quad[0].position.x) *
                                       (quad[1].tex_coord.x - quad[0].tex_coord.x);
    };
    auto v = [&](float y) {
      return quad[0].tex_coord.y + (y - quad[0].position.y) / (quad[3].position.y - quad[0].position.y) *
                                       (quad[3].tex_coord.y - quad[0].tex_coord.y);
    };
    const SDL_Color white{255, 255, 255, 255};
    piece[0] = {{left, top}, white, {u(left), v(top)}};
    piece[1] = {{right, top}, white, {u(right), v(top)}};
    piece[2] = {{right, bottom}, white, {u(right), v(bottom)}};
    piece[3] = {{left, bottom}, white, {u(left), v(bottom)}};
    count = 4;
  } else {
    // A turned mask: each of its two triangles cut to the part's box, as each samples by itself.
    const float left = cut.x, right = cut.x + cut.w;
    const float top = cut.y, bottom = cut.y + cut.h;
    for (int second = 0; second < 2; ++second) {
      SDL_Vertex a[8] = {quad[0], quad[1 + second], quad[2 + second]}, b[8];
      int n = cutPolygon(a, 3, b, 0, left, true);
      n = cutPolygon(b, n, a, 0, right, false);
      n = cutPolygon(a, n, b, 1, top, true);
      n = cutPolygon(b, n, a, 1, bottom, false);
      for (int i = 0; i < n; ++i) {
        a[i].position.x += dx;
        a[i].position.y += dy;
      }
      queueMaskPolygon(picture.texture, SDL_BLENDMODE_BLEND, a, n);
    }
    ++stats_.masksDrawn;
    return;
  }
  for (int i = 0; i < count; ++i) {
    piece[i].position.x += dx;
    piece[i].position.y += dy;
  }
  ++stats_.masksDrawn;
  queueMaskPolygon(picture.texture, SDL_BLENDMODE_BLEND, piece, count);
}

void SceneDrawer::queueMaskPolygon(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* corners, int count) {
  if (count < 3) return;
  if (texture != maskTexture_ || mode != maskMode_) flushMasks();
  maskTexture_ = texture;
  maskMode_ = mode;
  const int base = static_cast<int>(maskVertices_.size());
  maskVertices_.insert(maskVertices_.end(), corners, corners + count);
  double area = 0;
  for (int i = 1; i + 1 < count; ++i) {
    for (int k : {0, i, i + 1}) maskIndices_.push_back(base + k);
    const SDL_FPoint &a = corners[0].position, &b = corners[i].position, &c = corners[i + 1].position;
    area += 0.5 * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  stats_.pixels += area;
}

void SceneDrawer::flushMasks() {
  if (maskTexture_ && !maskIndices_.empty()) {
    SDL_SetTextureBlendMode(maskTexture_, maskMode_);
    SDL_RenderGeometry(renderer_, maskTexture_, maskVertices_.data(), static_cast<int>(maskVertices_.size()),
                       maskIndices_.data(), static_cast<int>(maskIndices_.size()));
    SDL_SetTextureBlendMode(maskTexture_, SDL_BLENDMODE_BLEND);
  }
  maskVertices_.clear();
  maskIndices_.clear();
  maskTexture_ = nullptr;
}

void SceneDrawer::drawRunMasks(const MaskedRun& run, std::size_t first, std::size_t end, SDL_BlendMode mode) {
  // Masks sharing a texture (most share an atlas page) go in one draw.
  for (std::size_t m = run.firstMask + first; m < run.firstMask + end; ++m) {
    const platform::RenderMask& mask = *runMasks_[m];
    if (const SpritePicture* picture = textures_.picture(*mask.sprite)) queueMask(*picture, mask.world, mode);
  }
  flushMasks();
}

void SceneDrawer::drawCoverage(const MaskedRun& run) {
  maskSignature_.clear();
  for (std::size_t m = run.firstMask; m < run.firstMask + run.maskCount; ++m) signMask(*runMasks_[m], maskSignature_);
  auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  CoverageRecord* held = nullptr;
  for (CoverageRecord& c : coverage_)
    if (c.live && !c.touched && sameRect(c.slot, run.slot) && sameRect(c.box, run.box)) {
      held = &c;
      break;
    }
  // Masks are added in hierarchy order, so a trail's new smears come last.
  std::size_t kept = 0;
  if (held && held->masks.size() <= maskSignature_.size() &&
      std::equal(held->masks.begin(), held->masks.end(), maskSignature_.begin()))
    kept = held->masks.size() / kMaskWords;
  if (!held) {
    for (CoverageRecord& c : coverage_)
      if (!c.live && !c.touched) {
        held = &c;
        break;
      }
    if (!held) held = &coverage_.emplace_back();
  }
  SDL_RenderSetClipRect(renderer_, &run.slot);
  if (kept == 0) SDL_RenderFillRect(renderer_, &run.slot);
  offset_ = {float(run.slot.x - run.box.x), float(run.slot.y - run.box.y)};
  drawRunMasks(run, kept, run.maskCount, SDL_BLENDMODE_BLEND);
  held->slot = run.slot;
  held->box = run.box;
  held->masks = maskSignature_;
  held->touched = true;
}

void SceneDrawer::composeRun(const RenderList& list, const MaskedRun& run) {
  if (run.cut == Cut::Hidden) return;
  if (layersFailed_ || run.cut == Cut::None) {
    // Uncut: outside masks that reach none of it, or (without render targets) rather than vanishing.
    for (std::size_t k = run.firstItem; k < run.firstItem + run.itemCount; ++k) {
      useClip(list, list.items[runItems_[k]].clip);
      drawItem(list.items[runItems_[k]]);
    }
    return;
  }
  useClip(list, -1);
  if (run.cutInCoverage) {
    // A lone picture's own colour, or content already multiplied by its alpha.
    SDL_SetTextureBlendMode(layers_.coverage, run.direct ? SDL_BLENDMODE_BLEND : premultiplied_);
    SDL_RenderCopy(renderer_, layers_.coverage, &run.slot, &run.box);
    return;
  }
  SDL_RenderCopy(renderer_, layers_.content, &run.slot, &run.box);
}

}  // namespace app
