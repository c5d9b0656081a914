/*
 * Checks how SVG files become sprites: the size read from the root tag, names, ids and pivots
 * within a folder's collection, and what is reported for art or scenes that can't be used. The
 * tests build a SpriteGame, put extra text into its file map where needed, and only then ask the
 * library for a sprite, since the lookup is what reads the art. Failures are observed through the
 * engine's error count and last error line.
 */
#include <gtest/gtest.h>

#include "platform/sprites/sprite_renderer.h"
#include "sprite_fixture.h"

namespace {

using namespace sprite_testing;

TEST(SpriteSvgSize, ReadsTheRootsDeclaredSize) {
  struct Case {
    const char* text;
    std::optional<Vec2> size;
  };
  // Where both width and height are usable they win over the viewBox. With one side given, the
  // other follows the viewBox's ratio: 160 wide with a viewBox of 80 by 40 gives 160 * 40 / 80 =
  // 80. Look-alikes must not match: stroke-width is not width, and svgx is not the root. A zero
  // side gives no size at all.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="120" viewBox="0 0 24 12">)", Vec2{240, 120}},
      {R"(<svg width='64px' height='32px'>)", Vec2{64, 32}},
      {R"(<svg viewBox="0 0 300 150"><rect width="5" height="5"/></svg>)", Vec2{300, 150}},
      {R"(<svg viewBox="10,10,300,150">)", Vec2{300, 150}},
      {R"(<svg width="100%" height="100%" viewBox="0 0 80 40">)", Vec2{80, 40}},  // not pixels: the viewBox
      {R"(<svg width="160" viewBox="0 0 80 40">)", Vec2{160, 80}},                // one side keeps the proportions
      {R"(<?xml version="1.0"?><!-- a picture --><svg stroke-width="3" height="50" width="70">)", Vec2{70, 50}},
      {R"(<svgx width="10" height="10"><svg width="20" height="30">)", Vec2{20, 30}},
      {R"(<svg><circle r="4"/></svg>)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {"no picture here", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(svgPixelSize(c.text), c.size) << c.text;
}

TEST(SpriteLibrary, NamesSizesPivotsAndCollections) {
  SpriteGame g;
  SpriteLibrary& lib = g.library();

  const Sprite& next = lib.require("ui/next");
  EXPECT_EQ(next.shortName, "next");
  EXPECT_EQ(next.assetPath, "art/ui/next.svg");
  // 100 pixels make one world unit, so 240 pixels are 2.4 units. The pivot is a fraction of the
  // size, and localMin is the lower left corner seen from it: -0.5 * 2.4 = -1.2 across and 0 up.
  EXPECT_EQ(next.worldSize(), Vec2(2.4f, 2.4f));
  EXPECT_EQ(next.pivot, Vec2(0.5f, 0));  // from pivots.json
  EXPECT_EQ(next.localMin(), Vec2(-1.2f, 0));
  EXPECT_EQ(lib.require("ui/button_up").pivot, Vec2(0.5f, 0.5f));

  const SpriteCollection* ui = lib.collection("ui");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->size(), 3u);  // pivots.json is no sprite
  // Ids follow name order.
  EXPECT_EQ(ui->spriteId("button_down"), 0);
  EXPECT_EQ(ui->spriteId("button_up"), 1);
  EXPECT_EQ(ui->spriteId("next"), 2);
  EXPECT_EQ(ui->spriteId("dot"), -1);  // another folder's
  // The id lookup and the name lookup must give the same object, as sprites are compared by
  // address.
  EXPECT_EQ(ui->sprite(2), &next);
  EXPECT_EQ(ui->sprite(3), nullptr);
  EXPECT_EQ(ui->sprite(-1), nullptr);
  EXPECT_EQ(next.collection, ui);

  // Library names need their folder. An unknown name is null from find but an exception from
  // require.
  EXPECT_EQ(lib.find("next"), nullptr);
  EXPECT_EQ(lib.collection("sounds"), nullptr);
  EXPECT_THROW(lib.require("ui/missing"), LookupError);
}

TEST(SpriteLibrary, ArtAddedLaterIsFoundAndKnownSpritesStayPut) {
  SpriteGame g;
  // This pointer is held across the arrival of new art, and must still be the library's sprite
  // afterwards.
  const Sprite* next = g.library().find("ui/next");
  ASSERT_NE(next, nullptr);
  g.files["art/ui/arrow.svg"] = svg(50, 50);
  const Sprite* arrow = g.library().find("ui/arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(g.library().find("ui/next"), next);
  // arrow sorts before button_down, so it takes id 0 and next moves from 2 to 3. Pointers outlive
  // added art, but a stored id may come to mean another sprite.
  EXPECT_EQ(arrow->id, 0);
  EXPECT_EQ(next->id, 3);
}

TEST(SpriteLibrary, DamagedOrAbsurdArtIsASpriteThatDrawsNothingWithOneLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  };
  // Real art is under 40 KB and at most 2400 by 1400 pixels.
  std::string bigFile = svg(100, 100);
  // The last 6 characters are the closing svg tag, so the padding lands inside the picture. The
  // root still declares a valid 100 by 100, which leaves the file's length as the only reason to
  // refuse it.
  bigFile.insert(bigFile.size() - 6, "<path d=\"M0 0" + std::string(1u << 20, ' ') + "L9 9\"/>");
  // The wide picture has 5,000,000 pixels in total, fewer than the 4096 by 4096 one accepted
  // below, so its long side alone must be enough to refuse it.
  const Case cases[] = {
      {"blank", "<svg><rect/></svg>", "the svg root gives no size"},
      {"empty", "", "the svg root gives no size"},
      {"garbage", "\x89PNG\r\n\x1a\n\x01\x02 <<<svg", "the svg root gives no size"},
      {"wide", svg(50000, 100), "a picture of 50000 by 100 pixels"},
      {"huge", svg(5000, 5000), "a picture of 5000 by 5000 pixels"},
      {"heavy", bigFile, "a file of 1048734 bytes"},
  };
  for (const Case& c : cases) {
    // A new game for each case starts the error count at zero, so the exact counts below belong to
    // this picture alone.
    SpriteGame g;
    const std::string path = std::string("art/bad/") + c.name + ".svg";
    g.files[path] = c.text;
    const Sprite* bad = g.library().find(std::string("bad/") + c.name);
    // Damaged art is still found, unlike an unknown name, so a scene that refers to it can load.
    ASSERT_NE(bad, nullptr) << c.name;
    EXPECT_FALSE(bad->drawable()) << c.name;
    EXPECT_EQ(bad->worldSize(), Vec2(0, 0)) << c.name;
    ASSERT_EQ(g.engine.log().errorCount(), 1u) << c.name;
    // rfind with position 0 tests for a prefix: the line must begin with the path and the reason,
    // and may go on after them.
    EXPECT_EQ(g.lastError().rfind("sprite " + path + ": " + c.why, 0), 0u) << g.lastError();
    // The scene showing it loads and draws the rest; the picture says nothing more.
    ASSERT_TRUE(g.load(R"({"objects": [
        {"name": "Bad", "components": [{"type": "SpriteRenderer", "sprite": "bad/)" +
                       std::string(c.name) + R"("}]},
        {"name": "Good", "components": [{"type": "SpriteRenderer", "sprite": "ui/next"}]}]})"))
        << g.lastError();
    g.frames(3);
    const RenderList& list = g.render();
    ASSERT_EQ(list.items.size(), 1u) << c.name;
    EXPECT_EQ(list.items[0].sprite, g.library().find("ui/next"));
    // Loading the scene, three frames and a render must not have repeated the report.
    EXPECT_EQ(g.engine.log().errorCount(), 1u) << c.name;
  }
  // The biggest the game may have still draws.
  SpriteGame g;
  g.files["art/bad/poster.svg"] = svg(4096, 4096);
  EXPECT_TRUE(g.library().require("bad/poster").drawable());
  EXPECT_EQ(g.engine.log().errorCount(), 0u) << g.lastError();
}

