// The gift room as it ships is the party the child made: the cake as the
// party record has it creamed and piped, the room as it was decorated, each
// thing where every window shows it whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "input/button/pivra_button.h"
#include "platform/photo_album.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_photo.h"
#include "shell/party_record.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

// Wholly inside x -8.4..8.4 of the 16:9 area, and clear of the pause corner.
void expectComposed(const SceneObject& o) {
  const SpriteBounds b = o.getComponent<SpriteRenderer>().worldBounds();
  EXPECT_GE(b.min.x, -8.4f) << o.path();
  EXPECT_LE(b.max.x, 8.4f) << o.path();
  EXPECT_LE(b.max.y, 5.0f) << o.path();
  // Both limits must be passed for a failure: a left edge at -7 is fine while the top stays at
  // 2.5, but with a top of 3.0 the sprite is in the corner.
  EXPECT_FALSE(b.min.x < -6.4f && b.max.y > 2.9f) << o.path() << " reaches into the pause corner";
}

// Looks at the renderer's switch only, so a sprite off screen or fully transparent still counts as
// shown.
bool shown(const SceneObject& o) { return o.getComponent<SpriteRenderer>().isEnabled(); }

// The cones whose piped layer a piping spot of the party's cake lets through.
std::set<int> pipedWith(Engine& e, const SceneObject& spot) {
  std::set<int> cones;
  const auto& mask = spot.getComponent<SpriteMask>();
  // A disabled mask yields the empty set before its range is looked at, so an unpiped spot
  // compares equal to an empty set.
  if (!mask.isEnabled()) return cones;
  // Each layer's sorting order is read from the loaded scene, so renumbering the layers there
  // needs no change here as long as the masks follow.
  for (int n = 1; n <= 5; ++n)
    if (mask.affects(
            e.findPath("PartyCake/Piped/Piped" + std::to_string(n))->getComponent<SpriteRenderer>().sortingOrder))
      cones.insert(n);
  return cones;
}

// The fruits made on the cake, in the order they are drawn.
std::vector<const SceneObject*> fruitsOn(const SceneObject& cake) {
  // The pointers borrow from the cake's children and last only while those objects live. The name
  // test is a prefix match, so cream, piping and necklace are passed over.
  std::vector<const SceneObject*> out;
  for (const auto& child : cake.children())
    if (auto* r = child->findComponent<SpriteRenderer>(); r && r->sprite.name().rfind("creaming/fruit_", 0) == 0)
      out.push_back(child.get());
  return out;
}

TEST(GiftParty, TheRoomShowsTheCakeAsCreamedAndPipedAndTheRoomAsDecorated) {
  ShippedGame g;
  // The record is shared and reached through a reference; it is filled before start so that the
  // room is built from it.
  party::PartyRecord& made = party::PartyRecord::current();
  made.cake.creamed = true;
  // Each pair is a spot, counted from 1, and the cone used there: {30, 5} is cone 5 on spot 30.
  made.cake.piped = {{1, 2}, {30, 5}, {12, 2}};
  made.cake.necklace = 3;
  // A fruit is its number, then its x and y in the cake's own space, as the localPosition checks
  // below read them.
  made.cake.fruits = {{2, 0.5f, 1.2f}, {5, -1.0f, 0.4f}};
  // Balloons 2 and 4, heart 1, then the numbers that pick the banner and the birthday text.
  made.room = {{2, 4}, {1}, 3, 2};
  ASSERT_TRUE(g.start("Gift"));
  Engine& e = g.engine;

  const SceneObject& cake = e.require("PartyCake");
  EXPECT_TRUE(shown(*e.findPath("PartyCake/Cream")));
  const auto& spots = e.findPath("PartyCake/PipingSpots")->children();
  ASSERT_EQ(spots.size(), 37u);
  for (std::size_t k = 0; k < spots.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // k counts from 0 and spots from 1, so k = 11 is spot 12 and expects {2}. Comparing whole sets
    // also catches a second cone showing through the same spot, and the 34 spots not in the record
    // must show none.
    const std::set<int> expected = k + 1 == 1 || k + 1 == 12 ? std::set<int>{2}
                                   : k + 1 == 30             ? std::set<int>{5}
                                                             : std::set<int>{};
    EXPECT_EQ(pipedWith(e, *spots[k]), expected);
  }
  const SceneObject& necklace = *e.findPath("PartyCake/Necklace");
  EXPECT_TRUE(shown(necklace));
  EXPECT_EQ(necklace.getComponent<SpriteRenderer>().sprite.name(), "creaming/necklace_3");
  const auto fruits = fruitsOn(cake);
  // Fatal on a mismatch, because the lines below index both entries.
  ASSERT_EQ(fruits.size(), 2u);
  EXPECT_EQ(fruits[0]->getComponent<SpriteRenderer>().sprite.name(), "creaming/fruit_2");
  EXPECT_EQ(fruits[1]->getComponent<SpriteRenderer>().sprite.name(), "creaming/fruit_5");
  EXPECT_EQ(fruits[0]->localPosition().x, 0.5f);
  EXPECT_EQ(fruits[1]->localPosition().y, 0.4f);
  const int necklaceOrder = necklace.getComponent<SpriteRenderer>().sortingOrder;
  EXPECT_GT(fruits[0]->getComponent<SpriteRenderer>().sortingOrder, necklaceOrder) << "the fruits sit on the necklace";
  // The later fruit in the record is drawn over the earlier one.
  EXPECT_GT(fruits[1]->getComponent<SpriteRenderer>().sortingOrder,
            fruits[0]->getComponent<SpriteRenderer>().sortingOrder);

  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const SceneObject& balloon = *e.findPath("PartyRoom/Balloons/Balloon" + std::to_string(n));
    const SceneObject& heart = *e.findPath("PartyRoom/Balloons/Heart" + std::to_string(n));
    EXPECT_EQ(shown(balloon), n == 2 || n == 4);
    EXPECT_EQ(shown(heart), n == 1);
    // Hidden balloons and hearts are measured too, so each one fits whichever of them a child
    // picks.
    expectComposed(balloon);
    expectComposed(heart);
  }
  EXPECT_EQ(e.findPath("PartyRoom/Balloons/Balloon2")->getComponent<SpriteRenderer>().sprite.name(),
            "decoration/balloon_blue_hung");
  const SceneObject& banner = *e.findPath("PartyRoom/Banner");
  const SceneObject& text = *e.findPath("PartyRoom/BirthdayText");
  EXPECT_TRUE(shown(banner) && shown(text));
  EXPECT_EQ(banner.getComponent<SpriteRenderer>().sprite.name(), "decoration/banner_pennants");
  EXPECT_EQ(text.getComponent<SpriteRenderer>().sprite.name(), "decoration/text_ribbon");
  for (const SceneObject* o : {&banner, &text, &cake}) expectComposed(*o);
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

