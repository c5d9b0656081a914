/*
 * Loads small scenes, asks for the list of pictures to draw and checks which items are in it, in
 * what order and with what placement. Items are ordered by sorting order, then by place in the
 * hierarchy. Masks and clip windows are kept beside the items in the same list, and an item refers
 * to them by index. Later changes to components show when render() is called again, so the tests
 * alter the scene and compare a new list. Systems with pictures of their own add items through a
 * RenderSource.
 */
#include "platform/sprites/render_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprites/sprite_effects.h"
#include "sprite_fixture.h"

namespace {

using namespace sprite_testing;

// Names in drawing order, one for each item, so an object with two renderers appears twice.
std::vector<std::string> drawnNames(const RenderList& list) {
  std::vector<std::string> out;
  for (const RenderItem& item : list.items) out.push_back(item.object->name());
  return out;
}

// The masks that act on one item, by the names of their objects. They are reached through the
// list: maskOf() takes the item and an index below its maskCount.
std::vector<std::string> maskNames(const RenderList& list, const RenderItem& item) {
  std::vector<std::string> out;
  for (std::uint32_t i = 0; i < item.maskCount; ++i) out.push_back(list.maskOf(item, i).object->name());
  return out;
}

// The first item drawn for an object of this name, or null when there is none. The tests that
// dereference the result at once rely on the object being drawn.
const RenderItem* itemOf(const RenderList& list, const std::string& name) {
  for (const RenderItem& item : list.items)
    if (item.object->name() == name) return &item;
  return nullptr;
}

TEST(RenderList, DrawsBySortingOrderThenHierarchy) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}],
       "children": [{"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]}]},
      {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "fx/square", "sortingOrder": -1}]},
      {"name": "D", "components": [{"type": "SpriteRenderer", "sprite": "fx/square", "sortingOrder": 5}]},
      {"name": "E", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"},
                                   {"type": "SpriteRenderer", "sprite": "fx/dot", "sortingOrder": -1}]},
      {"name": "Off", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]},
      {"name": "Disabled", "components": [{"type": "SpriteRenderer", "enabled": false, "sprite": "fx/square"}]},
      {"name": "Clear", "components": [{"type": "SpriteRenderer", "sprite": "fx/square", "color": "#ffffff00"}]},
      {"name": "NoSprite", "components": [{"type": "SpriteRenderer"}]}]})"))
      << g.lastError();
  const RenderList& list = g.render();
  // C and E's second renderer share order -1, so the hierarchy puts C first; A, its child B and
  // E's first renderer follow at 0, and D at 5. An inactive object, a disabled renderer, a colour
  // of alpha 0 and a missing sprite leave no item.
  EXPECT_EQ(drawnNames(list), (std::vector<std::string>{"C", "E", "A", "B", "E", "D"}));
  EXPECT_EQ(list.items[1].sprite, g.library().find("fx/dot"));

  // Changing a sorting order, switching a renderer or an object, shows in the next list.
  g.engine.require("A").getComponent<SpriteRenderer>().sortingOrder = 9;
  g.engine.require("D").getComponent<SpriteRenderer>().setEnabled(false);
  g.engine.findPath("Off")->setActive(true);
  // A moves to the end at 9 while its child B stays at 0: the sorting order is each renderer's own
  // and is not passed down.
  EXPECT_EQ(drawnNames(g.render()), (std::vector<std::string>{"C", "E", "B", "E", "Off", "A"}));
}

TEST(RenderList, ItemsCarryPlacementColourAndSource) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Next", "position": [1, 2, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "ui/next", "color": [1, 0, 0, 0.5], "flipX": true}]}]})"))
      << g.lastError();
  const RenderList& list = g.render();
  ASSERT_EQ(list.items.size(), 1u);
  const RenderItem& item = list.items[0];
  EXPECT_EQ(item.kind, RenderKind::Sprite);
  EXPECT_EQ(item.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(item.source, &g.engine.require("Next").getComponent<SpriteRenderer>());
  // The picture's bottom-left corner lands on the right: flipped about its pivot.
  Vec3 bottomLeft = item.world.point({0, 0, 0});
  // The item's matrix takes a unit square to the world. Unflipped, the picture would run from x
  // -0.2 to 2.2 around its pivot at x 1; mirrored there, the left corner at 1 - 1.2 lands on 1 +
  // 1.2 = 2.2. The height is untouched, from y 2 to 4.4.
  EXPECT_NEAR(bottomLeft.x, 2.2f, 1e-5);
  EXPECT_NEAR(bottomLeft.y, 2.0f, 1e-5);
  Vec3 topRight = item.world.point({1, 1, 0});
  EXPECT_NEAR(topRight.x, -0.2f, 1e-5);
  EXPECT_NEAR(topRight.y, 4.4f, 1e-5);
  // In both fields -1 stands for none: no scroll window clips this picture and no glint runs over
  // it.
  EXPECT_EQ(item.clip, -1);
  EXPECT_EQ(item.shine, -1);
}

