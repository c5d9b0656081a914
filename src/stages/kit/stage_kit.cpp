#include "stages/kit/stage_kit.h"

#include "platform/media/audio_source.h"
#include "stages/kit/list_at.h"

namespace kit {

std::string numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

platform::SceneObject& requireNumbered(platform::Engine& engine, std::string_view prefix, int n) {
  return engine.require(numbered(prefix, n));
}

platform::SceneObject& requireEvenHidden(platform::Engine& engine, std::string_view name) {
  if (platform::SceneObject* shown = engine.find(name)) return *shown;
  platform::SceneObject* hidden = nullptr;
  engine.forEachObject([&](platform::SceneObject& o) {
    if (!hidden && o.name() == name) hidden = &o;
  });
  if (!hidden) throw platform::LookupError("no object named '" + std::string(name) + "'");
  return *hidden;
}

platform::TweenHandle slideIn(platform::SceneObject& button, float x) {
  return platform::tween::moveX(button, x, 1).ease(platform::Ease::InOutBack);
}

platform::TweenHandle slideInNext(platform::Engine& engine, float x) { return slideIn(engine.require("Next"), x); }

void playSuccessSound(platform::Engine& engine, int count) {
  platform::SceneObject& bank = engine.require("Sounds");
  const int k = engine.random().range(0, count);
  at(bank.children(), k, "Sounds")->getComponent<platform::AudioSource>().play();
}

}  // namespace kit
