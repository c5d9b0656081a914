/*
 * Turns preset data into running tweens: playPresets picks the components on an object whose id
 * matches, and play maps each one's kind to a tween call and then sets ease, delay and loops on
 * the handle it gets back.
 */
#include "platform/tween/tween_preset.h"

#include "platform/sprites/sprite_renderer.h"

namespace platform {

// The unnamed parameter only selects the overload by type. The numbers repeat the declaration
// order of TweenPresetKind, so a kind inserted there must be numbered here too.
const EnumNames& enumNames(TweenPresetKind) {
  static const EnumNames names{{"Move", 0},        {"LocalMove", 1},     {"Rotate", 2},
                               {"LocalRotate", 3}, {"RotateBy", 4},      {"Scale", 5},
                               {"PunchScale", 6},  {"PunchRotation", 7}, {"Fade", 8}};
  return names;
}

TweenHandle TweenPreset::play() {
  SceneObject& o = object();
  TweenHandle h;
  switch (kind) {
    case TweenPresetKind::Move: h = tween::move(o, values, duration); break;
    case TweenPresetKind::LocalMove: h = tween::localMove(o, values, duration); break;
    case TweenPresetKind::Rotate: h = tween::rotate(o, values, duration); break;
    case TweenPresetKind::LocalRotate: h = tween::localRotate(o, values, duration); break;
    case TweenPresetKind::RotateBy: h = tween::rotateBy(o, values, duration); break;
    case TweenPresetKind::Scale: h = tween::scale(o, values, duration); break;
    case TweenPresetKind::PunchScale: h = tween::punchScale(o, values, duration, vibrato, elasticity); break;
    case TweenPresetKind::PunchRotation: h = tween::punchRotation(o, values, duration, vibrato, elasticity); break;
    // The only kind that acts on a component; it reads just values.x, as the alpha.
    case TweenPresetKind::Fade: h = tween::fade(o.getComponent<SpriteRenderer>(), values.x, duration); break;
  }
  return h.ease(ease).delay(delay).loops(loops, loopType);
}

namespace tween {

// Several presets may share an id and all of them start; 0 means none matched.
int playPresets(SceneObject& target, std::string_view id) {
  int started = 0;
  for (TweenPreset* preset : target.componentsOf<TweenPreset>())
    if (preset->id == id) {
      preset->play();
      ++started;
    }
  return started;
}

}  // namespace tween
}  // namespace platform
