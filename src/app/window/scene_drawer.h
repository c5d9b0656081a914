#pragma once
// Draws the engine's render list onto the renderer's output, back to front:
// sprites, part-filled images, particles and text through the main camera,
// cut by scroll-view clips and sprite masks, then the ad interstitial on top.
// Each frame is planned first (DrawPlan): pictures are cut to what shows of
// them, opaque ones drawn without blending, and what they cover whole is
// left out, so the screen blends as few pixels as its picture allows.
//
// Masks: a run of items with the same mask rule is drawn into a slot of a
// layer (a render target as big as the screen) and cut there: multiplied by
// each mask's alpha (visible inside one mask) or by what each leaves
// uncovered (visible outside), or, inside several masks, by their combined
// coverage drawn first into the same slot of a second layer. The slot is then
// laid onto the screen in the run's place in the draw order. The runs of a
// frame are packed side by side into the layers and prepared together before
// the screen is drawn, because every switch of render target costs a flush;
// when they look exactly as last frame, the layers are used as they are.
// A coverage whose masks are last frame's with more after them (a trail that
// grows by a smear a frame) keeps its pixels and takes only the new masks,
// so a picture under thousands of masks costs a few quads a frame.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/window/box_grid.h"
#include "app/window/draw_plan.h"
#include "app/window/screen_mapping.h"
#include "app/window/sprite_textures.h"
#include "app/window/text_renderer.h"
#include "platform/sprites/render_list.h"

namespace platform {
class Engine;
}

