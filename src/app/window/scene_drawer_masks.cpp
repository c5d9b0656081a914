// SceneDrawer: the masked runs and the layers they are cut in (see scene_drawer.h).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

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
  for (std::uint32_t i = 0; i < a.maskCount; ++i)
    if (list.maskRefs[a.firstMask + i] != list.maskRefs[b.firstMask + i]) return false;
  return true;
}

bool SceneDrawer::ensureLayers() {
  if (layersFailed_) return false;
  if (layers_.content && layers_.size.x == output_.x && layers_.size.y == output_.y) return true;
  if (layers_.content) SDL_DestroyTexture(layers_.content);
  if (layers_.coverage) SDL_DestroyTexture(layers_.coverage);
  layers_ = {};
  auto target = [&] {
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output_.x, output_.y);
  };
  layers_.content = target();
  layers_.coverage = target();
  layers_.size = output_;
  if (!layers_.content || !layers_.coverage) {
    engine_.log().error("sprite masks are not drawn: the renderer has no render targets (" + sdlError() + ")");
    layersFailed_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(layers_.content, premultiplied_);
  layersHold_ = false;
  coverage_.clear();
  return true;
}

void SceneDrawer::forgetLayers() {
  layersHold_ = false;
  coverage_.clear();
}

namespace {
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
    for (std::size_t i = r.first; i < r.end; ++i) {
      const RenderItem& item = list.items[i];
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

void SceneDrawer::findMaskedRuns(const RenderList& list) {
  runs_.clear();
  runMasks_.clear();
  const SDL_Rect screen{0, 0, output_.x, output_.y};
  const std::size_t n = list.items.size();
  for (std::size_t i = 0; i < n; ++i) {
    const RenderItem& item = list.items[i];
    if (item.maskInteraction == MaskInteraction::None || item.maskCount == 0) continue;
    MaskedRun r;
    r.first = i;
    r.end = i + 1;
    while (r.end < n && sameMaskRule(list, item, list.items[r.end])) ++r.end;
    i = r.end - 1;
    for (std::size_t k = r.first; k < r.end; ++k) {
      SDL_Rect b;
      if (!itemBox(list.items[k], b)) continue;
      if (list.items[k].clip >= 0) b = intersect(b, clipBox(list, list.items[k].clip));
      SDL_UnionRect(&r.box, &b, &r.box);
    }
    r.box = intersect(r.box, screen);
    if (r.box.w <= 0 || r.box.h <= 0) continue;

    // Only the masks that reach the run's box matter to it.
    r.firstMask = runMasks_.size();
    SDL_Rect onlyMask{0, 0, 0, 0};
    bool maskIsBox = false;
    for (std::uint32_t m = 0; m < item.maskCount; ++m) {
      const platform::RenderMask& mask = list.maskOf(item, m);
      if (!mask.sprite) continue;
      SDL_FPoint corners[4];
      quadCorners(mask.world, RenderRegion{}, corners);
      SDL_Rect box = boxAround(corners, 4);
      if (intersect(box, r.box).w <= 0) continue;
      runMasks_.push_back(&mask);
      onlyMask = box;
      // An unturned mask fills its whole box on the screen.
      maskIsBox = std::abs(corners[0].y - corners[1].y) < 0.01f && std::abs(corners[0].x - corners[3].x) < 0.01f;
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
    }
    runs_.push_back(r);
  }
}

void SceneDrawer::prepareLayers(const RenderList& list, std::size_t from) {
  if (!ensureLayers()) {
    for (std::size_t k = from; k < runs_.size(); ++k) runs_[k].ready = true;  // drawn uncut
    return;
  }
  // Packs the runs, from this one on, into shelves of the layer targets until they are full.
  std::size_t to = from;
  int x = 0, y = 0, shelf = 0;
  bool coverage = false;
  for (; to < runs_.size(); ++to) {
    MaskedRun& r = runs_[to];
    if (r.cut == Cut::None || r.cut == Cut::Hidden) continue;
    if (x + r.box.w > layers_.size.x) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + r.box.h > layers_.size.y) break;
    r.slot = {x, y, r.box.w, r.box.h};
    x += r.box.w;
    shelf = std::max(shelf, r.box.h);
    coverage = coverage || r.cut == Cut::Coverage;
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
  auto drawMasks = [&](const MaskedRun& r, SDL_BlendMode mode) { drawRunMasks(r, 0, r.maskCount, mode); };
  auto toSlot = [](const MaskedRun& r) { return SDL_FPoint{float(r.slot.x - r.box.x), float(r.slot.y - r.box.y)}; };

  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  if (coverage) {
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

  // Each run onto clear pixels in its slot, then cut.
  setTarget(layers_.content);
  for (std::size_t k = from; k < to; ++k) {
    MaskedRun& r = runs_[k];
    r.ready = true;
    if (r.cut == Cut::None || r.cut == Cut::Hidden) continue;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(renderer_, &r.slot);
    SDL_RenderFillRect(renderer_, &r.slot);
    offset_ = toSlot(r);
    for (std::size_t i = r.first; i < r.end; ++i) {
      const RenderItem& item = list.items[i];
      SDL_Rect cut = item.clip >= 0 ? intersect(r.box, clipBox(list, item.clip)) : r.box;
      if (cut.w <= 0 || cut.h <= 0) continue;
      cut.x += r.slot.x - r.box.x;
      cut.y += r.slot.y - r.box.y;
      SDL_RenderSetClipRect(renderer_, &cut);
      drawItem(item);
    }
    SDL_RenderSetClipRect(renderer_, &r.slot);
    bool inside = list.items[r.first].maskInteraction == MaskInteraction::VisibleInsideMask;
    if (r.cut == Cut::EachMask) {
      drawMasks(r, inside ? keepInside_ : keepOutside_);
    } else {
      offset_ = {0, 0};
      SDL_SetTextureBlendMode(layers_.coverage, keepInside_);
      SDL_RenderCopy(renderer_, layers_.coverage, &r.slot, &r.slot);
    }
  }
  offset_ = {0, 0};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  setTarget(nullptr);
}

void SceneDrawer::drawRunMasks(const MaskedRun& run, std::size_t first, std::size_t end, SDL_BlendMode mode) {
  for (std::size_t m = run.firstMask + first; m < run.firstMask + end; ++m) {
    const platform::RenderMask& mask = *runMasks_[m];
    const SpritePicture* picture = textures_.picture(*mask.sprite);
    if (!picture) continue;
    SDL_SetTextureBlendMode(picture->texture, mode);
    drawQuad(*picture, mask.world, RenderRegion{}, {255, 255, 255, 255});
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    ++stats_.masksDrawn;
  }
}

void SceneDrawer::drawCoverage(const MaskedRun& run) {
  maskSignature_.clear();
  for (std::size_t m = run.firstMask; m < run.firstMask + run.maskCount; ++m) signMask(*runMasks_[m], maskSignature_);
  auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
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
    for (std::size_t i = run.first; i < run.end; ++i) {
      useClip(list, list.items[i].clip);
      drawItem(list.items[i]);
    }
    return;
  }
  useClip(list, -1);
  SDL_RenderCopy(renderer_, layers_.content, &run.slot, &run.box);
}

}  // namespace app
