// The fixture scene drawn off-screen at three screen shapes: pixels where a
// drawing mistake would show (a masked hole, the inside of a mask, the
// narrowed door, the fill edge of a half-filled bar, the screen's edges).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/window/front_end.h"

namespace fs = std::filesystem;

namespace {

// TEST_FIXTURES is a string the build must define; it names the folder that holds the fixtures.
const std::string kFixture = std::string(TEST_FIXTURES) + "/window";

struct Rgb {
  int r, g, b;
};
// Splits 0xRRGGBB into channels: 0x86e3c3 becomes 134, 227, 195.
Rgb hex(unsigned v) { return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)}; }

// These must match the fixture's own colours. The fill and the star share one value, as do the
// empty bar and the text, so a check on them is only meaningful at a place where the other cannot
// appear.
const Rgb kBackdrop = hex(0x86e3c3), kWall = hex(0xff8fbd), kWindow = hex(0x62a9f5), kDoor = hex(0x8b5a3c),
          kFill = hex(0xffd54d), kEmpty = hex(0x5b3b55), kText = hex(0x5b3b55), kStar = hex(0xffd54d);

// Compares channel by channel, so a colour is rejected as soon as one channel is off by more than
// the tolerance, however close the others are.
bool near(Rgb a, Rgb b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& o, Rgb c) {
  // Exactly enough room for '#', six hex digits and the terminating zero, which holds as long as
  // each channel is within 0 to 255.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return o << text;
}

