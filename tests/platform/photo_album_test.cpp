/*
 * Drives a PhotoAlbum through taking, writing, pruning and showing photos, with a fake camera and
 * a clock the test sets by hand. The fixture gives each test a scratch folder, an engine and an
 * album that reads its time from the field now. A photo goes from take() to finishWriting(), and
 * only after the second call do the tests look at the folder, the log lines about keeping it and
 * the written count. PngCheck tests the checker separately, on bytes in memory.
 */
#include "platform/photo_album.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/register_platform.h"
#include "platform/sprites/sprite_library.h"
#include "support/photo_files.h"

using namespace platform;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Draws a small grey picture, and remembers the sizes it was asked for.
struct FakeCamera : PhotoCamera {
  // Not owned: points at the fixture's list, and null means the sizes are not recorded.
  std::vector<std::pair<int, int>>* asked = nullptr;
  bool drawFails = false;
  bool encodeFails = false;
  std::optional<PhotoPixels> draw(int width, int height, std::string& problem) override {
    if (asked) asked->push_back({width, height});
    if (drawFails) {
      problem = "no surface";
      return std::nullopt;
    }
    PhotoPixels p;
    p.width = 4;
    p.height = 2;
    // 4 x 2 pixels at three bytes each make 24.
    p.rgb.assign(24, 200);
    return p;
  }
  std::string encodePng(const PhotoPixels& pixels) override {
    // An empty string is how a camera reports that encoding failed.
    return encodeFails ? std::string() : app::encodePhotoPng(pixels);
  }
};

// 2027-01-04 05:12:17 UTC.
const std::chrono::system_clock::time_point kMorning{std::chrono::seconds(1799039537)};

class PhotoAlbumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratchFolder("photos");
    installPlatformSystems(engine);
    // The clock captures the fixture, not a value, so a test that changes now changes the time of
    // the next photo.
    album = &engine.addSystem<PhotoAlbum>(engine, dir / "photos", [this] { return now; });
  }
  void TearDown() override { fs::remove_all(dir); }
  // The reference is taken before the pointer is moved into the album. It stays usable only while
  // the album keeps this camera, so don't hold it past another setCamera().
  FakeCamera& camera() {
    auto c = std::make_unique<FakeCamera>();
    FakeCamera& ref = *c;
    ref.asked = &asked;
    album->setCamera(std::move(c));
    return ref;
  }
  // Directory order is unspecified, hence the sort. The iterator throws if the photos folder does
  // not exist, so call this only once something has been written there.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "photos")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
  Engine engine;
  PhotoAlbum* album = nullptr;
  std::chrono::system_clock::time_point now = kMorning;
  std::vector<std::pair<int, int>> asked;
};

