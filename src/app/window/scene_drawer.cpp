/*
 * Draws a frame of the engine's scene through the SDL renderer. draw() builds the render list,
 * brings in the pictures it lacks, prepares masked layers and plans the items, then clears the
 * target and walks the list in order. Plain items become textured quads whose corners go from
 * world to pixels through mapping_ and offset_; masked runs are composed from their layers. The
 * clip last set is remembered, so whatever changes the target must forget it too. drawOnto() takes
 * the same path into a texture, without the ad overlay and the end-of-frame calls.
 */
#include "app/window/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "app/window/ad_overlay_drawer.h"
#include "app/window/render_targets.h"
#include "app/window/screen_rects.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"

namespace app {

using platform::RenderItem;
using platform::RenderKind;
using platform::RenderList;
using platform::RenderRegion;

namespace {
constexpr int kDotSize = 64;
const SDL_FRect kWhole{0, 0, 1, 1};

// Clamped before the cast, since a value such as 1.2 would come to 306 and wrap round in a byte;
// 0.5 gives 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

// A sprite used by several items or masks is listed once for each use; out loses what it held
// before.
void spritesOf(const RenderList& list, std::vector<const platform::Sprite*>& out) {
  out.clear();
  for (const RenderItem& item : list.items)
    if (item.sprite) out.push_back(item.sprite);
  for (const platform::RenderMask& mask : list.masks)
    if (mask.sprite) out.push_back(mask.sprite);
}

SDL_Color toSdlColor(const platform::Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, platform::Engine& engine)
    : renderer_(renderer),
      engine_(engine),
      textures_(renderer, engine),
      text_(renderer, engine.log()),
      ad_(std::make_unique<AdOverlayDrawer>()) {
  // Multiplies what is drawn by the coverage's alpha, or by what it leaves uncovered.
  keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The source adds nothing of its own: where the coverage's alpha is 0.25, the target keeps 0.75
  // of its colour and alpha alike.
  keepOutside_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A layer holds colour already multiplied by its alpha (it was drawn onto clear pixels).
  premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A picture drawn onto a coverage: its own colour, and its alpha times the coverage.
  takeCoverage_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
  // Content already multiplied by its alpha, laid on a coverage: all of it times the coverage.
  cutByCoverage_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
  // Keeps the white the target was cleared to and takes the picture's alpha.
  silhouetteMode_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
}

SceneDrawer::~SceneDrawer() {
  // Freeing goes through renderer_, so the renderer has to outlive this object. The dot was never
  // drawn into, so it needs no detaching by destroyTarget().
  freeSilhouettes();
  if (dot_.texture) SDL_DestroyTexture(dot_.texture);
  freeLayers();
}

void SceneDrawer::drawOnto(SDL_Texture* target) {
  SDL_Texture* screen = screen_;
  // For the length of the call screen_ stands for the target, so setTarget(nullptr) inside draw()
  // comes back to this texture rather than to the window; elsewhere_ makes draw() measure the
  // texture instead of the window.
  screen_ = target;
  elsewhere_ = true;
  draw();
  elsewhere_ = false;
  screen_ = screen;
}

void SceneDrawer::draw() {
  stats_ = {};
  if (elsewhere_)
    SDL_QueryTexture(screen_, nullptr, nullptr, &output_.x, &output_.y);
  else
    SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y);
  mapping_ = ScreenMapping::forScene(engine_, output_.x, output_.y);
  if (!elsewhere_) {
    textures_.setPixelsPerUnit(mapping_.pixelsPerUnit);
    // Silhouettes are copies at the pictures' pixel size, so they go when the density changes. A
    // draw into a texture of another size must not come here, or it would throw them away for a
    // passing density.
    if (silhouettesPixelsPerUnit_ != mapping_.pixelsPerUnit) {
      freeSilhouettes();
      silhouettesPixelsPerUnit_ = mapping_.pixelsPerUnit;
    }
  }

