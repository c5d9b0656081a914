#pragma once
// A JSON picture of the scene: every object with its transform and the
// registered fields of each component; a collider also gives its box in
// the world ("world": centre and size), the size of a target for a finger.

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace app {

nlohmann::json dumpScene(const platform::Engine& engine);

}  // namespace app
