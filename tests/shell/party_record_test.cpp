// The party the child made, kept in "party.json" beside the settings: read
// back as it was written, a file that does not read costing the party (or
// the parts that do not read) and never the game, and two games on one
// folder keeping each other's parts.

#include "shell/party_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine.h"
#include "platform/settings_store.h"
#include "shell/party_file.h"
#include "support/scratch_folder.h"

using namespace platform;
using party::PartyRecord;
namespace fs = std::filesystem;

namespace {

// Every game() made on the folder plays the part of another launch, so a second record can learn
// of the party only through the file.
class PartyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder need not exist yet: the in-memory test ends by expecting that nothing has made
    // it.
    dir = testing_support::scratchFolder("record");
    file = dir / "party.json";
  }
  void TearDown() override { fs::remove_all(dir); }

  // A game whose settings live in the folder.
  std::unique_ptr<Engine> game() {
    auto e = std::make_unique<Engine>();
    e->setSettings(std::make_unique<SettingsStore>(dir / "settings.json", e->log()));
    return e;
  }
  void write(const std::string& text) {
    // ofstream does not create folders, and the case loop below removes the whole folder before
    // each write.
    fs::create_directories(dir);
    std::ofstream(file) << text;
  }
  std::string read() const {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir, file;
};

std::string lastLine(const Engine& e) { return e.log().lines().empty() ? "" : e.log().lines().back().text; }

// A party with something in every part.
PartyRecord made() {
  // No part is left at its default, so one that is lost between launches shows up as a difference.
  // The fruit positions are exact binary fractions, which lets them compare equal after a trip
  // through text.
  PartyRecord r;
  r.outfit = {3, 5, 2, 1};
  r.cake.creamed = true;
  r.cake.piped = {{1, 3}, {24, 3}, {30, 4}};
  r.cake.necklace = 2;
  r.cake.fruits = {{1, 0.5f, 1.25f}, {4, -1.5f, 0.75f}};
  // Balloons come first, the banner third and the text fourth, as the file cases below show:
  // balloons 1 and 3, banner 4, text 1.
  r.room = {{1, 3}, {2}, 4, 1};
  return r;
}

TEST_F(PartyRecordTest, WhatEachStageWroteIsThePartyOfTheNextLaunch) {
  {
    auto e = game();
    PartyRecord r;
    r.open(*e);
    EXPECT_EQ(r.file(), file);
    EXPECT_TRUE(r.empty());
    const PartyRecord m = made();
    r.setOutfit(*e, m.outfit);
    r.setCake(*e, m.cake);
    r.setRoom(*e, m.room);
    EXPECT_EQ(e->log().errorCount(), 0u);
  }
  auto e = game();
  PartyRecord again;
  again.open(*e);
  const PartyRecord m = made();
  EXPECT_EQ(again.outfit, m.outfit);
  EXPECT_EQ(again.cake, m.cake);
  EXPECT_EQ(again.room, m.room);
  // A new play: nothing is left of the last party, in the file either.
  again.startNew(*e);
  EXPECT_TRUE(again.empty());
  // A third record reads the folder, because again being empty would only prove that startNew
  // cleared the memory.
  PartyRecord after;
  after.open(*e);
  EXPECT_TRUE(after.empty());
  EXPECT_EQ(e->log().errorCount(), 0u);
}

TEST_F(PartyRecordTest, WithSettingsInMemoryThePartyStaysInMemory) {
  Engine e;
  PartyRecord r = made();
  r.open(e);
  EXPECT_FALSE(r.file());
  EXPECT_EQ(r.outfit, made().outfit);  // left as it is
  // made() filled the cake, so an empty one afterwards proves that the setter still works when
  // there is no file to write.
  r.setCake(e, {});
  EXPECT_TRUE(r.cake.piped.empty());
  EXPECT_FALSE(fs::exists(dir));
}

struct FileCase {
  const char* what;
  const char* text;  // nullptr: no file
  int errors;
  bool setAside;
  party::Outfit outfit;
  party::Room room;
};