  const RenderList* list = nullptr;
  if (auto* system = engine_.system<platform::RenderSystem>()) {
    list = &system->build();
    // A scene's new pictures are rasterised together, on several threads.
    // The pictures this frame wants are marked first, so making room for new
    // ones never drops a page they are on. On a new scene's first frame, what
    // it does not want is the old scene's and goes before the new art takes memory.
    missing_.clear();
    for (const RenderItem& item : list->items)
      if (item.sprite && !textures_.touch(*item.sprite)) missing_.push_back(item.sprite);
    for (const platform::RenderMask& mask : list->masks)
      if (mask.sprite && !textures_.touch(*mask.sprite)) missing_.push_back(mask.sprite);
    if (engine_.scenesLoaded() != sceneDrawn_) dropOldSceneExtras(*list);
    sceneDrawn_ = engine_.scenesLoaded();
    if (!missing_.empty()) {
      // Marked apart from sceneDrawn_: the old pictures go at the scene's first frame that misses
      // some, which may come later than its first frame. A scene with all its pictures at hand
      // drops nothing here.
      if (engine_.scenesLoaded() != scenePicturesDropped_) textures_.dropUnwanted(missing_);
      scenePicturesDropped_ = engine_.scenesLoaded();
      textures_.prepare(missing_);
    }
    // The masked runs go into the layers before the screen is touched, so the
    // screen is drawn in one go (a switch of target in between would cost a flush).
    findMaskedRuns(*list);
    if (!runs_.empty()) prepareLayers(*list, 0);
    // Planned after prepare(), so the coverage of new pictures can be asked for. Text gives its
    // corners through the same textLine() that draws it, so plan and drawing agree on where it
    // lies.
    plan_.make(
        *list, mapping_, output_,
        [this](const platform::Sprite& sprite) {
          const SpritePicture* picture = textures_.picture(sprite);
          return picture ? &picture->coverage : nullptr;
        },
        [this](const RenderItem& item, SDL_FPoint* corners) { return textLine(item, corners) != nullptr; });
    stats_.blendedPixels = plan_.cost().blended;
    stats_.opaquePixels = plan_.cost().opaque;
  }

  platform::Color background{0, 0, 0, 1};
  if (platform::Camera* camera = platform::Camera::main(engine_)) background = camera->background;
  SDL_Color bg = toSdlColor(background);
  // Preparing layers may have left another target and clip in force, so both are set anew before
  // the clear. The clear is opaque whatever the camera background's alpha.
  SDL_SetRenderTarget(renderer_, screen_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = -1;
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);

  if (list) {
    const std::size_t n = list->items.size();
    std::size_t run = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Runs are met in the order of their first item, so one index is enough to follow them;
      // several runs with the same first item are parts composed one after another.
      if (run < runs_.size() && runs_[run].first == i) {
        // Every part of the run, in its place in the draw order.
        for (; run < runs_.size() && runs_[run].first == i; ++run) {
          if (!runs_[run].ready) prepareLayers(*list, run);  // the layers were full
          composeRun(*list, runs_[run]);
        }
        // The loop's own step then lands on the run's end: for a run of items 4 to 6, end is 7 and
        // i becomes 6.
        i = runs_[run - 1].end - 1;
        continue;
      }
      const ItemPlan& plan = plan_.items()[i];
      if (plan.skipped) {
        ++stats_.skipped;
        continue;
      }
      useClip(*list, list->items[i].clip);
      drawPlanned(list->items[i], plan);
    }
    stats_.items = static_cast<int>(n);
    stats_.layers = static_cast<int>(runs_.size());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = -1;
  // Drawing into a texture stops here: the overlay goes on the screen alone, and the text and
  // texture stores are told of a frame's end by the screen's draw.
  if (elsewhere_) return;
  ad_->draw(engine_, renderer_, textures_, text_, output_);
  text_.endFrame();
  textures_.endFrame();
}

void SceneDrawer::drawCorners(SDL_Texture* texture, const SDL_FRect& part, const SDL_FPoint* corners,
                              const RenderRegion& uv, SDL_Color color) {
  // Texture rows run top down; the unit square's v runs bottom up.
  auto at = [&](float u, float v) { return SDL_FPoint{part.x + u * part.w, part.y + (1 - v) * part.h}; };
  // With part = {0.5, 0, 0.25, 0.25}, the square's (0, 0) becomes (0.5, 0.25) and its (1, 1)
  // becomes (0.75, 0), so a picture on an atlas page is read from its own place.
  const SDL_FPoint tex[4] = {at(uv.u0, uv.v0), at(uv.u1, uv.v0), at(uv.u1, uv.v1), at(uv.u0, uv.v1)};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], color, tex[i]};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kQuad, 6);
  // Half the cross product of the diagonals is the quad's area, turned or not: 10 x 4 pixels give
  // 80 / 2 = 40. The sign depends on the winding, hence the abs; what a clip cuts off is counted
  // too.
  stats_.pixels += 0.5 * std::abs((corners[2].x - corners[0].x) * (corners[3].y - corners[1].y) -
                                  (corners[3].x - corners[1].x) * (corners[2].y - corners[0].y));
}

