// The test interstitial covers the whole game, says it is an advertisement,
// and shows its close button only once the overlay makes it live.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/runner/headless_runner.h"
#include "app/window/shot_taker.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/physics/display.h"

namespace fs = std::filesystem;

namespace {

struct Pixels {
  explicit Pixels(const fs::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Pixels() {
    if (s) SDL_FreeSurface(s);
  }
  // The colour at a fraction of the screen, as 0xrrggbb.
  unsigned at(float fx, float fy) const {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + int(fy * s->h) * s->pitch + int(fx * s->w) * 4;
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
  }
  SDL_Surface* s = nullptr;
};

class AdOverlayDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("party-window-ad-" + std::to_string(std::random_device()()));
    fs::create_directories(dir);
    app::Options o;
    o.headless = true;
    o.assets = std::string(TEST_FIXTURES) + "/window";
    o.dataDir = (dir / "data").string();
    runner = std::make_unique<app::Runner>(o, out, err);
    ASSERT_TRUE(runner->prepare()) << err.str();
    platform::Display::find(runner->engine())->setSize(1280, 720);
    runner->engine().frame(1.0f / 60);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Shows an ad and takes a picture of it; false (the test skips) without an off-screen surface.
  bool shotOfAd(double closeDelay, const fs::path& file) {
    platform::AdOverlay& ad = platform::AdNetworks::of(runner->engine()).overlay();
    ad.setInteractive(true);
    ad.setCloseDelay(closeDelay);
    ad.show(platform::AdNetworkKind::Location, "Home", runner->engine().clock().realTime);
    std::string problem = shots.take(runner->engine(), file.string());
    if (problem.find("no off-screen surface") != std::string::npos) return false;
    EXPECT_EQ(problem, "");
    return true;
  }

  fs::path dir;
  std::ostringstream out, err;
  std::unique_ptr<app::Runner> runner;
  app::ShotTaker shots{1280, 720};
};

TEST_F(AdOverlayDrawing, CoversTheGameWithAMarkedCardAndALiveCloseButton) {
  if (!shotOfAd(0, dir / "ad.png")) GTEST_SKIP() << "no off-screen surface on this machine";
  Pixels p(dir / "ad.png");
  ASSERT_NE(p.s, nullptr);
  const unsigned backdrop = 0x86e3c3, card = 0xfff3d9, band = 0xffd54d, closeButton = 0xff6161;
  for (float x : {0.02f, 0.5f, 0.98f})
    for (float y : {0.02f, 0.5f, 0.98f}) EXPECT_NE(p.at(x, y), backdrop) << "the game shows at " << x << ", " << y;
  EXPECT_EQ(p.at(0.2f, 0.6f), card);
  EXPECT_EQ(p.at(0.12f, 0.14f), band) << "the band that carries the label 'Ad'";
  int lettering = 0;
  for (float x = 0.4f; x < 0.6f; x += 0.0005f) lettering += p.at(x, 0.1875f) != band;  // across the band's middle
  EXPECT_GT(lettering, 20) << "the band's label";
  // The fixture has no close picture: the button is drawn plainly, in the top right.
  EXPECT_EQ(p.at(0.915f, 0.085f - 0.03f), closeButton);
}

TEST_F(AdOverlayDrawing, TheCloseButtonWaitsForItsDelay) {
  if (!shotOfAd(3, dir / "ad.png")) GTEST_SKIP() << "no off-screen surface on this machine";
  Pixels p(dir / "ad.png");
  ASSERT_NE(p.s, nullptr);
  EXPECT_NE(p.at(0.915f, 0.085f - 0.03f), 0xff6161u);
}

}  // namespace
