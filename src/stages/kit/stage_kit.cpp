/*
 * Finds scene objects by name, brings buttons in from off screen and plays random success sounds.
 * Both slide-ins share one path: the button is first pulled to just outside the window's edge,
 * then tweened to its place, so the order of those two steps matters.
 */
#include "stages/kit/stage_kit.h"

#include <algorithm>

#include "platform/media/audio_source.h"
#include "platform/physics/camera.h"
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
    // The walk goes on after a match, so the test on `hidden` keeps the first one.
    if (!hidden && o.name() == name) hidden = &o;
  });
  if (!hidden) throw platform::LookupError("no object named '" + std::string(name) + "'");
  return *hidden;
}

void setOutFromTheEdge(platform::Engine& engine, platform::SceneObject& thing) {
  const platform::Camera* camera = platform::Camera::main(engine);
  if (!camera) return;
  const platform::Vec2 half = camera->visibleHalfExtents();
  const platform::Vec3 eye = camera->object().position();
  const float reachX = half.x + kSetOutPastTheEdge, reachY = half.y + kSetOutPastTheEdge;
  platform::Vec3 p = thing.position();
  // With the camera at x 0 and a half width of 8.9, a button waiting at -20 moves to -12.9, while
  // one at -10 stays.
  p.x = std::clamp(p.x, eye.x - reachX, eye.x + reachX);
  p.y = std::clamp(p.y, eye.y - reachY, eye.y + reachY);
  thing.setPosition(p);
}

platform::TweenHandle slideIn(platform::SceneObject& button, float x) {
  setOutFromTheEdge(button.engine(), button);
  return platform::tween::moveX(button, x, 1).ease(platform::Ease::InOutBack);
}

platform::TweenHandle slideInNext(platform::Engine& engine, float x) { return slideIn(engine.require("Next"), x); }

void playSuccessSound(platform::Engine& engine, int count) {
  platform::SceneObject& bank = engine.require("Sounds");
  // The upper end is left out, so `count` must not exceed the number of children.
  const int k = engine.random().range(0, count);
  at(bank.children(), k, "Sounds")->getComponent<platform::AudioSource>().play();
}

}  // namespace kit