// offset_ moves the drawing within the target without touching the mapping; clipBox() uses the
// mapping alone, so its boxes do not move with it.
SDL_FPoint SceneDrawer::onTarget(platform::Vec3 world) const {
  SDL_FPoint p = mapping_.toScreen(world);
  return {p.x + offset_.x, p.y + offset_.y};
}

// The corners go round from the bottom left: bottom right, top right, top left. drawCorners() and
// drawShine() lay out their texture corners in the same order, and a different one would twist the
// picture.
void SceneDrawer::quadCorners(const platform::Mat4& world, const RenderRegion& r, SDL_FPoint* out) const {
  out[0] = onTarget(world.point({r.u0, r.v0, 0}));
  out[1] = onTarget(world.point({r.u1, r.v0, 0}));
  out[2] = onTarget(world.point({r.u1, r.v1, 0}));
  out[3] = onTarget(world.point({r.u0, r.v1, 0}));
}

// The region cuts the shape and the texture alike, so a smaller one shows less of the picture at
// the same scale instead of squeezing it.
void SceneDrawer::drawQuad(const SpritePicture& picture, const platform::Mat4& world, const RenderRegion& region,
                           SDL_Color color) {
  SDL_FPoint corners[4];
  quadCorners(world, region, corners);
  drawCorners(picture.texture, picture.uv, corners, region, color);
}

// Draws without a plan: the item's whole region, in the blend mode the texture has at the time.
void SceneDrawer::drawItem(const RenderItem& item) {
  switch (item.kind) {
    case RenderKind::Sprite:
    case RenderKind::Image: {
      if (!item.sprite) return;
      const SpritePicture* picture = textures_.picture(*item.sprite);
      if (!picture) return;
      drawQuad(*picture, item.world, item.region, toSdlColor(item.color));
      if (item.shine >= 0) drawShine(item, *picture);
      return;
    }
    case RenderKind::Particle: {
      // A particle without a sprite is drawn as the soft dot, tinted by its colour.
      const SpritePicture* picture = item.sprite ? textures_.picture(*item.sprite) : dotTexture();
      if (picture) drawQuad(*picture, item.world, item.region, toSdlColor(item.color));
      return;
    }
    case RenderKind::Text: drawText(item); return;
  }
}

void SceneDrawer::drawPlanned(const RenderItem& item, const ItemPlan& plan) {
  if (item.kind == RenderKind::Text || !item.sprite) {
    drawItem(item);
    return;
  }
  const SpritePicture* picture = textures_.picture(*item.sprite);
  if (!picture) return;
  // The blend mode belongs to the texture, which may be a page shared with other pictures, so it
  // is put back right after the quad. Left at NONE, the next picture with holes from that page
  // would overwrite what lies under it.
  if (plan.opaque) SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
  drawQuad(*picture, item.world, plan.region, toSdlColor(item.color));
  if (plan.opaque) SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
  if (item.shine >= 0) drawShine(item, *picture);
}