// A screenshot, read back, with the fixture camera's world-to-pixel mapping.
class Shot {
 public:
  // Converting to RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever
  // format the image had, and pixel() relies on that. If loading fails, surface_ stays null, so
  // loaded() has to be checked before the size or a pixel is asked for.
  explicit Shot(const fs::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Shot() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  Rgb pixel(int x, int y) const {
    // A point on the right or bottom edge of the view maps to x = width or y = height, one past
    // the image, and is pulled back to the last pixel.
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // The camera shows the whole 16:9 area of half-height 5 and more on other shapes.
  Rgb at(float worldX, float worldY) const {
    // World y points up and image y down, hence the subtraction. At 1280x720 a unit is 720 / 10 =
    // 72 pixels, so (-5, 2) lands on pixel (280, 216). At 1024x768 the half-height grows to about
    // 6.67 and a unit is 57.6 pixels; at 2400x1080 it stays 5 and a unit is 108.
    float w = float(width()), h = float(height());
    float halfHeight = std::max(5.0f, 5.0f * (16.0f / 9.0f) / (w / h));
    float ppu = h / (2 * halfHeight);
    return pixel(int(std::lround(w / 2 + worldX * ppu)), int(std::lround(h / 2 - worldY * ppu)));
  }
  // Pixels of about this colour in a world box.
  int count(Rgb colour, float x0, float y0, float x1, float y1) const {
    // This counts samples 0.02 units apart, not distinct pixels. At 72 pixels a unit that is a
    // step of 1.44 pixels, so some pixels are passed over. The wide tolerance of 24 also accepts
    // slightly blended edge pixels.
    int n = 0;
    for (float y = y0; y <= y1; y += 0.02f)
      for (float x = x0; x <= x1; x += 0.02f) n += near(at(x, y), colour, 24);
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// The scenes are drawn once for the whole suite and the tests only read the saved screenshots, so
// a test may not alter the files in dir_.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Each test may run in a process of its own, side by side with the others.
    dir_ = fs::temp_directory_path() / ("party-window-render-" + std::to_string(std::random_device()()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const char* size : {"1280x720", "2400x1080", "1024x768"}) {
      fs::path script = dir_ / (std::string(size) + ".script");
      // The waits add up: the glint shot is taken after 0.25 seconds and the plain one after a
      // further 0.75, at one second.
      std::ofstream(script) << "wait 0.25\nshot " << (dir_ / (std::string(size) + "-glint.png")).string()
                            << "\nwait 0.75\nshot " << (dir_ / (std::string(size) + ".png")).string() << "\n";
      std::ostringstream out, err;
      int status = app::runParty({"--headless", "--size", size, "--script", script.string()}, out, err, kFixture,
                                 (dir_ / "data").string());
      // Only a machine without an off-screen surface leads to a skip. Any other failure is kept in
      // runLog_, which the tests print when a screenshot does not load.
      if (status != 0 && out.str().find("no off-screen surface") != std::string::npos) {
        skipReason_ = "this machine cannot draw off-screen (SDL offscreen video with GL): " + out.str();
        return;
      }
      runLog_ += std::string(size) + ": status " + std::to_string(status) + "\n" + out.str() + err.str();
    }
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no test goes looking for screenshots
    // that were never taken.
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
  }
  Shot shot(const std::string& size) { return Shot(dir_ / (size + ".png")); }

  // Static because the suite's setup fills them before any fixture object exists, and each test
  // gets a new object.
  static fs::path dir_;
  static std::string skipReason_;
  static std::string runLog_;
};

fs::path RenderTest::dir_;
std::string RenderTest::skipReason_;
std::string RenderTest::runLog_;

TEST_F(RenderTest, MasksCutBothWaysTheDoorNarrowsTheBarFillsHalfAndAViewportClips) {
  Shot s = shot("1280x720");
  ASSERT_TRUE(s.loaded()) << runLog_;
  struct Case {
    const char* what;
    float x, y;
    Rgb expected;
  };
  // Points come in pairs on either side of an edge where possible. The bar's fill edge, for
  // instance, is probed at x = -0.1 and 0.1, about 7 pixels each way at this size, so a fill
  // slightly too long or too short shows up.
  const Case cases[] = {
      {"the hole the mask cuts in the wall", -5, 2, kBackdrop},
      {"the wall around the hole", -6.2f, 3.2f, kWall},
      {"the wall between hole and edge", -5, 0.8f, kWall},
      {"the picture inside its mask", -5, -2, kWindow},
      {"the picture's corner, outside its mask", -6.2f, -3.2f, kBackdrop},
      {"the door turned 60 degrees, near its hinge side", -0.3f, 1.5f, kDoor},
      {"where the unturned door would reach", 0.75f, 1.5f, kBackdrop},
      {"the filled half of the bar", -0.1f, -3.5f, kFill},
      {"the bar's far left end", -2.9f, -3.5f, kFill},
      {"the empty half of the bar", 0.1f, -3.5f, kEmpty},
      {"the bar's far right end", 2.95f, -3.5f, kEmpty},
      {"inside only the left of two masks", 1.45f, -1.5f, kWindow},
      {"inside only the right of two masks", 3.55f, -1.5f, kWindow},
      {"inside neither of two masks", 2.5f, -2.6f, kBackdrop},
      {"inside a mask that is far away", -2.5f, 3.6f, kBackdrop},
      {"a scroll view's content inside its viewport", 6.5f, -4.2f, kFill},
      {"its content left of the viewport, cut off", 4.7f, -4.2f, kBackdrop},
      {"its content right of the viewport, cut off", 8.2f, -4.2f, kBackdrop},
  };
  // Expectations rather than assertions, so one wrong point does not hide the others.
  for (const Case& c : cases)
    EXPECT_TRUE(near(s.at(c.x, c.y), c.expected))
        << c.what << " at (" << c.x << ", " << c.y << ") is " << s.at(c.x, c.y) << ", expected " << c.expected;
}

TEST_F(RenderTest, AGlintCrossesAMaskedPicture) {
  Shot s = shot("1280x720-glint");
  ASSERT_TRUE(s.loaded()) << runLog_;
  // Halfway through its sweep the glint is at the wall's middle, and only there.
  Rgb middle = s.at(-5, 3.25f), side = s.at(-6.2f, 3.25f);
  EXPECT_TRUE(near(side, kWall)) << side;
  // Green is the channel to watch: the wall's red is already 255 and cannot rise, while its green
  // is 143 and must exceed 203 here.
  EXPECT_GT(middle.g, kWall.g + 60) << "the glint lightens the wall: " << middle;
  EXPECT_TRUE(near(s.at(-5, 2), kBackdrop)) << "the hole stays a hole under the glint";
  EXPECT_TRUE(near(Shot(dir_ / "1280x720.png").at(-5, 3.25f), kWall)) << "the glint has passed";
}

TEST_F(RenderTest, TextAndParticlesShow) {
  Shot s = shot("1280x720");
  ASSERT_TRUE(s.loaded()) << runLog_;
  EXPECT_GT(s.count(kText, 4, -3, 6, -2), 100) << "the label's letters";
  EXPECT_GT(s.count(kStar, 3.5f, 0.5f, 6.5f, 3.5f), 100) << "the star particles";
  // A control for the two counts above: the same loose colour match must find nothing where no
  // text is drawn.
  EXPECT_EQ(s.count(kText, -8, 3.5f, -7, 4.5f), 0) << "an empty corner";
}

TEST_F(RenderTest, EveryScreenShapeIsFilledToItsEdges) {
  for (const char* size : {"1280x720", "2400x1080", "1024x768"}) {
    Shot s = shot(size);
    ASSERT_TRUE(s.loaded()) << size << "\n" << runLog_;
    const int w = s.width(), h = s.height();
    // Three columns by three rows give the corners, the middles of the edges and the centre.
    const int xs[] = {0, w / 2, w - 1}, ys[] = {0, h / 2, h - 1};
    for (int x : xs)
      for (int y : ys) {
        Rgb c = s.pixel(x, y);
        EXPECT_GT(c.r + c.g + c.b, 60) << size << ": black at the screen's edge (" << x << ", " << y << ")";
      }
    // The scene keeps its place on every shape.
    EXPECT_TRUE(near(s.at(-5, 2), kBackdrop)) << size << ": the hole is " << s.at(-5, 2);
    EXPECT_TRUE(near(s.at(-5, 0.8f), kWall)) << size << ": the wall is " << s.at(-5, 0.8f);
    // Both sides of the fill edge are probed again because the scale differs per shape: 0.1 units
    // is about 11 pixels at 2400x1080 but under 6 at 1024x768.
    EXPECT_TRUE(near(s.at(-0.1f, -3.5f), kFill) && near(s.at(0.1f, -3.5f), kEmpty)) << size << ": the fill edge";
  }
}

}  // namespace

namespace {

// The window's own path (window, real-time loop, sound, screenshots through
// the window) on SDL's off-screen driver, which the environment asks for.
TEST(WindowRun, PlaysAScriptInTheWindowAndShootsWhatItShows) {
  fs::path dir = fs::temp_directory_path() / ("party-window-run-" + std::to_string(std::random_device()()));
  fs::create_directories(dir);
  fs::path script = dir / "run.script";
  std::ofstream(script) << "wait 0.1\nshot " << (dir / "window.png").string() << "\n";
  // SDL reads these when its video and audio start, so they must be set before runParty. They are
  // removed straight after it, so that other tests in this process are not pushed onto these
  // drivers.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ostringstream out, err;
  int status =
      app::runParty({"--size", "640x360", "--script", script.string()}, out, err, kFixture, (dir / "data").string());
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
  // Only a window that cannot be opened skips the test; any other error falls through to the
  // status check.
  if (err.str().find("cannot open a window") != std::string::npos) GTEST_SKIP() << err.str();
  EXPECT_EQ(status, 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("first frame drawn"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("no sound device"), std::string::npos) << "the dummy sound device opens";
  Shot s(dir / "window.png");
  ASSERT_TRUE(s.loaded()) << out.str() << err.str();
  EXPECT_EQ(s.width(), 640);
  EXPECT_EQ(s.height(), 360);
  // 640x360 is 16:9 again, at 36 pixels a unit, so the hole is read at pixel (140, 108).
  EXPECT_TRUE(near(s.at(-5, 2), kBackdrop)) << s.at(-5, 2);
  EXPECT_TRUE(near(s.at(-5, 0.8f), kWall)) << s.at(-5, 0.8f);
  fs::remove_all(dir);
}

}  // namespace
