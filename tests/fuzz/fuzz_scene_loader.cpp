// Scene files: loaded into the whole game, then played as a child plays it
// (a press, a drag, a release, a wait), so what the loader lets through is
// exercised by the components too.

#include "fuzz_support.h"
#include "game_registration.h"
#include "platform/animation/particle_system.h"
#include "platform/errors.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/register_platform.h"
#include "platform/tween/tween_preset.h"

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

// Places on the screen drawn from the input itself, so each scene is pressed
// somewhere of its own and the same input presses the same places.
class Places {
 public:
  Places(const std::string& text, platform::Vec2 screen) : screen_(screen) {
    for (char c : text) state_ = (state_ ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  platform::Vec2 next() {
    state_ = state_ * 1664525u + 1013904223u;
    return {screen_.x * static_cast<float>(state_ >> 16 & 0xff) / 255, screen_.y * static_cast<float>(state_ >> 8 & 0xff) / 255};
  }

 private:
  platform::Vec2 screen_;
  std::uint32_t state_ = 2166136261u;
};

// Every particle system and tween preset started, whatever waits for them in
// the game, then a press dragged across the screen and two seconds of game
// time in coarse frames: long enough for their delays to pass and their
// numbers to be used.
void play(platform::Engine& e, const std::string& text) {
  for (auto* fx : e.findComponents<platform::ParticleSystem>()) fx->play();
  for (auto* preset : e.findComponents<platform::TweenPreset>()) {
    try {
      preset->play();
    } catch (const platform::LookupError&) {
      // A fade with nothing to fade: the game's own call says so and goes on.
    }
  }
  e.frame(1.0 / 60);
  auto* input = platform::Input::find(e);
  auto* display = platform::Display::find(e);
  if (input && display) {
    Places places(text, display->size());
    input->pointerDown(places.next());
    e.frame(1.0 / 60);
    for (int i = 0; i < 3; ++i) {
      input->pointerMove(places.next());
      e.frame(1.0 / 60);
    }
    input->pointerUp(places.next());
    e.frame(1.0 / 60);
  }
  for (int i = 0; i < 20; ++i) e.frame(0.1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& e = engine();
  const std::string text = fuzz_support::text(data, size);
  if (e.loadSceneText(text, "scenes/fuzz.json")) play(e, text);
  // Each input starts from nothing: survivors and all.
  auto roots = e.roots();
  for (const auto& r : roots) e.destroy(*r);
  e.frame(1.0 / 60);
  e.log().clear();
  return 0;
}
