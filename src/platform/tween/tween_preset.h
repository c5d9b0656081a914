#pragma once
// Tween presets written in scene files: each TweenPreset component on an
// object describes one tween, and tween::playPresets(object, id) starts the
// ones with that id.
//
//   {"type": "TweenPreset", "id": "1", "kind": "PunchScale", "values": [0.2, 0.2, 0],
//    "duration": 0.5, "ease": "OutQuad", "delay": 0, "loops": 2, "loopType": "Yoyo"}
//
// values: the end position, Euler angles, scale or punch; a fade's alpha is values[0].

#include <string>

#include "platform/component.h"
#include "platform/tween/tween.h"

namespace platform {

enum class TweenPresetKind {
  Move,
  LocalMove,
  Rotate,
  LocalRotate,
  RotateBy,
  Scale,
  PunchScale,
  PunchRotation,
  Fade,
};
const EnumNames& enumNames(TweenPresetKind);

class TweenPreset : public Component {
 public:
  std::string id;
  TweenPresetKind kind = TweenPresetKind::Move;
  Vec3 values;
  float duration = 1;
  Ease ease = kDefaultEase;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  int vibrato = 10;      // punches
  float elasticity = 1;  // punches

  // Starts this preset's tween on its object (a fade needs a SpriteRenderer there).
  TweenHandle play();
};

}  // namespace platform
