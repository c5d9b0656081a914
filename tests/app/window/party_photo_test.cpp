// The party photo taken by the headless game as it ships: its size and
// framing whatever the window's shape, the last twelve kept, and the photo
// hanging on the home menu's wall in the next run.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/window/front_end.h"
#include "support/photo_files.h"

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::scratchFolder;

namespace {

const std::string kAssets = SHIPPED_ASSETS;
const std::string kGame = std::string(TEST_FIXTURES) + "/game";

// Runs the whole game on a scratch folder made anew for each test. Runs given the same data name
// share their photos, as two starts of the game would; another name starts with none.
class PartyPhotoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratchFolder("photo");
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Plays a script headless at a window size on the data folder; the log is returned.
  std::string play(const std::string& size, const std::string& script, const std::string& data = "data") {
    // Numbered, so that a later run in the same test does not write over an earlier script.
    const fs::path file = dir / ("run" + std::to_string(++runs) + ".script");
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // game reads it.
    std::ofstream(file) << script;
    std::ostringstream out, err;
    const int status = app::runParty({"--headless", "--assets", kAssets, "--size", size, "--data-dir",
                                      (dir / data).string(), "--script", file.string()},
                                     out, err, kAssets, (dir / data).string());
    // These checks do not stop the test: the caller still gets the log of a run that failed.
    EXPECT_EQ(status, 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("errors: 0"), std::string::npos) << out.str();
    return out.str();
  }
  std::vector<fs::path> photos(const std::string& data = "data") const {
    std::vector<fs::path> files;
    // Throws if the folder is not there, which ends the test as a failure.
    for (const auto& e : fs::directory_iterator(dir / data / "photos")) files.push_back(e.path());
    // A directory is listed in no set order. Sorted by name, the list can be compared with the
    // log's, which holds as long as the names sort in the order the photos were taken.
    std::sort(files.begin(), files.end());
    return files;
  }
  // The names the log says the photos were kept as, in order.
  static std::vector<std::string> keptNames(const std::string& log) {
    std::vector<std::string> names;
    const std::string mark = "party photo kept as photos/";
    // The name runs from the end of the mark to the end of the line. With the mark, 27 characters
    // long, at 10 and the line's end at 50, it is 50 - 10 - 27 = 13 characters.
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1))
      names.push_back(log.substr(at + mark.size(), log.find('\n', at) - at - mark.size()));
    return names;
  }

  fs::path dir;
  int runs = 0;
};

// The width and height a PNG's header declares.
std::pair<int, int> declaredSize(const std::string& png) {
  auto at = [&](std::size_t i) {
    // PNG numbers are big-endian: 720 is stored as 00 00 02 D0, and 2 x 256 + 208 gives it back.
    // Without the unsigned cast a byte such as D0 could turn negative and spoil the higher bits.
    return int(static_cast<unsigned char>(png[i])) << 24 | int(static_cast<unsigned char>(png[i + 1])) << 16 |
           int(static_cast<unsigned char>(png[i + 2])) << 8 | int(static_cast<unsigned char>(png[i + 3]));
  };
  EXPECT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // Eight bytes of signature, four of length and the four letters IHDR come first, which puts the
  // width at 16 and the height at 20.
  return png.size() >= 24 ? std::pair<int, int>{at(16), at(20)} : std::pair<int, int>{0, 0};
}

// How far apart two pictures of one size are: the mean difference of their channels, 0..255.
double meanDifference(const fs::path& a, const fs::path& b) {
  SDL_Surface* sa = IMG_Load(a.string().c_str());
  SDL_Surface* sb = IMG_Load(b.string().c_str());
  // Stays this large when a picture does not load or the sizes differ, so a caller asking for a
  // small difference fails.
  double total = 1e9;
  if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
    // Both become three bytes a pixel, so files stored in different formats compare channel by
    // channel and alpha is left out.
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGB24, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGB24, 0);
    double sum = 0;
    for (int y = 0; y < ca->h; ++y) {
      // Rows are stepped by the pitch, as a surface may pad them beyond width x 3 bytes.
      const auto* ra = static_cast<const std::uint8_t*>(ca->pixels) + y * ca->pitch;
      const auto* rb = static_cast<const std::uint8_t*>(cb->pixels) + y * cb->pitch;
      for (int x = 0; x < ca->w * 3; ++x) sum += std::abs(int(ra[x]) - int(rb[x]));
    }
    total = sum / (double(ca->w) * ca->h * 3);
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  if (sa) SDL_FreeSurface(sa);
  if (sb) SDL_FreeSurface(sb);
  return total;
}

