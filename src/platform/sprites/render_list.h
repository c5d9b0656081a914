#pragma once
// What the window draws each frame, back to front: every visible sprite, UI
// image, text label and particle, each with its world placement, colour, mask
// rules and scroll-view clip. The list is rebuilt into the same vectors every
// frame, so a steady scene costs no allocation.
//
//   const RenderList& list = RenderSystem::of(engine).build();
//   for (const RenderItem& item : list.items) { ... }
//
// Draw order: sortingOrder, then the object's place in the hierarchy (a
// pre-order walk of the scene), then the order the items were added in (an
// object's components in their order).
//
// Masks are not drawn themselves: an item with a mask interaction lists the
// masks that act on it (RenderList::maskOf; items of one sorting order share
// one list, so equal firstMask and maskCount mean the same masks). VisibleInsideMask: draw only
// where one of them covers (the opaque part of its sprite); VisibleOutsideMask:
// only where none does. An inside-mask item with no mask acting on it is left
// out of the list; an outside-mask item with none is drawn whole.
//
// Clips: everything below a scroll view's content object is cut to the
// viewport (RenderList::clips, world-space rectangles, nested views already
// intersected). Items outside their clip entirely are left out.
//
// Left out as well: pictures without a sprite or with alpha 0, empty texts,
// images filled to 0, and everything on inactive objects or switched off.
//
// Other systems add their own items (particles) through a RenderSource.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/sprites/ui.h"

namespace platform {

enum class RenderKind {
  Sprite,    // a SpriteRenderer's picture
  Image,     // a UIImage's picture, possibly part-filled (region)
  Text,      // a TextLabel
  Particle,  // from a particle system: its sprite, or a soft round dot of its colour when sprite is null
};

// A part of the unit square, and of the picture on it, in 0..1 from the bottom left.
struct RenderRegion {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A world-space rectangle on x and y.
struct ClipRect {
  Vec2 min;
  Vec2 max;
};

struct RenderMask {
  const Sprite* sprite = nullptr;
  Mat4 world;  // the mask sprite's unit square to world
  const SceneObject* object = nullptr;
};

struct RenderItem {
  RenderKind kind = RenderKind::Sprite;
  // The picture: set for Sprite and Image, optional for Particle, null for Text.
  const Sprite* sprite = nullptr;
  // Sprite, Image, Particle: takes the unit square ((0,0) the picture's
  // bottom-left, (1,1) its top-right) to world space; flips, pivot, size and
  // the jelly wobble are included. Text: the label object's world matrix
  // (the text sits on its origin, a line textSize high in its local units).
  Mat4 world;
  Color color;  // tint and opacity (color.a)
  // The part of the unit square to draw: all of it, except for a part-filled image.
  RenderRegion region;
  int sortingOrder = 0;
  int hierarchyOrder = 0;
  std::uint32_t sequence = 0;  // order of addition; breaks ties
  MaskInteraction maskInteraction = MaskInteraction::None;
  std::uint32_t firstMask = 0;  // into RenderList::maskRefs
  std::uint32_t maskCount = 0;
  int clip = -1;  // into RenderList::clips; -1: not clipped
  // A shine effect's glint: centre across the picture 0..1, or -1 for none.
  float shine = -1;
  float shineWidth = 0;  // fraction of the picture's width
  Color shineColor;
  // Text only.
  const std::string* text = nullptr;
  float textSize = 0;
  TextAlignment textAlignment = TextAlignment::Center;
  // Where it comes from (for dumps and tests).
  const SceneObject* object = nullptr;
  const Component* source = nullptr;
};

struct RenderList {
  std::vector<RenderItem> items;  // back to front
  std::vector<RenderMask> masks;
  std::vector<std::uint32_t> maskRefs;  // indices into masks
  std::vector<ClipRect> clips;

  void clear() {
    items.clear();
    masks.clear();
    maskRefs.clear();
    clips.clear();
  }
  // The i-th mask acting on an item (i < item.maskCount).
  const RenderMask& maskOf(const RenderItem& item, std::uint32_t i) const {
    return masks[maskRefs[item.firstMask + i]];
  }
};

// What a RenderSource gets while the list is built.
class RenderCollector {
 public:
  virtual ~RenderCollector() = default;
  virtual Engine& engine() const = 0;
  // Fills the item's hierarchyOrder and clip for an object; false when the
  // object is not shown this frame (inactive, or not part of the scene).
  virtual bool place(const SceneObject& object, RenderItem& item) const = 0;
  // A new item with its sequence set; fill it, then it is sorted, masked and clipped with the rest.
  virtual RenderItem& add() = 0;
};

// A system that has more to draw (particles) registers one of these.
class RenderSource {
 public:
  virtual ~RenderSource() = default;
  virtual void collectRenderItems(RenderCollector& out) = 0;
};

// Builds the list from the scene; reuses its vectors from frame to frame.
class RenderListBuilder {
 public:
  void build(Engine& engine, const std::vector<RenderSource*>& sources, RenderList& out);

 private:
  class Collector;
  struct Placement {
    const SceneObject* object;
    int hierarchyOrder;
    int clip;
  };
  struct ScrollClip {
    const SceneObject* content;
    ClipRect rect;
  };
  struct SortKey {
    int sortingOrder;
    int hierarchyOrder;
    std::uint32_t sequence;
    std::uint32_t index;
  };
  // What a component is to the list, found once per class (a cast per
  // component per frame costs more than the rest of the list).
  enum class Role : std::uint8_t { None, Sprite, Image, Text, Mask, Jelly, Shine, Scroll };
  Role roleOf(const Component& c);

  void findScrollViews(const SceneObject& object);
  // parentWorld: the parent's world matrix (nullptr for a root).
  void visit(const SceneObject& object, int clip, const Mat4* parentWorld, RenderList& out);
  void addObjectItems(const SceneObject& object, const Mat4& world, int hierarchyOrder, int clip, RenderList& out);
  void finish(RenderList& out);

  std::vector<std::pair<const std::type_info*, Role>> roles_;

  std::vector<Placement> placements_;
  std::vector<ScrollClip> scrollClips_;
  std::vector<const SpriteMask*> maskComponents_;  // parallel to RenderList::masks
  struct MaskList {
    int sortingOrder;
    std::uint32_t first, count;  // into RenderList::maskRefs
  };
  std::vector<SortKey> keys_;
  std::vector<MaskList> maskLists_;  // this build's, by sorting order
  std::vector<RenderItem> sorted_;
  int nextOrder_ = 0;
};

// The engine's draw list, and the place where sources register.
class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine) : engine_(engine) {}
  // Throws LookupError when sprites were not installed.
  static RenderSystem& of(Engine& engine);

  void addSource(RenderSource& source);
  void removeSource(RenderSource& source);

  // Rebuilds the list from the scene as it is now, and returns it.
  const RenderList& build();
  // The list of the last build.
  const RenderList& list() const { return list_; }

 private:
  Engine& engine_;
  std::vector<RenderSource*> sources_;
  RenderListBuilder builder_;
  RenderList list_;
};

}  // namespace platform