TEST(SpriteLibrary, ABrokenPivotsFileIsReportedAndPivotsStayCentred) {
  SpriteGame g;
  // A pivot needs two numbers and this has one. The sprite keeps the centre, and the fault shows
  // up in the log rather than as an exception.
  g.files["art/fx/pivots.json"] = R"({"dot": [1]})";
  EXPECT_EQ(g.library().require("fx/dot").pivot, Vec2(0.5f, 0.5f));
  EXPECT_NE(g.lastError().find("the pivot of 'dot' should be [x, y]"), std::string::npos) << g.lastError();
}

TEST(SpriteRefField, SceneNamesSpritesAndRefusesUnknownOnes) {
  SpriteGame g;
  ASSERT_TRUE(g.load(R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "ui/next"}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": null}]}]})"))
      << g.lastError();
  auto& a = g.engine.require("A").getComponent<SpriteRenderer>();
  EXPECT_EQ(a.sprite.get(), g.library().find("ui/next"));
  EXPECT_FALSE(g.engine.require("B").getComponent<SpriteRenderer>().sprite);
  // Writing a reference gives back the form the scene file uses: the full name, or null for an
  // empty one.
  EXPECT_EQ(FieldCodec<SpriteRef>::write(a.sprite), Json("ui/next"));
  EXPECT_EQ(FieldCodec<SpriteRef>::write(SpriteRef()), Json(nullptr));

  // The bare name lacks its folder, so the whole load fails. The message has to lead an author to
  // the spot: the file, the object's path, the field and the nearest known name.
  EXPECT_FALSE(g.load(R"({"objects": [{"name": "Root", "children": [
      {"name": "Bad", "components": [{"type": "SpriteRenderer", "sprite": "next"}]}]}]})"));
  std::string error = g.lastError();
  EXPECT_NE(error.find("test.json"), std::string::npos) << error;
  EXPECT_NE(error.find("Root/Bad"), std::string::npos) << error;
  EXPECT_NE(error.find("sprite"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown sprite 'next' (did you mean 'ui/next'?)"), std::string::npos) << error;
  // The scene that was there stays.
  EXPECT_NE(g.engine.find("A"), nullptr);

  // A value of the wrong type gets its own message, apart from the one for an unknown name.
  EXPECT_FALSE(g.load(R"({"objects": [{"name": "C", "components": [{"type": "SpriteMask", "sprite": 3}]}]})"));
  EXPECT_NE(g.lastError().find("expected a sprite name or null"), std::string::npos) << g.lastError();
}

}  // namespace