TEST(GiftParty, WithNoPartyMadeTheCakeStandsBareInAPlainRoom) {
  ShippedGame g;
  ASSERT_TRUE(g.start("Gift"));
  Engine& e = g.engine;
  EXPECT_FALSE(shown(*e.findPath("PartyCake/Cream")));
  EXPECT_FALSE(shown(*e.findPath("PartyCake/Necklace")));
  // These checks rest on the record being empty when the test begins, as nothing here fills it.
  for (const auto& spot : e.findPath("PartyCake/PipingSpots")->children())
    EXPECT_FALSE(spot->getComponent<SpriteMask>().isEnabled());
  EXPECT_TRUE(fruitsOn(e.require("PartyCake")).empty());
  for (const char* path : {"PartyRoom/Banner", "PartyRoom/BirthdayText"}) EXPECT_FALSE(shown(*e.findPath(path)));
  for (const auto& balloon : e.findPath("PartyRoom/Balloons")->children()) EXPECT_FALSE(shown(*balloon));
  EXPECT_EQ(e.log().errorCount(), 0u) << g.lastError();
}

// A party written by some other game (a number past the stage's lists) is
// one error line; the stage plays on.
TEST(GiftParty, ANecklaceTheStageDoesNotHaveIsOneErrorLine) {
  ShippedGame g;
  party::PartyRecord::current().cake.necklace = 9;
  ASSERT_TRUE(g.start("Gift"));
  // A full second of frames runs before the count, so an error repeated on every frame would show
  // up as more than one.
  g.seconds(1);
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("necklaces[9]"), std::string::npos) << g.lastError();
  g.tap(0, -0.97f);
  g.seconds(0.2);
  // A box's button turns off once it has answered a press, which shows the stage still takes taps
  // after the error.
  EXPECT_FALSE(g.engine.require("Front1").getComponent<PivraButton>().isEnabled()) << "the first box opens";
}


// The photo is of the party: the pause button in its corner is left out of
// it, and is back on screen for the child at once.
TEST(GiftParty, ThePhotoLeavesThePauseButtonOut) {
  ShippedGame g;
  // Notes whether the pause button is drawn at the very moment the picture is taken, which the
  // test could not see from outside the call.
  struct Watching : PhotoCamera {
    Engine* engine = nullptr;
    std::vector<bool> pauseSeen;
    std::optional<PhotoPixels> draw(int width, int height, std::string&) override {
      pauseSeen.push_back(engine->require("Pause Button").getComponent<SpriteRenderer>().isEnabled());
      PhotoPixels p;
      p.width = width;
      p.height = height;
      // Three bytes a pixel; the cast comes first so that the whole product is worked out in
      // size_t rather than int.
      p.rgb.assign(static_cast<std::size_t>(width) * height * 3, 200);
      return p;
    }
    std::string encodePng(const PhotoPixels&) override { return {}; }
  };
  const auto folder = std::filesystem::temp_directory_path() / "party-gift-photo";
  // Clears what an earlier run may have left, since a failed ASSERT returns before the removal at
  // the end.
  std::filesystem::remove_all(folder);
  PhotoAlbum& album = g.engine.addSystem<PhotoAlbum>(g.engine, folder);
  auto camera = std::make_unique<Watching>();
  // Taken before the move below empties the unique_ptr; the camera itself stays where it is, now
  // owned by the album.
  Watching& watching = *camera;
  watching.engine = &g.engine;
  album.setCamera(std::move(camera));
  ASSERT_TRUE(g.start("Gift"));
  // Without this, a button that was hidden all along would pass the check on the photo.
  ASSERT_TRUE(g.engine.require("Pause Button").getComponent<SpriteRenderer>().isEnabled());
  party::takePartyPhoto(g.engine);
  album.finishWriting();
  // One element, false: the camera drew exactly once, with the button hidden.
  EXPECT_EQ(watching.pauseSeen, std::vector<bool>{false});
  EXPECT_TRUE(g.engine.require("Pause Button").getComponent<SpriteRenderer>().isEnabled()) << "back at once";
  std::filesystem::remove_all(folder);
}

}  // namespace