TEST(RenderList, MasksActOnTheRenderersThatAskForThem) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "MaskAll", "components": [{"type": "SpriteMask", "sprite": "fx/square"}]},
      {"name": "MaskRange", "components": [{"type": "SpriteMask", "sprite": "fx/dot", "customRange": true,
                                            "backSortingOrder": 0, "frontSortingOrder": 5}]},
      {"name": "MaskOff", "components": [{"type": "SpriteMask", "enabled": false, "sprite": "fx/square"}]},
      {"name": "Inside0", "components": [{"type": "SpriteRenderer", "sprite": "fx/square",
                                          "maskInteraction": "VisibleInsideMask"}]},
      {"name": "Inside5", "components": [{"type": "SpriteRenderer", "sprite": "fx/square", "sortingOrder": 5,
                                          "maskInteraction": "VisibleInsideMask"}]},
      {"name": "Outside9", "components": [{"type": "SpriteRenderer", "sprite": "fx/square", "sortingOrder": 9,
                                           "maskInteraction": "VisibleOutsideMask"}]},
      {"name": "Plain", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]}]})"))
      << g.lastError();
  const RenderList& list = g.render();
  ASSERT_EQ(list.masks.size(), 2u);  // masks are listed, never drawn as items
  EXPECT_EQ(list.items.size(), 4u);
  using Names = std::vector<std::string>;
  EXPECT_EQ(maskNames(list, *itemOf(list, "Inside0")), (Names{"MaskAll"}));  // 0 is outside (0, 5]
  EXPECT_EQ(maskNames(list, *itemOf(list, "Inside5")), (Names{"MaskAll", "MaskRange"}));
  // 9 lies past the front of MaskRange, so only the mask without a range reaches it.
  EXPECT_EQ(maskNames(list, *itemOf(list, "Outside9")), (Names{"MaskAll"}));
  EXPECT_EQ(itemOf(list, "Plain")->maskCount, 0u);
  EXPECT_EQ(itemOf(list, "Inside5")->maskInteraction, MaskInteraction::VisibleInsideMask);

  // With the general mask off, the inside-only renderer at 0 has nothing to show
  // through; the outside-only one shows whole.
  g.engine.require("MaskAll").getComponent<SpriteMask>().setEnabled(false);
  const RenderList& after = g.render();
  EXPECT_EQ(drawnNames(after), (Names{"Plain", "Inside5", "Outside9"}));
  EXPECT_EQ(maskNames(after, *itemOf(after, "Inside5")), (Names{"MaskRange"}));
  EXPECT_EQ(itemOf(after, "Outside9")->maskCount, 0u);

  // A renderer that stops asking is drawn plainly.
  g.engine.require("Inside0").getComponent<SpriteRenderer>().maskInteraction = MaskInteraction::None;
  EXPECT_EQ(itemOf(g.render(), "Inside0")->maskCount, 0u);
}