namespace app {

class AdOverlayDrawer;

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, platform::Engine& engine);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws the current frame onto the renderer's output (not presented), or
  // onto the picture set as the screen.
  void draw();
  // A render target to draw the frame onto in place of the renderer's output; nullptr: the output.
  void setScreen(SDL_Texture* screen) { screen_ = screen; }
  // Draws the frame once onto a render target of another size (a photo),
  // through the main camera as it sees a screen of that size: with the
  // pictures as they are made for the screen (none is made again at the
  // target's size, so the screen's next frame finds them all), and without
  // the advertisement on top.
  void drawOnto(SDL_Texture* target);
  // Gives up one of the mask layers (a target the size of the screen) to
  // whoever keeps a picture of the screen, and frees the other; nullptr
  // when it holds none. The drawer makes new ones when it next needs them.
  SDL_Texture* takeLayer();

  SpriteTextures& textures() { return textures_; }
  TextRenderer& text() { return text_; }
  const ScreenMapping& mapping() const { return mapping_; }

  // The layers' pixels were lost (the renderer reset its render targets):
  // the next frame draws them again.
  void forgetLayers();
  // Every texture was lost (the renderer's device was reset): all are made again.
  void forgetTextures();
  // The scene drawn last is gone for good (its last frame is kept for the
  // curtain): its mask layers and glint copies go now, not on the next
  // scene's first frame.
  void dropSceneExtras();
  bool holdsLayers() const { return layers_.content != nullptr; }

  // What the last frame drew, for the benchmark and tests.
  struct Stats {
    int items = 0;
    int layers = 0;        // masked runs composed through render targets
    int reusedLayers = 0;  // 1 when the layers still held this frame's runs
    int masksDrawn = 0;    // mask quads drawn into the layers
    int layerPasses = 0;   // times the layers were drawn: more than once when the runs did not all fit
    double pixels = 0;     // screen area of every quad drawn, masks and layers included
    // The plan's count: the list's quads on the screen, blended and not (masks and layers left out).
    double blendedPixels = 0;
    double opaquePixels = 0;
    int skipped = 0;  // items that show nothing: clear, or covered whole
    // The size of each mask layer, when there are any.
    SDL_Point layerSize{0, 0};
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Layers {
    SDL_Texture* content = nullptr;
    SDL_Texture* coverage = nullptr;
    SDL_Point size{0, 0};
  };

  void drawItem(const platform::RenderItem& item);
  // An item onto the screen as the frame's plan has it: cut, without blending, or not at all.
  void drawPlanned(const platform::RenderItem& item, const ItemPlan& plan);
  void drawQuad(const SpritePicture& picture, const platform::Mat4& world, const platform::RenderRegion& region,
                SDL_Color color);
  // Corners in the order (u0, v0), (u1, v0), (u1, v1), (u0, v1); `part` is
  // where the picture is in the texture (0..1).
  void drawCorners(SDL_Texture* texture, const SDL_FRect& part, const SDL_FPoint* corners,
                   const platform::RenderRegion& uv, SDL_Color color);
  void quadCorners(const platform::Mat4& world, const platform::RenderRegion& region, SDL_FPoint* out) const;
  void drawText(const platform::RenderItem& item);
  // The label's texture and its four screen corners; nullptr when there is nothing to draw.
  const TextRenderer::Line* textLine(const platform::RenderItem& item, SDL_FPoint* corners);
  void drawShine(const platform::RenderItem& item, const SpritePicture& picture);
  // How a run is cut: not at all (outside masks that reach none of it), by
  // drawing each mask onto its slot (outside masks, or inside a single
  // unturned one), by the masks' coverage drawn first into the second layer
  // (inside several), or away entirely (inside masks that reach none of it).
  enum class Cut { None, EachMask, Coverage, Hidden };
  // A run is cut into parts whose boxes do not meet (sprites spread over the
  // screen each get a small part, not one box as big as the screen): each part
  // is drawn, cut and laid on the screen by itself, at the run's place.
  struct MaskedRun {
    std::size_t first = 0, end = 0;              // the run's items; its parts share them
    std::size_t firstItem = 0, itemCount = 0;    // this part's, into runItems_
    std::size_t firstMask = 0, maskCount = 0;    // into runMasks_
    std::uint32_t listFirst = 0, listCount = 0;  // the run's masks in the render list (RenderItem::firstMask)
    SDL_Rect box{0, 0, 0, 0};                    // on the screen
    SDL_Rect slot{0, 0, 0, 0};                   // in the layers
    Cut cut = Cut::EachMask;
    bool ready = false;
    // A part that is one unturned picture wholly inside its box (its quad on
    // the screen in `picture`) may skip the content layer: in a shared
    // coverage it is drawn onto its own coverage, keeping its colour and
    // taking the coverage into its alpha, and laid on the screen from there.
    bool lone = false;
    bool direct = false;  // drawn so this frame
    // In a shared coverage the part is cut on its coverage slot, and laid on the screen from there.
    bool cutInCoverage = false;
    SDL_FRect picture{0, 0, 0, 0};
  };
  void findMaskedRuns(const platform::RenderList& list);
  // Marks a part of this one item lone when it is an unturned picture wholly inside the part.
  void findLonePicture(const platform::RenderItem& item, MaskedRun& run);
  // Gives the runs [from, to) their slots in layers at most the screen's
  // size, into packed_; false when they do not all fit.
  bool packSlots(std::size_t from, std::size_t to);
  // Spreads the packed shelves down the whole of the layers.
  void spreadShelves();
  // Draws the runs from this one on into the layers, as many as fit.
  void prepareLayers(const platform::RenderList& list, std::size_t from);
  // The content of the runs [from, to) into their slots of the content layer, cut there unless cut in the coverage.
  void drawContent(const platform::RenderList& list, std::size_t from, std::size_t to);
  void composeRun(const platform::RenderList& list, const MaskedRun& run);
  // Where a world point lands on the current target.
  SDL_FPoint onTarget(platform::Vec3 world) const;
  bool sameMaskRule(const platform::RenderList& list, const platform::RenderItem& a,
                    const platform::RenderItem& b) const;
  // The screen box of an item, grown to whole pixels; false when it has none.
  bool itemBox(const platform::RenderItem& item, SDL_Rect& box);
  void useClip(const platform::RenderList& list, int clip);
  SDL_Rect clipBox(const platform::RenderList& list, int clip) const;
  // Switches the render target; its clip starts empty.
  void setTarget(SDL_Texture* target);
  // Clears a whole layer to clear pixels.
  void clearTarget();
  // Layers of at least that many pixels (rounded up, within the screen).
  bool ensureLayers(SDL_Point needed);
  void freeLayers();
  // On a new scene's first frame: what only the old scene used.
  void dropOldSceneExtras(const platform::RenderList& list);
  void freeSilhouettes();
  // What the masked runs look like, to tell whether the layers still hold them.
  void sign(const platform::RenderList& list, std::vector<std::uint32_t>& out) const;
  // What a coverage slot holds: the view, the run's place and its masks so far.
  struct CoverageRecord {
    SDL_Rect slot{0, 0, 0, 0};
    SDL_Rect box{0, 0, 0, 0};
    std::vector<std::uint32_t> masks;  // each mask's picture and placement, in order
    bool live = false;                 // the slot still holds them
    bool touched = false;              // drawn in the current pass
  };
  // Draws a run's coverage into its slot, keeping what the slot already holds
  // when that is the start of the same masks; records what the slot now holds.
  void drawCoverage(const MaskedRun& run);
  void drawRunMasks(const MaskedRun& run, std::size_t first, std::size_t end, SDL_BlendMode mode);
  void signView(std::vector<std::uint32_t>& out) const;
  static void signMask(const platform::RenderMask& mask, std::vector<std::uint32_t>& out);
  const SpritePicture* dotTexture();
  // The picture in white with its own alpha: what a glint lights up.
  SDL_Texture* silhouette(const platform::Sprite& sprite, const SpritePicture& picture);

  SDL_Renderer* renderer_;
  platform::Engine& engine_;
  SpriteTextures textures_;
  TextRenderer text_;
  std::unique_ptr<AdOverlayDrawer> ad_;
  ScreenMapping mapping_;
  SDL_Point output_{0, 0};
  Layers layers_;
  SpritePicture dot_;
  std::unordered_map<const platform::Sprite*, SDL_Texture*> silhouettes_;
  float silhouettesPixelsPerUnit_ = 0;
  SDL_BlendMode keepInside_, keepOutside_, premultiplied_, silhouetteMode_, takeCoverage_, cutByCoverage_;
  int currentClip_ = -2;
  bool layersFailed_ = false;
  std::vector<const platform::Sprite*> missing_;
  long long scenePicturesDropped_ = -1;  // the scene whose first pictures let the old ones go
  long long sceneDrawn_ = -1;            // the scene the last frame showed
  std::vector<MaskedRun> runs_;
  std::vector<const platform::RenderMask*> runMasks_;
  std::vector<std::size_t> runItems_;
  // Cutting a run into parts: each item's box and the part it falls in.
  struct PartBox {
    SDL_Rect box;
    std::size_t item;
    std::size_t part;
  };
  std::vector<PartBox> partBoxes_;
  std::vector<SDL_Rect> parts_;
  std::vector<std::uint32_t> packOrder_;  // the runs being packed, tallest first
  std::vector<int> shelfTops_;
  SDL_Point packed_{0, 0};  // the pixels the packed slots take, from the layers' top left
  // Each mask's box and corners on the screen this frame and whether it fills
  // its box (unturned), by mask; a shared coverage adds its picture and quad
  // the first time it draws the mask (no picture: not drawn).
  struct MaskBox {
    SDL_Rect box{0, 0, 0, 0};
    bool fillsBox = false;
    SDL_FPoint corners[4];
    bool quadMade = false;
    const SpritePicture* picture = nullptr;
    SDL_Vertex quad[4];
  };
  std::vector<MaskBox> maskBoxes_;
  BoxGrid maskGrid_;  // the masks with pictures, by their index in the render list
  std::vector<BoxGrid::Entry> gridEntries_;
  std::vector<std::uint32_t> found_, reachedOrder_;
  // By mask: where it stands in the mask list last asked about, or none.
  std::vector<std::uint32_t> maskOrder_;
  bool orderListUsable_ = false;
  // Points maskOrder_ at this item's mask list (first, count: the list it held);
  // false when the list names a mask twice.
  bool orderList(const platform::RenderList& list, const platform::RenderItem& item, std::uint32_t& first,
                 std::uint32_t& count);
  SDL_FPoint offset_{0, 0};        // from the screen to the current target (a layer slot)
  SDL_Texture* screen_ = nullptr;  // what stands for the screen
  bool elsewhere_ = false;         // drawOnto's frame
  std::vector<std::uint32_t> signature_, lastSignature_;
  bool layersHold_ = false;               // the layers hold the runs that lastSignature_ describes
  std::vector<CoverageRecord> coverage_;  // what the coverage layer's slots hold, run by run
  // Many parts inside one set of masks: the set's coverage is drawn once per
  // frame, each mask only into the slots of the parts it meets, cut to them.
  void drawSharedCoverage(const platform::RenderList& list, std::size_t from, std::size_t to);
  // Masks of one texture drawn in one call: thousands of them cost one draw, not thousands.
  void queueMask(const SpritePicture& picture, const platform::Mat4& world, SDL_BlendMode mode);
  // A mask's corners on the current target, white, with their places in its texture.
  void maskQuad(const SpritePicture& picture, const platform::Mat4& world, SDL_Vertex* out) const;
  static void maskQuad(const SpritePicture& picture, const SDL_FPoint* corners, SDL_Vertex* out);
  // The piece of a mask inside `cut` (screen), moved from the part's box to its slot.
  void queueMaskPiece(const SpritePicture& picture, const SDL_Vertex* quad, const MaskBox& placed, const SDL_FRect& cut,
                      const SDL_Rect& box, const SDL_Rect& slot);
  // A convex polygon, as a fan of triangles.
  void queueMaskPolygon(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* corners, int count);
  void flushMasks();
  std::vector<SDL_Vertex> maskVertices_;
  std::vector<int> maskIndices_;
  SDL_Texture* maskTexture_ = nullptr;
  SDL_BlendMode maskMode_ = SDL_BLENDMODE_BLEND;
  std::vector<std::uint32_t> coverageView_, maskSignature_;
  DrawPlan plan_;
  Stats stats_;
};

// Every picture a render list shows, masks included (repeats are left in).
void spritesOf(const platform::RenderList& list, std::vector<const platform::Sprite*>& out);

// 0..1 colour channels to bytes.
SDL_Color toSdlColor(const platform::Color& c);

}  // namespace app
