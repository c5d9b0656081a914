#pragma once
// The whole of `party`: the game in a window, or with --headless the runner
// alone, which draws only when its script takes a screenshot (`shot FILE`).

#include <iosfwd>
#include <string>
#include <vector>

#include "app/runner/headless_runner.h"

namespace app {

int runParty(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::string& defaultAssets, const std::string& defaultDataDir);

}  // namespace app