TEST(RenderList, ScrollContentIsClippedToTheViewport) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "Panel", "position": [1, 0, 0], "components": [
          {"type": "ScrollView", "content": "Panel/Content", "viewportSize": [4, 2]},
          {"type": "SpriteRenderer", "sprite": "fx/square"}],
       "children": [{"name": "Content", "children": [
          {"name": "In", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]},
          {"name": "Edge", "position": [1.6, 0, 0], "components": [{"type": "UIImage", "sprite": "fx/square"}]},
          {"name": "Far", "position": [5, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}],
           "children": [{"name": "Inner", "components": [
              {"type": "ScrollView", "content": "Panel/Content/Far/Inner/List", "viewportSize": [10, 10]}],
              "children": [{"name": "List", "components": [
                  {"type": "SpriteRenderer", "sprite": "fx/dot"}]}]}]}]}]}]})"))
      << g.lastError();
  const RenderList& list = g.render();
  // "Far" lies wholly outside the window; "List" too, since nested windows intersect.
  // "Edge" reaches into it.
  EXPECT_EQ(drawnNames(list), (std::vector<std::string>{"Panel", "In", "Edge"}));
  // The window clips the content, not the picture on the panel that carries the ScrollView.
  EXPECT_EQ(itemOf(list, "Panel")->clip, -1);
  const RenderItem& in = *itemOf(list, "In");
  ASSERT_GE(in.clip, 0);
  EXPECT_EQ(itemOf(list, "Edge")->clip, in.clip);
  const ClipRect& clip = list.clips[static_cast<std::size_t>(in.clip)];
  // The viewport is centred on the panel: from 1 - 2 = -1 to 1 + 2 = 3 across, and 1 either way in
  // height.
  EXPECT_EQ(clip.min, Vec2(-1, -1));
  EXPECT_EQ(clip.max, Vec2(3, 1));

  // Scrolled along, the far pictures come into the window and the near ones leave it.
  g.engine.findPath("Panel/Content")->setLocalPosition({-5, 0, 0});
  EXPECT_EQ(drawnNames(g.render()), (std::vector<std::string>{"Panel", "Far", "List"}));
}

// A label's height becomes the pixel height of a font: past a hundred world
// units (ten screens) it is refused at load, naming the field.
TEST(RenderList, ALabelOfAbsurdSizeIsRefused) {
  for (const char* size : {"1e30", "101", "-1"}) {
    SCOPED_TRACE(size);
    SpriteGame g;
    // The number is spliced in without quotes; quoted it would be a text, not a number out of
    // range.
    EXPECT_FALSE(g.load(std::string(R"({"objects": [{"name": "Label", "components": [
        {"type": "TextLabel", "text": "5", "size": )") + size + "}]}]}"));
    EXPECT_NE(g.lastError().find("Label: TextLabel.size: expected a number from 0 to 100"), std::string::npos)
        << g.lastError();
  }
}

TEST(RenderList, ImagesShowTheirFilledPart) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "Bar", "components": [{"type": "UIImage", "sprite": "ui/button_up", "fillAmount": 0.25,
                                      "size": [4, 0.5], "sortingOrder": 3}]},
      {"name": "Column", "components": [{"type": "UIImage", "sprite": "fx/square", "fillAmount": 0.5,
                                         "fillHorizontal": false}]},
      {"name": "Empty", "components": [{"type": "UIImage", "sprite": "fx/square", "fillAmount": 0}]},
      {"name": "Label", "position": [0, 3, 0], "components": [{"type": "TextLabel", "text": "5", "size": 1}]}]})"))
      << g.lastError();
  const RenderList& list = g.render();
  // Bar comes first in the scene but is drawn last, at order 3. Empty, filled to 0, has nothing to
  // show and gets no item.
  EXPECT_EQ(drawnNames(list), (std::vector<std::string>{"Column", "Label", "Bar"}));
  const RenderItem& bar = *itemOf(list, "Bar");
  EXPECT_EQ(bar.kind, RenderKind::Image);
  EXPECT_FLOAT_EQ(bar.region.u1, 0.25f);
  EXPECT_FLOAT_EQ(bar.region.v1, 1);
  // The matrix covers the whole 4 by 0.5, which puts this corner at (2, 0.25): the fill is told by
  // the region alone and does not shrink the placement.
  EXPECT_NEAR(bar.world.point({1, 1, 0}).x, 2, 1e-5);  // drawn at its own size, not the sprite's
  EXPECT_NEAR(bar.world.point({1, 1, 0}).y, 0.25f, 1e-5);
  const RenderItem& column = *itemOf(list, "Column");
  EXPECT_FLOAT_EQ(column.region.u1, 1);
  EXPECT_FLOAT_EQ(column.region.v1, 0.5f);
  const RenderItem& label = *itemOf(list, "Label");
  EXPECT_EQ(label.kind, RenderKind::Text);
  EXPECT_EQ(*label.text, "5");
  EXPECT_EQ(label.world.translation(), Vec3(0, 3, 0));
}

