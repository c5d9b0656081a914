// Scene files: loaded into the whole game, then played for a few frames, so
// what the loader lets through is exercised by the components too.

#include "fuzz_support.h"
#include "game_registration.h"
#include "platform/register_platform.h"

namespace {

platform::Engine& engine() {
  static std::map<std::string, std::string> files;
  static platform::Engine* e = [] {
    auto* made = new platform::Engine(fuzz_support::assets(&files));
    registerAllComponents(made->registry());
    platform::installPlatformSystems(*made);
    made->log().setSink([](const platform::LogLine&) {});
    return made;
  }();
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& e = engine();
  if (e.loadSceneText(fuzz_support::text(data, size), "scenes/fuzz.json")) {
    for (int i = 0; i < 4; ++i) e.frame(1.0 / 60);
  }
  // Each input starts from nothing: survivors and all.
  auto roots = e.roots();
  for (const auto& r : roots) e.destroy(*r);
  e.frame(1.0 / 60);
  e.log().clear();
  return 0;
}