TEST_F(PartyPhotoRun, AfterTheWalkthroughThePhotoIs1280x720WhateverTheWindow) {
  // One window wider than 16:9 and one narrower (4:3), so the framing is tried both ways.
  for (const std::string size : {"1600x720", "1024x768"}) {
    SCOPED_TRACE(size);
    // A data folder for each size, so exactly one photo is expected in each.
    const std::string data = "data-" + size;
    // The gift stage's flash takes it.
    const std::string log = play(size, "play " + kGame + "/walkthrough.script\n", data);
    ASSERT_EQ(keptNames(log).size(), 1u);
    ASSERT_EQ(photos(data).size(), 1u);
    EXPECT_EQ(declaredSize(readBytes(photos(data).front())), (std::pair<int, int>{1280, 720}));
  }
}

TEST_F(PartyPhotoRun, ThePhotoShowsThe16By9AreaAsA1280x720ScreenWould) {
  const std::string atHome = "wait 3.2\nexpect scene Scene1\n";
  // The screen itself at 1280x720 is the picture the photos below are measured against.
  play("1280x720", atHome + "shot " + (dir / "screen.png").string() + "\n", "screen");
  for (const std::string size : {"1600x720", "1024x768"}) {
    SCOPED_TRACE(size);
    const std::string data = "data-" + size;
    play(size, atHome + "photo\n", data);
    ASSERT_EQ(photos(data).size(), 1u);
    // The same picture, but for the art drawn at the window's own scale.
    EXPECT_LT(meanDifference(photos(data).front(), dir / "screen.png"), 3.0);
  }
}

TEST_F(PartyPhotoRun, TheLastTwelveAreKeptTheOldestGone) {
  std::string script = "wait 3.2\n";
  // One more than is kept, so exactly the first has to go.
  for (int i = 0; i < 13; ++i) script += "photo\n";
  const std::vector<std::string> kept = keptNames(play("1280x720", script));
  ASSERT_EQ(kept.size(), 13u);
  std::vector<std::string> left;
  for (const fs::path& p : photos()) left.push_back(p.filename().string());
  // Compares names and not just the count: losing any photo but the oldest would fail here.
  EXPECT_EQ(left, std::vector<std::string>(kept.begin() + 1, kept.end()));
}

TEST_F(PartyPhotoRun, APhotoOutlastsTheRunAndHangsOnTheHomeMenuInTheNext) {
  const std::vector<std::string> kept = keptNames(play("1280x720", "wait 3.2\nphoto\n"));
  ASSERT_EQ(kept.size(), 1u);
  const fs::path dump = dir / "home.json";
  // The same data folder as the run before, which is how the photo gets here, but another window
  // size.
  play("1600x720", "wait 3.2\nexpect scene Scene1\nexpect active Photo Frame\ndump " + dump.string() + "\n");

  const nlohmann::json scene = nlohmann::json::parse(readBytes(dump));
  // Stays empty if the object or its renderer is missing from the dump, and the comparison below
  // then fails.
  std::string hung;
  for (const auto& o : scene["objects"])
    if (o["path"] == "Photo Frame/Photo")
      for (const auto& c : o["components"])
        if (c["type"] == "SpriteRenderer") hung = c["fields"]["sprite"].get<std::string>();
  EXPECT_EQ(hung, "photos/" + kept.front());
}

TEST_F(PartyPhotoRun, ThePhotoLineFailsARunThatCannotDrawIt) {
  const fs::path file = dir / "photo.script";
  std::ofstream(file) << "wait 3.2\nphoto\n";
  std::ostringstream out, err;
  // Called directly, since play() expects a status of 0 and this run has to end with 1.
  const int status = app::runHeadless({"--headless", "--assets", kAssets, "--script", file.string()}, out, err, kAssets,
                                      (dir / "data").string());
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.str().find("expect failed: photo: no photo was kept"), std::string::npos) << out.str();
}

}  // namespace