// A system with its own pictures, as the particles are.
struct Sparks : RenderSource {
  std::vector<const SceneObject*> emitters;
  int refused = 0;
  // place() fills in where the object stands in the hierarchy and which window clips it, and
  // returns false for one that is not to be drawn. It is asked with a spare item first, because
  // add() puts an item into the list and a refused object would leave an unfilled one behind.
  void collectRenderItems(RenderCollector& out) override {
    for (const SceneObject* o : emitters) {
      RenderItem probe;
      if (!out.place(*o, probe)) {
        ++refused;
        continue;
      }
      RenderItem& item = out.add();
      item.kind = RenderKind::Particle;
      item.object = o;
      item.hierarchyOrder = probe.hierarchyOrder;
      item.clip = probe.clip;
      item.world = o->worldMatrix();
    }
  }
};

TEST(RenderList, SourcesAddItemsInDrawOrder) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]},
      {"name": "Emitter"},
      {"name": "Hidden", "active": false},
      {"name": "Front", "components": [{"type": "SpriteRenderer", "sprite": "fx/square"}]}]})"))
      << g.lastError();
  Sparks sparks;
  sparks.emitters = {g.engine.find("Emitter"), g.engine.findPath("Hidden")};
  RenderSystem::of(g.engine).addSource(sparks);
  // Were it taken twice, Emitter would be drawn twice and Hidden refused twice below.
  RenderSystem::of(g.engine).addSource(sparks);  // once only
  const RenderList& list = g.render();
  EXPECT_EQ(drawnNames(list), (std::vector<std::string>{"Back", "Emitter", "Front"}));
  EXPECT_EQ(list.items[1].kind, RenderKind::Particle);
  EXPECT_EQ(sparks.refused, 1);

  RenderSystem::of(g.engine).removeSource(sparks);
  EXPECT_EQ(drawnNames(g.render()), (std::vector<std::string>{"Back", "Front"}));
}

TEST(RenderList, EffectsChangeOnlyHowThePictureIsDrawn) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Mix", "components": [
      {"type": "SpriteRenderer", "sprite": "fx/square"},
      {"type": "JellyEffect", "amplitude": 0.1, "frequency": 1},
      {"type": "ShineEffect", "period": 2, "duration": 0.5, "width": 0.3, "color": "#ffffff80"}]}]})"))
      << g.lastError();
  g.frames(2, 0.125f);  // a quarter of a wobble: the widest stretch; half way through the glint
  auto& renderer = g.engine.require("Mix").getComponent<SpriteRenderer>();
  const RenderItem& item = g.render().items.at(0);
  SpriteBounds drawn = quadBounds(item.world);
  // Two frames of 0.125 s make 0.25 s, a quarter of a cycle at frequency 1, where the wobble
  // reaches its full amplitude: 1 + 0.1 wide and 1 - 0.1 high.
  EXPECT_NEAR(drawn.size().x, 1.1f, 1e-4);
  EXPECT_NEAR(drawn.size().y, 0.9f, 1e-4);
  EXPECT_NEAR(renderer.worldBounds().size().x, 1, 1e-6);  // game logic sees the plain picture
  EXPECT_EQ(g.engine.require("Mix").localScale(), Vec3::one());
  // 0.25 s of the glint's 0.5 s have passed, hence one half.
  EXPECT_FLOAT_EQ(item.shine, 0.5f);
  EXPECT_FLOAT_EQ(item.shineWidth, 0.3f);

  // One effect is disabled and the other destroyed; either way the item has to return to the plain
  // picture, with no stretch or glint left over.
  g.engine.require("Mix").getComponent<JellyEffect>().setEnabled(false);
  g.engine.destroy(g.engine.require("Mix").getComponent<ShineEffect>());
  g.frames(1);
  const RenderItem& plain = g.render().items.at(0);
  EXPECT_NEAR(quadBounds(plain.world).size().x, 1, 1e-6);
  EXPECT_EQ(plain.shine, -1);
}

}  // namespace
