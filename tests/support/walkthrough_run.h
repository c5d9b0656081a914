#pragma once
// The runner's options for the shipped walkthrough, played headless on the
// shipped assets with its settings in `dataDir`, on a window of this size.

#include <string>

#include "app/runner/options.h"

namespace testing_support {

inline app::Options walkthroughOptions(const std::string& dataDir, int width = 1280, int height = 720) {
  app::Options o;
  o.headless = true;
  o.assets = SHIPPED_ASSETS;
  o.dataDir = dataDir;
  o.script = std::string(TEST_FIXTURES) + "/game/walkthrough.script";
  o.width = width;
  o.height = height;
  return o;
}

}  // namespace testing_support
