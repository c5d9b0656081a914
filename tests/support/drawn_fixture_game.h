#pragma once
// A test that draws the window fixtures' scenes: an off-screen window and a
// prepared runner on tests/fixtures/window, or the test skipped where the
// machine has no off-screen surface.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/runner/headless_runner.h"
#include "app/window/game_window.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "support/offscreen_window.h"

namespace testing_support {

class DrawnFixtureGame : public ::testing::Test {
 public:
  static constexpr int kWidth = 640, kHeight = 360;

 protected:
  void SetUp() override {
    if (std::string why = openOffscreen(sdl_, window_, kWidth, kHeight); !why.empty())
      GTEST_SKIP() << "no off-screen surface on this machine: " << why;
    app::Options o;
    o.headless = true;
    o.assets = std::string(TEST_FIXTURES) + "/window";
    runner_ = std::make_unique<app::Runner>(o, out_, err_);
    ASSERT_TRUE(runner_->prepare()) << err_.str();
  }

  app::GameWindow& window() { return *window_; }
  platform::Engine& engine() { return runner_->engine(); }

 private:
  std::unique_ptr<app::SdlContext> sdl_;
  std::unique_ptr<app::GameWindow> window_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::Runner> runner_;  // gone before the window it drew in
};

}  // namespace testing_support