TEST_F(PhotoAlbumTest, APhotoIsDrawnAt1280x720AndWrittenWholeUnderItsTime) {
  camera();
  ASSERT_TRUE(album->take());
  EXPECT_TRUE(album->writing());
  album->finishWriting();
  EXPECT_FALSE(album->writing());

  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1280, 720}}));
  EXPECT_EQ(filesInFolder(), std::vector<std::string>{"photo-20270104-051217-000.png"});  // no temporary file left
  std::string problem;
  // The width read back is the fake's 4, not 1280, because the fake records the requested size but
  // draws its own.
  auto size = checkPng(readBytes(dir / "photos" / "photo-20270104-051217-000.png"), problem);
  ASSERT_TRUE(size) << problem;
  EXPECT_EQ(size->width, 4);
  EXPECT_TRUE(engine.log().contains("party photo kept as photos/photo-20270104-051217-000.png"));
  EXPECT_EQ(album->written(), 1);
  EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(PhotoAlbumTest, KeepsTheTwelveNewestAndLeavesOtherFilesAlone) {
  camera();
  writePhotoFile(dir / "photos", "notes.txt", "a grown-up's note");
  std::vector<std::string> taken;
  for (int i = 0; i < 14; ++i) {
    // The last four at one time: still named in the order taken.
    if (i < 11) now += std::chrono::seconds(1);
    // The clock moves for i = 0 to 10, giving 05:12:18 to 05:12:28. The photos for i = 11 to 13
    // share that last second with i = 10, so the number at the end of the name runs from 000 to
    // 003.
    ASSERT_TRUE(album->take());
    album->finishWriting();
    taken.push_back(album->photos().front().filename().string());
  }
  EXPECT_EQ(taken[0], "photo-20270104-051218-000.png");
  EXPECT_EQ(taken[10], "photo-20270104-051228-000.png");
  EXPECT_EQ(taken[11], "photo-20270104-051228-001.png");
  EXPECT_EQ(taken[13], "photo-20270104-051228-003.png");

  std::vector<std::string> kept;
  for (const fs::path& p : album->photos()) kept.push_back(p.filename().string());
  // Walking back from taken[13], twelve names end at taken[2], so taken[0] and taken[1] are the
  // two that must be gone.
  const std::vector<std::string> newestFirst(taken.rbegin(), taken.rbegin() + 12);
  EXPECT_EQ(kept, newestFirst);
  EXPECT_FALSE(fs::exists(dir / "photos" / taken[0]));
  EXPECT_FALSE(fs::exists(dir / "photos" / taken[1]));
  EXPECT_TRUE(fs::exists(dir / "photos" / "notes.txt"));
  // Twelve photos and notes.txt.
  EXPECT_EQ(filesInFolder().size(), 13u);
}

TEST_F(PhotoAlbumTest, APhotoThatCannotBeKeptIsOneErrorLineAndTheOthersStay) {
  struct Case {
    const char* what;
    bool encodeFails;
    bool folderIsAFile;
    const char* line;
  };
  const Case cases[] = {
      {"not encoded", true, false,
       "party photo photos/photo-20270104-051218-000.png not kept: it could not be encoded"},
      {"no folder to write in", false, true,
       "party photo photos/photo-20270104-051218-000.png not kept: it could not be written: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, since both cases use the same path and the same times.
    fs::remove_all(dir);
    now = kMorning;
    // A new engine per case starts with an empty log, so the count of one error below belongs to
    // this case alone.
    Engine fresh;
    installPlatformSystems(fresh);
    PhotoAlbum& a = fresh.addSystem<PhotoAlbum>(fresh, dir / "photos", [this] { return now; });
    auto cam = std::make_unique<FakeCamera>();
    FakeCamera& fake = *cam;
    a.setCamera(std::move(cam));
    if (c.folderIsAFile) {
      fs::create_directories(dir);
      // A plain file now stands where the photo folder should be. The parent had to be made again
      // first, because remove_all took it away, and the temporary stream closes at the end of this
      // statement.
      std::ofstream(dir / "photos") << "not a folder";
    } else {
      // A first photo, stamped 051217, is kept so that the check at the end can show the later
      // failure did not touch it.
      ASSERT_TRUE(a.take());
      a.finishWriting();
    }
    // Set only after finishWriting(), so the first photo has already been encoded.
    fake.encodeFails = c.encodeFails;
    now += std::chrono::seconds(1);
    // take() still succeeds here: the drawing worked, and the failure appears only while the photo
    // is encoded or written.
    ASSERT_TRUE(a.take());
    a.finishWriting();

    EXPECT_EQ(fresh.log().errorCount(), 1u);
    EXPECT_TRUE(fresh.log().contains(c.line)) << fresh.log().lines().back().text;
    EXPECT_EQ(a.written(), c.folderIsAFile ? 0 : 1);
    if (!c.folderIsAFile) {
      EXPECT_EQ(filesInFolder(), std::vector<std::string>{"photo-20270104-051217-000.png"});
    }
  }
}

// Having no camera is logged but is not an error, while a camera that fails to draw is one.
// Neither may create the photos folder.
TEST_F(PhotoAlbumTest, WithoutACameraOrADrawingNoPhotoIsTaken) {
  EXPECT_FALSE(album->take());
  EXPECT_TRUE(engine.log().contains("party photo not taken: nothing here draws it"));
  EXPECT_EQ(engine.log().errorCount(), 0u);

  camera().drawFails = true;
  EXPECT_FALSE(album->take());
  EXPECT_FALSE(album->writing());
  EXPECT_TRUE(engine.log().contains("party photo not taken: no surface"));
  EXPECT_EQ(engine.log().errorCount(), 1u);
  EXPECT_FALSE(fs::exists(dir / "photos"));
}

TEST(PngCheck, FindsEveryChunkWholeOrSaysWhatIsWrong) {
  const std::string good = photoPng(16, 9);
  std::string flipped = good;
  // Skips the four letters of the chunk type and changes one bit in the third data byte. Length
  // and type stay valid, so only the chunk's checksum can reveal it.
  flipped[good.find("IDAT") + 6] ^= 0x20;
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  };
  // The "no end" case drops exactly the closing IEND chunk: four bytes of length, four of type, no
  // data and four of checksum.
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"text", "hello, this is no picture", "it is not a PNG file"},
      {"half of it", good.substr(0, good.size() / 2), "the file is cut short"},
      {"no end", good.substr(0, good.size() - 12), "the file is cut short"},
      {"a byte of the image changed", flipped, "its IDAT chunk is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problem;
    EXPECT_FALSE(checkPng(c.bytes, problem));
    EXPECT_EQ(problem, c.problem);
  }
  std::string problem;
  auto size = checkPng(good, problem);
  ASSERT_TRUE(size) << problem;
  EXPECT_EQ(size->width, 16);
  EXPECT_EQ(size->height, 9);
}

