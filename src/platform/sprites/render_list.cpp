/*
 * Turns the scene into one sorted, masked and clipped list of things to draw.
 * RenderListBuilder::build walks the active objects twice: the first walk gathers the scroll
 * viewports, the second gives each object an order number and a clip and adds its items.
 * Registered sources then add theirs through a Collector, and finish drops what cannot show and
 * sorts the rest. The steps depend on each other, because items and placements refer to clips and
 * masks by index into the same list. RenderSystem keeps the sources, the builder and the single
 * list that each build overwrites.
 */
#include "platform/sprites/render_list.h"

#include <algorithm>

#include "platform/sprites/sprite_effects.h"

namespace platform {

namespace {

// The comparisons are strict, so bounds that only touch an edge count as outside: a box from 0 to
// 10 against a clip starting at 10 fails 10 > 10.
bool overlaps(const SpriteBounds& b, const ClipRect& clip) {
  return b.max.x > clip.min.x && b.min.x < clip.max.x && b.max.y > clip.min.y && b.min.y < clip.max.y;
}

ClipRect intersect(const ClipRect& a, const ClipRect& b) {
  // For x ranges 0..4 and 6..10 this gives min 6 and max 4; the step below raises max to 6.
  ClipRect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
             {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  // An empty intersection stays a valid (zero-sized) rectangle.
  r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
  return r;
}

}  // namespace

// Holds only references and lives on build's stack, so a source may use it only during its
// collectRenderItems call.
class RenderListBuilder::Collector : public RenderCollector {
 public:
  Collector(Engine& engine, RenderListBuilder& builder, RenderList& out)
      : engine_(engine), builder_(builder), out_(out) {}

  Engine& engine() const override { return engine_; }

  bool place(const SceneObject& object, RenderItem& item) const override {
    const auto& p = builder_.placements_;
    // A binary search, valid only because build sorts the placements by address first. lower_bound
    // may stop at a neighbour, hence the equality test; on a miss the item is left untouched.
    auto it = std::lower_bound(p.begin(), p.end(), &object,
                               [](const Placement& a, const SceneObject* o) { return a.object < o; });
    if (it == p.end() || it->object != &object) return false;
    item.hierarchyOrder = it->hierarchyOrder;
    item.clip = it->clip;
    return true;
  }

  // The reference holds only until the next add, which may reallocate the vector. A source that
  // skips place leaves hierarchyOrder 0 and clip -1, so its item is not clipped.
  RenderItem& add() override {
    RenderItem& item = out_.items.emplace_back();
    item.sequence = static_cast<std::uint32_t>(out_.items.size() - 1);
    return item;
  }

