// The opening: the ingredients hop onto the table one after another, each to
// its own spot, and a table with more things than spots stops at the last spot.

#include <gtest/gtest.h>

#include "stages/mixing/mixing_fixture.h"
#include "stages/mixing/mixing_names.h"

using namespace mixing_test;

namespace {

// Builds a table with a chosen number of children and landing spots and runs the opening of
// MixingScript on it. Things start at (12, -1) and spot i lies at x = -6 + 2i, so the tests can
// work out where and when each thing must be.
Json tableOf(int things, int spots) {
  Json children = Json::array(), itpst = Json::array();
  for (int i = 0; i < things; ++i) children.push_back(object("Thing" + std::to_string(i), {12, -1, 0}, Json::array()));
  for (int i = 0; i < spots; ++i) itpst.push_back({-6 + 2 * i, -1.2});
  return {{"objects",
           {object(names::kTable, {0, 0, 0}, Json::array(), children),
            object("Stage", {0, 0, 0}, {{{"type", "MixingScript"}, {"Itpst", itpst}}})}}};
}

TEST(OpeningHop, EachThingLandsOnItsSpotHalfASecondAfterTheOneBefore) {
  MixingGame g(tableOf(7, 7));
  for (int i = 0; i < 7; ++i) {
    SceneObject& thing = g.at(("Thing" + std::to_string(i)).c_str());
    // Reckoned from the clock, so errors do not add up over the rounds. Thing 2 is sampled at 1.95
    // s and 2.05 s, on either side of its landing at 2 s.
    g.seconds(0.5 + 0.5 * i + 0.45 - g.engine.clock().time);
    EXPECT_GT(thing.localPosition().x, -6.0f + 2 * i + 0.1f) << "still on its way " << i;
    g.seconds(0.1);
    EXPECT_LT(distance(thing.localPosition(), {-6.0f + 2 * i, -1.2f, 0}), 1e-4f) << i;
  }
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(OpeningHop, MoreThingsThanSpotsEndsWithOneErrorLine) {
  MixingGame g(tableOf(4, 2));
  // The fourth thing would land at 2.5 s, so after 4 s the last two are not merely late.
  g.seconds(4);
  EXPECT_LT(distance(g.at("Thing1").localPosition(), {-4, -1.2f, 0}), 1e-4f);
  EXPECT_EQ(g.at("Thing2").localPosition(), (Vec3{12, -1, 0}));
  EXPECT_EQ(g.at("Thing3").localPosition(), (Vec3{12, -1, 0}));
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("Itpst[2]"), std::string::npos) << g.lastError();
}

}  // namespace