// Lays out an item's text and fills corners for drawing, boxing and planning alike. On nullptr
// there is nothing to draw and corners are left unset.
const TextRenderer::Line* SceneDrawer::textLine(const RenderItem& item, SDL_FPoint* corners) {
  if (!item.text || item.text->empty() || item.textSize <= 0) return nullptr;
  platform::Vec3 up = item.world.vector({0, 1, 0});
  float lineHeight = item.textSize * std::hypot(up.x, up.y) * mapping_.pixelsPerUnit;
  int alignment = item.textAlignment == platform::TextAlignment::Left    ? -1
                  : item.textAlignment == platform::TextAlignment::Right ? 1
                                                                         : 0;
  const TextRenderer::Line* line = text_.render(*item.text, static_cast<int>(std::lround(lineHeight)), alignment);
  if (!line) return nullptr;
  // The block in the label's own units: lines textSize high, centred on the origin's height.
  float unitsPerPixel = item.textSize / static_cast<float>(std::max(1, static_cast<int>(std::lround(lineHeight))));
  // Sizes go back to units by the rounded height the text was rendered at, so rounding does not
  // change the label's size: with textSize 0.5 and 108-pixel lines, a block of 216 x 108 pixels is
  // 1 x 0.5 units.
  float w = line->size.x * unitsPerPixel, h = line->size.y * unitsPerPixel;
  float x0 = alignment < 0 ? 0 : alignment > 0 ? -w : -w / 2;
  corners[0] = onTarget(item.world.point({x0, -h / 2, 0}));
  corners[1] = onTarget(item.world.point({x0 + w, -h / 2, 0}));
  corners[2] = onTarget(item.world.point({x0 + w, h / 2, 0}));
  corners[3] = onTarget(item.world.point({x0, h / 2, 0}));
  return line;
}

void SceneDrawer::drawText(const RenderItem& item) {
  SDL_FPoint corners[4];
  if (const TextRenderer::Line* line = textLine(item, corners))
    drawCorners(line->texture, kWhole, corners, RenderRegion{}, toSdlColor(item.color));
}

// Draws the glint as two quads over the picture's white silhouette, so it shows only where the
// picture does and takes its colour from the vertices.
void SceneDrawer::drawShine(const RenderItem& item, const SpritePicture& picture) {
  SDL_Texture* white = silhouette(*item.sprite, picture);
  if (!white) return;
  const RenderRegion& r = item.region;
  // The least width keeps half above zero, as alphaAt() divides by it.
  float half = std::max(item.shineWidth, 0.01f) / 2;
  // The glint's left half fades in, its right half out; both cut to the drawn part of the picture.
  float edges[3] = {item.shine - half, item.shine, item.shine + half};
  SDL_Color peak = toSdlColor(item.shineColor);
  peak.a = channel(item.shineColor.a * item.color.a);
  for (int side = 0; side < 2; ++side) {
    // The cut moves the quad's edge but not the fade: with shine 0.5, width 0.2 and a region from
    // 0.45, the left half starts at 0.45 with half the peak's alpha, not at zero.
    float a = std::max(edges[side], r.u0), b = std::min(edges[side + 1], r.u1);
    if (b <= a) continue;
    auto alphaAt = [&](float u) {
      float t = side == 0 ? (u - edges[0]) / half : (edges[2] - u) / half;
      SDL_Color c = peak;
      c.a = channel(t * (peak.a / 255.0f));
      return c;
    };
    RenderRegion band{a, r.v0, b, r.v1};
    SDL_FPoint corners[4];
    quadCorners(item.world, band, corners);
    // The silhouette fills a texture of its own, so the unit square maps straight onto it with v
    // flipped, with no atlas place to work out.
    const SDL_FPoint tex[4] = {{a, 1 - r.v0}, {b, 1 - r.v0}, {b, 1 - r.v1}, {a, 1 - r.v1}};
    SDL_Color ca = alphaAt(a), cb = alphaAt(b);
    SDL_Vertex v[4] = {
        {corners[0], ca, tex[0]}, {corners[1], cb, tex[1]}, {corners[2], cb, tex[2]}, {corners[3], ca, tex[3]}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, white, v, 4, kQuad, 6);
  }
}

// False means text with nothing to draw, and box is then left as it was. The box is in the
// target's pixels, offset_ included.
bool SceneDrawer::itemBox(const RenderItem& item, SDL_Rect& box) {
  SDL_FPoint corners[4];
  if (item.kind == RenderKind::Text) {
    if (!textLine(item, corners)) return false;
  } else {
    quadCorners(item.world, item.region, corners);
  }
  box = boxAround(corners, 4);
  return true;
}