 private:
  Engine& engine_;
  RenderListBuilder& builder_;
  RenderList& out_;
};

void RenderListBuilder::build(Engine& engine, const std::vector<RenderSource*>& sources, RenderList& out) {
  out.clear();
  placements_.clear();
  scrollClips_.clear();
  maskComponents_.clear();
  nextOrder_ = 0;

  // A content object can come earlier in the tree than its scroll view, so all the viewports must
  // be known before the second walk starts.
  for (const auto& root : engine.roots()) findScrollViews(*root);
  for (const auto& root : engine.roots()) visit(*root, -1, nullptr, out);

  // Sources look objects up by address.
  std::sort(placements_.begin(), placements_.end(),
            [](const Placement& a, const Placement& b) { return a.object < b.object; });
  Collector collector(engine, *this, out);
  // Sources run after the scene, so where sorting and hierarchy order tie, their items get higher
  // sequences and land in front of the scene's own.
  for (RenderSource* source : sources) source->collectRenderItems(collector);

  finish(out);
}

// The cache is keyed by dynamic type and survives from build to build. Derived classes get the
// role of the first cast that succeeds, and the static_casts elsewhere in this builder rely on
// that result.
RenderListBuilder::Role RenderListBuilder::roleOf(const Component& c) {
  const std::type_info* type = &typeid(c);
  // A scene has a few dozen classes: a short list, the busiest found first.
  for (const auto& [known, role] : roles_)
    if (known == type) return role;
  Role role = Role::None;
  if (dynamic_cast<const SpriteRenderer*>(&c))
    role = Role::Sprite;
  else if (dynamic_cast<const UIImage*>(&c))
    role = Role::Image;
  else if (dynamic_cast<const TextLabel*>(&c))
    role = Role::Text;
  else if (dynamic_cast<const SpriteMask*>(&c))
    role = Role::Mask;
  else if (dynamic_cast<const JellyEffect*>(&c))
    role = Role::Jelly;
  else if (dynamic_cast<const ShineEffect*>(&c))
    role = Role::Shine;
  else if (dynamic_cast<const ScrollView*>(&c))
    role = Role::Scroll;
  roles_.emplace_back(type, role);
  return role;
}

void RenderListBuilder::findScrollViews(const SceneObject& object) {
  // Stops the whole branch: a scroll view under an inactive parent clips nothing.
  if (!object.activeSelf()) return;
  for (const auto& c : object.components())
    if (roleOf(*c) == Role::Scroll) {
      auto* view = static_cast<const ScrollView*>(c.get());
      if (!view->removed() && view->isEnabled())
        if (const SceneObject* content = view->content.get())
          scrollClips_.push_back({content, {view->viewportMin(), view->viewportMax()}});
    }
  for (const auto& child : object.children()) findScrollViews(*child);
}

void RenderListBuilder::visit(const SceneObject& object, int clip, const Mat4* parentWorld, RenderList& out) {
  // Returning before a number is taken leaves the whole branch without placements, which is how
  // place reports its objects as not shown.
  if (!object.activeSelf()) return;
  for (const ScrollClip& sc : scrollClips_) {
    // There is no break after a match: if two views share one content object, their viewports are
    // intersected in turn.
    if (sc.content != &object) continue;
    // A viewport of 5..15 inside an inherited clip of 0..10 becomes 5..10. The index is a by-value
    // parameter, so siblings of this object keep the outer clip.
    out.clips.push_back(clip < 0 ? sc.rect : intersect(out.clips[static_cast<std::size_t>(clip)], sc.rect));
    clip = static_cast<int>(out.clips.size() - 1);
  }
  // Numbered before the children, so parents draw behind them at equal sorting order: parent 0,
  // first child 1, grandchild 2, second child 3.
  int order = nextOrder_++;
  // Recorded even for objects that draw nothing themselves, since a source may want to place items
  // on them.
  placements_.push_back({&object, order, clip});
  // The world matrix, handed down the walk: the same product the object's
  // worldMatrix() makes, without going up the parents again for each object.
  bool drawn = false;
  for (const auto& c : object.components()) {
    const Role role = roleOf(*c);
    drawn = drawn || role == Role::Sprite || role == Role::Image || role == Role::Text || role == Role::Mask;
  }
  // Saves the matrix product for leaves with nothing to draw. Disabled components still count as
  // drawn here; addObjectItems filters them.
  if (!drawn && object.children().empty()) return;
  const Mat4 world = parentWorld ? *parentWorld * object.localMatrix() : object.localMatrix();
  if (drawn) addObjectItems(object, world, order, clip, out);
  for (const auto& child : object.children()) visit(*child, clip, &world, out);
}

void RenderListBuilder::addObjectItems(const SceneObject& object, const Mat4& world, int hierarchyOrder, int clip,
                                       RenderList& out) {
  // The object's effects act on its own pictures.
  Vec2 jelly{1, 1};
  const ShineEffect* shine = nullptr;
  // Effects are gathered in a pass of their own so that they apply wherever they stand among the
  // components. With several of one kind enabled, the last wins.
  for (const auto& c : object.components()) {
    if (c->removed() || !c->isEnabled()) continue;
    const Role role = roleOf(*c);
    if (role == Role::Jelly) jelly = static_cast<const JellyEffect*>(c.get())->scale();
    if (role == Role::Shine) shine = static_cast<const ShineEffect*>(c.get());
  }
  float glint = -1;
  if (shine)
    if (auto g = shine->glint()) glint = *g;

  // Each case fills the returned item before the next add, which may move it. A glint of 0 or more
  // implies that shine is set, so the pointer is good inside that branch.
  auto add = [&](RenderKind kind, const Component& source, int sortingOrder) -> RenderItem& {
    RenderItem& item = out.items.emplace_back();
    item.kind = kind;
    item.sequence = static_cast<std::uint32_t>(out.items.size() - 1);
    item.sortingOrder = sortingOrder;
    item.hierarchyOrder = hierarchyOrder;
    item.clip = clip;
    item.object = &object;
    item.source = &source;
    if (glint >= 0 && kind != RenderKind::Text) {
      item.shine = glint;
      item.shineWidth = shine->width;
      item.shineColor = shine->color;
    }
    return item;
  };

  for (const auto& c : object.components()) {
    if (c->removed() || !c->isEnabled()) continue;
    const Component& comp = *c;
    switch (roleOf(comp)) {
      case Role::Sprite: {
        auto* r = static_cast<const SpriteRenderer*>(&comp);
        // Tested before add, so no half-filled item enters the list. The negated comparison also
        // rejects a NaN alpha.
        if (!r->sprite || !r->sprite->drawable() || !(r->color.a > 0)) break;
        RenderItem& item = add(RenderKind::Sprite, comp, r->sortingOrder);
        item.sprite = r->sprite.get();
        item.world = spriteQuadMatrix(world, *item.sprite, item.sprite->worldSize(), r->flipX, r->flipY, jelly);
        item.color = r->color;
        item.maskInteraction = r->maskInteraction;
        break;
      }
      // A part-filled image keeps its full-size quad and narrows only the region: a horizontal
      // fill of 0.3 sets u1 to 0.3, otherwise v1 becomes 0.3.
      case Role::Image: {
        auto* image = static_cast<const UIImage*>(&comp);
        if (!image->sprite || !image->sprite->drawable() || !(image->color.a > 0) || !(image->fillAmount() > 0)) break;
        RenderItem& item = add(RenderKind::Image, comp, image->sortingOrder);
        item.sprite = image->sprite.get();
        item.world = spriteQuadMatrix(world, *item.sprite, image->drawSize(), false, false, jelly);
        item.color = image->color;
        (image->fillHorizontal ? item.region.u1 : item.region.v1) = image->fillAmount();
        break;
      }
      case Role::Text: {
        auto* label = static_cast<const TextLabel*>(&comp);
        if (label->text.empty() || !(label->color.a > 0)) break;
        RenderItem& item = add(RenderKind::Text, comp, label->sortingOrder);
        item.world = world;
        item.color = label->color;
        // Points at the label's own string, so the list must not be read after the label is gone.
        item.text = &label->text;
        item.textSize = label->size;
        item.textAlignment = label->alignment;
        break;
      }
      case Role::Mask: {
        auto* mask = static_cast<const SpriteMask*>(&comp);
        if (!mask->sprite || !mask->sprite->drawable()) break;  // a damaged picture masks nothing
        // This push and the one below must stay paired: finish tests maskComponents_[m] and stores
        // m as an index into masks.
        out.masks.push_back(
            {mask->sprite.get(), spriteQuadMatrix(world, *mask->sprite, mask->sprite->worldSize()), &object});
        maskComponents_.push_back(mask);
        break;
      }
      default: break;
    }
  }
}

void RenderListBuilder::finish(RenderList& out) {
  keys_.clear();
  maskLists_.clear();
  for (std::uint32_t i = 0; i < out.items.size(); ++i) {
    RenderItem& item = out.items[i];
    // Text is exempt because its matrix places the label rather than a quad around the text, so
    // quadBounds would not give its extent.
    if (item.clip >= 0 && item.kind != RenderKind::Text &&
        !overlaps(quadBounds(item.world), out.clips[static_cast<std::size_t>(item.clip)]))
      continue;
    if (item.maskInteraction != MaskInteraction::None) {
      // The masks acting on an item depend on its sorting order alone: items
      // of one order share one list, and orders with the same masks share it
      // too (a trail of thousands of masks is listed once, not once per item).
      auto known = std::find_if(maskLists_.begin(), maskLists_.end(),
                                [&](const MaskList& l) { return l.sortingOrder == item.sortingOrder; });
      if (known == maskLists_.end()) {
        // The new list is appended first and compared afterwards. If masks 0 and 1 act on orders 5
        // and 6, order 6 makes the references 0,1,0,1 with first 2; the match cuts them back to
        // 0,1 and sets first to 0.
        MaskList list{item.sortingOrder, static_cast<std::uint32_t>(out.maskRefs.size()), 0};
        for (std::uint32_t m = 0; m < maskComponents_.size(); ++m)
          if (maskComponents_[m]->affects(item.sortingOrder)) out.maskRefs.push_back(m);
        list.count = static_cast<std::uint32_t>(out.maskRefs.size()) - list.first;
        // Orders the same masks act on (all of them, without ranges) share the list too.
        for (const MaskList& other : maskLists_)
          if (other.count == list.count &&
              std::equal(out.maskRefs.begin() + other.first, out.maskRefs.begin() + other.first + other.count,
                         out.maskRefs.begin() + list.first)) {
            out.maskRefs.resize(list.first);
            list.first = other.first;
            break;
          }
        known = maskLists_.insert(maskLists_.end(), list);
      }
      item.firstMask = known->first;
      item.maskCount = known->count;
      // Shown only inside masks, and no mask acts on it: nothing of it shows.
      if (item.maskCount == 0 && item.maskInteraction == MaskInteraction::VisibleInsideMask) continue;
    }
    keys_.push_back({item.sortingOrder, item.hierarchyOrder, item.sequence, i});
  }
  // Small keys are sorted instead of whole items. Sequences are unique within a build, so no two
  // keys tie and the result is the same each time although std::sort is not stable.
  std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.hierarchyOrder != b.hierarchyOrder) return a.hierarchyOrder < b.hierarchyOrder;
    return a.sequence < b.sequence;
  });
  sorted_.clear();
  for (const SortKey& k : keys_) sorted_.push_back(out.items[k.index]);
  // The swap leaves the unsorted vector in sorted_, whose storage the next build reuses. From here
  // on an item's sequence need not match its index.
  out.items.swap(sorted_);
}

RenderSystem& RenderSystem::of(Engine& engine) {
  if (auto* s = engine.system<RenderSystem>()) return *s;
  throw LookupError("the engine has no render list");
}

// Registering twice has no effect; a second entry would draw the source's items twice. Only the
// address is kept, so a source must be removed before it is destroyed.
void RenderSystem::addSource(RenderSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void RenderSystem::removeSource(RenderSource& source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

// Returns the same list object every time, so pointers to items from an earlier build do not
// survive this call.
const RenderList& RenderSystem::build() {
  builder_.build(engine_, sources_, list_);
  return list_;
}

}  // namespace platform
