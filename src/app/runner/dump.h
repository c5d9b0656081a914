#pragma once
// A JSON picture of the scene: every object with its transform and the
// registered fields of each component.

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace app {

nlohmann::json dumpScene(const platform::Engine& engine);

}  // namespace app
