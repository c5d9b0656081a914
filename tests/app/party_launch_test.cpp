// The game as launched, on a data folder: the party kept there from the last
// launch is the one the gift room shows, a party file that does not read
// costs the party and not the game, and Play on the home menu starts a new
// party in the file too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/headless_runner.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class PartyLaunchTest : public ::testing::Test {
 protected:
  // The current party is one record for the whole process, so it is emptied both before and after
  // a test; otherwise a party from one test would show up in the next. The data folder is made
  // here because keep() only opens a file and creates no folder.
  void SetUp() override {
    dir = testing_support::scratchFolder("launch");
    fs::create_directories(dir / "data");
    party::PartyRecord::current() = {};
  }
  void TearDown() override {
    party::PartyRecord::current() = {};
    fs::remove_all(dir);
  }
  void keep(const std::string& party) { std::ofstream(dir / "data" / "party.json") << party; }
  std::string kept() const {
    std::ifstream in(dir / "data" / "party.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Options carry the path of a script and not its text, so the text goes to a file first. The
  // stream is a temporary, so the file is written and closed before the options are returned. A
  // second call in the same test overwrites play.script.
  app::Options launch(const std::string& scene, const std::string& script) {
    app::Options o;
    o.headless = true;
    o.assets = SHIPPED_ASSETS;
    o.dataDir = (dir / "data").string();
    o.scene = scene;
    o.script = (dir / "play.script").string();
    std::ofstream(o.script) << script;
    return o;
  }
  fs::path dir;
};

// The four outfit values differ from one another, so two of them read in swapped order would fail
// the comparison with Outfit{2, 1, 4, 0}.
const char* kParty = R"({"room": {"balloons": [3], "hearts": [], "banner": 3, "text": 1},
                         "outfit": {"glasses": 2, "bow": 1, "cap": 4, "pattern": 0}})";

TEST_F(PartyLaunchTest, TheGiftRoomShowsThePartyKeptFromTheLastLaunch) {
  keep(kParty);
  std::ostringstream out, err;
  app::Runner runner(launch("Gift", "wait 0.5\n"), out, err);
  ASSERT_TRUE(runner.prepare()) << err.str();
  ASSERT_EQ(runner.run(), 0) << out.str();
  const platform::Engine& e = runner.engine();
  const auto& banner = e.findPath("PartyRoom/Banner")->getComponent<platform::SpriteRenderer>();
  EXPECT_TRUE(banner.isEnabled());
  EXPECT_EQ(banner.sprite.name(), "decoration/banner_pennants");
  // The entry in "balloons" picks the object by number: [3] shows Balloon3.
  EXPECT_TRUE(e.findPath("PartyRoom/Balloons/Balloon3")->getComponent<platform::SpriteRenderer>().isEnabled());
  EXPECT_EQ(party::PartyRecord::current().outfit, (party::Outfit{2, 1, 4, 0}));
  EXPECT_EQ(e.log().errorCount(), 0u) << out.str();
}

TEST_F(PartyLaunchTest, ADamagedPartyFileCostsThePartyAndOneErrorLineAndTheGamePlaysOn) {
  // The JSON stops where the banner's value should stand, as after a write cut short.
  keep("{\"room\": {\"banner\": ");
  std::ostringstream out, err;
  app::Runner runner(launch("Gift", "wait 1\ntap 0 -0.97\nwait 0.5\nexpect inactive bg\n"), out, err);
  ASSERT_TRUE(runner.prepare()) << err.str();
  // A logged error does not raise the status by itself: the run still ends with 0 because the
  // script's expectation holds.
  EXPECT_EQ(runner.run(), 0) << out.str();
  EXPECT_EQ(runner.engine().log().errorCount(), 1u) << out.str();
  EXPECT_NE(out.str().find("party file 'party.json' is damaged"), std::string::npos) << out.str();
  EXPECT_TRUE(party::PartyRecord::current().empty());
  EXPECT_TRUE(fs::exists(dir / "data" / "party.json.damaged"));
}

TEST_F(PartyLaunchTest, PlayOnTheHomeMenuStartsANewPartyInTheFileToo) {
  keep(kParty);
  std::ostringstream out, err;
  // Until Play, the home menu has the last party.
  app::Runner home(launch("Scene1", "wait 0.5\ntap 1.9 -1.35\nwait 0.3\nexpect log play game\n"), out, err);
  ASSERT_TRUE(home.prepare()) << err.str();
  // The file is read by the end of prepare(), so banner 3 is there before the first frame of
  // run(); the tap in the script then empties the record.
  EXPECT_EQ(party::PartyRecord::current().room.banner, 3);
  EXPECT_EQ(home.run(), 0) << out.str();
  EXPECT_TRUE(party::PartyRecord::current().empty());
  const std::string file = kept();
  // Both checks are needed: a file left as it was would still say 3, while a missing one, which
  // kept() returns as empty text, would pass this check and fail the next.
  EXPECT_EQ(file.find("\"banner\": 3"), std::string::npos) << file;
  EXPECT_NE(file.find("\"banner\": 0"), std::string::npos) << file;
  EXPECT_EQ(home.engine().log().errorCount(), 0u) << out.str();
}

}  // namespace