TEST_F(PhotoAlbumTest, APhotoFileThatCannotBeShownIsOneErrorLineNamingIt) {
  const fs::path folder = dir / "photos";
  struct Case {
    const char* what;
    const char* bytes;  // nullptr: no file
    const char* line;
  };
  // The "damaged" bytes start with a correct PNG signature, so the check goes on to the chunks.
  // There "not " is read as a length of well over a billion bytes, far past the end of the file.
  const Case cases[] = {
      {"missing", nullptr, "party photo photos/photo-20270101-000000-001.png skipped: the file is missing"},
      {"empty", "", "party photo photos/photo-20270101-000000-001.png skipped: the file is empty"},
      {"damaged", "\x89PNG\r\n\x1a\nnot much",
       "party photo photos/photo-20270101-000000-001.png skipped: the file is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    Engine fresh;
    installPlatformSystems(fresh);
    PhotoAlbum& a = fresh.addSystem<PhotoAlbum>(fresh, folder);
    if (c.bytes) writePhotoFile(folder, photoName(1), c.bytes);
    EXPECT_EQ(a.picture(folder / photoName(1)), nullptr);
    // Asking again still gives null, yet the error count stays at one: a bad file is reported
    // once, not on each request.
    EXPECT_EQ(a.picture(folder / photoName(1)), nullptr);
    EXPECT_EQ(fresh.log().errorCount(), 1u);
    EXPECT_TRUE(fresh.log().contains(c.line));
  }

  const fs::path good = writePhotoFile(folder, photoName(2), photoPng(16, 9));
  const Sprite* sprite = album->picture(good);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "photos/" + photoName(2));
  EXPECT_EQ(sprite->imageFile, good.string());
  EXPECT_FLOAT_EQ(sprite->pixelWidth, 16);
  EXPECT_FLOAT_EQ(sprite->pixelHeight, 9);
  // The second request returns the same sprite object, so callers may compare pointers.
  EXPECT_EQ(album->picture(good), sprite);
}

}  // namespace