// Parts stand or fall one by one. In "a bad part" the word "pink" costs the cake, while glasses 2
// and bow 1 survive as {2, 1, 0, 0} and the banner stays 3. A glasses value of -1 costs the
// outfit, yet balloons [2, 1] still arrive, sorted to {1, 2}. 1e300 does not fit a float, so that
// cake goes and cap 4 stays. An object with none of the known parts counts as damaged, but a
// missing part beside a good one is no error.
TEST_F(PartyRecordTest, AFileThatDoesNotReadCostsThePartyOrItsBadPartsAndOneErrorLine) {
  // clang-format off
  const FileCase cases[] = {
      {"missing", nullptr, 0, false, {}, {}},
      {"empty", "", 1, true, {}, {}},
      {"not JSON", "{\"outfit\": {\"glasses\": 2", 1, true, {}, {}},
      {"no object", "[1, 2, 3]", 1, true, {}, {}},
      {"foreign", "{\"sounds\": 1, \"RateUs\": 0}", 1, true, {}, {}},
      {"a bad part", "{\"outfit\": {\"glasses\": 2, \"bow\": 1}, \"cake\": {\"piped\": [[1, \"pink\"]]},"
                     " \"room\": {\"banner\": 3}}", 1, true, {2, 1, 0, 0}, {{}, {}, 3, 0}},
      {"a number out of range", "{\"outfit\": {\"glasses\": -1}, \"room\": {\"balloons\": [2, 1]}}",
       1, true, {}, {{1, 2}, {}, 0, 0}},
      {"a fruit far away", "{\"cake\": {\"fruits\": [[1, 1e300, 0]]}, \"outfit\": {\"cap\": 4}}",
       1, true, {0, 0, 4, 0}, {}},
      {"whole, parts missing", "{\"room\": {\"text\": 2}}", 0, false, {}, {{}, {}, 0, 2}},
  };
  // clang-format on
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A damaged copy left by the case before would satisfy the setAside check, so each case starts
    // without a folder.
    fs::remove_all(dir);
    if (c.text) write(c.text);
    auto e = game();
    PartyRecord r;
    r.open(*e);
    EXPECT_EQ(e->log().errorCount(), static_cast<std::size_t>(c.errors)) << lastLine(*e);
    if (c.errors) {
      EXPECT_NE(lastLine(*e).find("party.json"), std::string::npos);
    }
    EXPECT_EQ(fs::exists(dir / "party.json.damaged"), c.setAside);
    EXPECT_EQ(r.outfit, c.outfit);
    EXPECT_EQ(r.room, c.room);
    EXPECT_TRUE(r.cake.piped.empty() && r.cake.fruits.empty());
    // What is read is what the next launch reads, with no second error line.
    auto next = game();
    // The surviving parts must be readable again without an error, so after a bad part the first
    // open has to leave a good party.json behind, not just set the old one aside.
    PartyRecord later;
    later.open(*next);
    EXPECT_EQ(later.outfit, c.outfit);
    EXPECT_EQ(later.room, c.room);
    EXPECT_EQ(next->log().errorCount(), 0u);
  }
}

// A setter looks at the file again before it writes, which is how damage done after open is
// noticed. The first pass leaves "party.json.damaged" and the second "party.json.damaged-2", with
// one error line each.
TEST_F(PartyRecordTest, AFileDamagedWhileTheGameRunsIsSetAsideByTheNextWriteAndEachCopyKeepsItsName) {
  auto e = game();
  PartyRecord r;
  r.open(*e);
  r.setOutfit(*e, made().outfit);
  for (int n = 1; n <= 2; ++n) {
    write("not a party");
    r.setRoom(*e, made().room);
    EXPECT_EQ(e->log().errorCount(), static_cast<std::size_t>(n));
  }
  EXPECT_TRUE(fs::exists(dir / "party.json.damaged"));
  EXPECT_TRUE(fs::exists(dir / "party.json.damaged-2"));
  PartyRecord after;
  after.open(*e);
  EXPECT_EQ(after.room, made().room);
  // r still holds the outfit in memory, but setRoom writes only the room into the new file.
  EXPECT_EQ(after.outfit, party::Outfit{}) << "the outfit went with the damaged file";
  EXPECT_EQ(e->log().errorCount(), 2u);
}

TEST_F(PartyRecordTest, TwoGamesOnOneFolderKeepEachOthersParts) {
  auto a = game(), b = game();
  PartyRecord ra, rb;
  // Both records open before either game writes, so neither can have picked up the other's part by
  // reading.
  ra.open(*a);
  rb.open(*b);
  const PartyRecord m = made();
  ra.setOutfit(*a, m.outfit);
  rb.setCake(*b, m.cake);  // b never read a's outfit
  ra.setRoom(*a, m.room);  // nor a b's cake
  EXPECT_TRUE(ra.cake.piped.empty()) << "each game shows its own party";
  auto c = game();
  PartyRecord after;
  after.open(*c);
  EXPECT_EQ(after.outfit, m.outfit);
  EXPECT_EQ(after.cake, m.cake);
  EXPECT_EQ(after.room, m.room);
  EXPECT_EQ(a->log().errorCount() + b->log().errorCount() + c->log().errorCount(), 0u);
}

TEST(PartyParts, AFruitTooManyPushesOutTheFirstAndASpotPipedAgainTakesTheNewColour) {
  party::Cake cake;
  // The cake holds 40 fruits, so 45 push out k = 1 to 5: the front is k = 6 at 0.06 and the back k
  // = 45 at 0.45.
  for (int k = 1; k <= 45; ++k) cake.addFruit({1 + k % 5, static_cast<float>(k) / 100, 0});
  ASSERT_EQ(cake.fruits.size(), 40u);
  EXPECT_FLOAT_EQ(cake.fruits.front().x, 0.06f);
  EXPECT_FLOAT_EQ(cake.fruits.back().x, 0.45f);
  cake.pipe(7, 1);
  cake.pipe(3, 2);
  cake.pipe(7, 5);
  // Spot 7 keeps its place at the front and only its colour changes, from 1 to 5.
  EXPECT_EQ(cake.piped, (std::vector<party::PipedSpot>{{7, 5}, {3, 2}}));
  party::Room room;
  // Kind 1 goes to the hearts; hanging 3, 1, 3 leaves them sorted and without the duplicate.
  for (int n : {3, 1, 3}) room.hang(1, n);
  EXPECT_EQ(room.hearts, (std::vector<int>{1, 3}));
  EXPECT_TRUE(room.balloons.empty());
}

}  // namespace