void SceneDrawer::setTarget(SDL_Texture* target) {
  SDL_SetRenderTarget(renderer_, target ? target : screen_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The clip was just cleared, so the remembered index must go as well: otherwise useClip() would
  // take the same index for already set and draw unclipped.
  currentClip_ = -1;
}

// clip must be a real index here; useClip() deals with the negative ones that mean no clip.
SDL_Rect SceneDrawer::clipBox(const RenderList& list, int clip) const {
  const platform::ClipRect& c = list.clips[static_cast<std::size_t>(clip)];
  SDL_FPoint corners[4] = {mapping_.toScreen({c.min.x, c.min.y, 0}), mapping_.toScreen({c.max.x, c.min.y, 0}),
                           mapping_.toScreen({c.max.x, c.max.y, 0}), mapping_.toScreen({c.min.x, c.max.y, 0})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const SDL_FPoint& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // The edges are rounded, not the size, so clips that share an edge meet without a gap: from 10.4
  // to 20.6 gives left 10 and width 21 - 10 = 11, where rounding the width of 10.2 would end it at
  // 20.
  int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  return {left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
}

void SceneDrawer::useClip(const RenderList& list, int clip) {
  if (clip == currentClip_) return;
  currentClip_ = clip;
  if (clip < 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect rect = clipBox(list, clip);
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneDrawer::forgetTextures() {
  textures_.dropAll();
  text_.dropAll();
  freeSilhouettes();
  if (dot_.texture) SDL_DestroyTexture(dot_.texture);
  // dotTexture() goes by this pointer, so it must be cleared for the dot to be made again rather
  // than drawn from a destroyed texture.
  dot_ = {};
  freeLayers();
}

void SceneDrawer::freeSilhouettes() {
  // The map may hold null for a silhouette that could not be made; destroyTarget() passes over
  // those.
  for (auto& [sprite, texture] : silhouettes_) destroyTarget(renderer_, texture);
  silhouettes_.clear();
}

void SceneDrawer::dropOldSceneExtras(const RenderList& list) {
  // The glints' white copies are the old scene's buttons'; the layers are two
  // screens' worth, made again as soon as a masked sprite shows.
  freeSilhouettes();
  // With masks in the new list the layers stay, as this very frame is about to draw into them.
  if (list.masks.empty()) freeLayers();
}

// Unlike dropOldSceneExtras(), frees the layers whether or not masks are in use.
void SceneDrawer::dropSceneExtras() {
  freeSilhouettes();
  freeLayers();
}

const SpritePicture* SceneDrawer::dotTexture() {
  if (dot_.texture) return &dot_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // A white disc that fades out towards its rim.
  auto* pixels = static_cast<std::uint32_t*>(s->pixels);
  const float c = (kDotSize - 1) / 2.0f;
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      float d = std::hypot(x - c, y - c) / (kDotSize / 2.0f);
      // Solid up to 0.6 of the radius, then fading: at 0.8 the alpha is 0.5, and from the rim
      // outwards it is 0. Clear pixels stay white, so smoothing does not darken the edge.
      float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
      pixels[y * (s->pitch / 4) + x] = (std::uint32_t(channel(a)) << 24) | 0xffffffu;
    }
  dot_.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!dot_.texture) return nullptr;
  SDL_SetTextureBlendMode(dot_.texture, SDL_BLENDMODE_BLEND);
  dot_.rect = {0, 0, kDotSize, kDotSize};
  return &dot_;
}

// Makes a sprite's white copy at its first glint and keeps it by the sprite's address. It is
// called in the middle of drawing, so the target and clip in force are put back before it returns,
// which also keeps currentClip_ true.
SDL_Texture* SceneDrawer::silhouette(const platform::Sprite& sprite, const SpritePicture& picture) {
  auto it = silhouettes_.find(&sprite);
  if (it != silhouettes_.end()) return it->second;
  const int w = picture.rect.w, h = picture.rect.h;
  SDL_Texture* white = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Kept even when null, so a texture that could not be made is not tried again at each glint
  // until the silhouettes are freed.
  silhouettes_[&sprite] = white;
  if (!white) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect previousClip;
  SDL_RenderGetClipRect(renderer_, &previousClip);
  bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_SetRenderTarget(renderer_, white);
  // White with no alpha: silhouetteMode_ leaves this colour alone and replaces the alpha, so a red
  // pixel of alpha 0.5 becomes white of alpha 0.5.
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(picture.texture, silhouetteMode_);
  SDL_RenderCopy(renderer_, picture.texture, &picture.rect, nullptr);
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &previousClip : nullptr);
  SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
  return white;
}

}  // namespace app
