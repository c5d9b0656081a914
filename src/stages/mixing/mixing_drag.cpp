/*
 * Gives the drag code three functions for the spoon: one limits where it may go, one stirs while
 * it is held, one quiets the batter on release. The last two share no stored state; they look up
 * the batter and the sound by name and switch them on or off.
 */
#include "stages/mixing/mixing_drag.h"

#include <algorithm>

#include "input/drag/drag3.h"
#include "platform/animation/animation_player.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/tween/tween.h"
#include "stages/mixing/mixing_names.h"

using namespace platform;

namespace mixing {
namespace {

// Layers of the bowl that the stirring turns into batter.
constexpr const char* kBowlLayers[] = {names::kBakingPowderLayer, names::kFlourLayer, names::kSaltLayer,
                                       names::kEggLayer, names::kMilkLayer};

Vec3 inTheBox(Vec3 at) {
  // For example, x = 0 becomes -1.28 and y = 1 becomes 0.2, while z passes through unchanged.
  at.x = std::clamp(at.x, kSpoonMinX, kSpoonMaxX);
  at.y = std::clamp(at.y, kSpoonMinY, kSpoonMaxY);
  return at;
}

void stir(SceneObject& spoon, Vec3) {
  Engine& e = spoon.engine();
  // This repeats each held frame, so each step must bear repetition: scaling a layer to zero again
  // changes nothing.
  for (const char* layer : kBowlLayers) tween::scale(e.require(layer), {0, 0, 0}, 0);
  if (SceneObject* butter = e.find(names::kButterInBowl)) e.destroy(*butter);  // the one layer that may be gone already
  SceneObject& mix = e.require(names::kBatter);
  mix.getComponent<AnimationPlayer>().setEnabled(true);
  mix.getComponent<JellyEffect>().setEnabled(true);
  auto& stirring = e.require(names::kStirSound).getComponent<AudioSource>();
  // Starting it again on each frame would keep cutting the sound back to its beginning.
  if (!stirring.isPlaying()) stirring.play();
}

void stopStirring(SceneObject& spoon) {
  Engine& e = spoon.engine();
  SceneObject& mix = e.require(names::kBatter);
  mix.getComponent<AnimationPlayer>().setEnabled(false);
  mix.getComponent<JellyEffect>().setEnabled(false);
  e.require(names::kStirSound).getComponent<AudioSource>().stop();
}

}  // namespace

void addDragRoles(ComponentRegistry& registry) {
  Drag3::roles(registry).add(
      {.takes = DragRole::named(names::kSpoon), .keep = inTheBox, .held = stir, .letGo = stopStirring});
}

}  // namespace mixing
