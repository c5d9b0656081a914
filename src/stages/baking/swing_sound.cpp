#include "stages/baking/swing_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "platform/media/audio_source.h"

using namespace platform;

namespace {
// How far from shut, in degrees, the door counts as moving open, and as shut again.
constexpr float kOpening = 2.0f;
constexpr float kShut = 0.5f;

float degreesFromShut(Quat q) { return 2.0f * std::acos(std::min(1.0f, std::fabs(q.w))) * kRadToDeg; }
}  // namespace

void SwingSound::update() {
  const float turned = degreesFromShut(object().localRotation());
  const bool was = open_;
  if (!open_ && turned > kOpening) open_ = true;
  if (open_ && turned < kShut) open_ = false;
  if (open_ == was) return;
  const ClipRef& clip = open_ ? openSound : closeSound;
  if (clip) object().getComponent<AudioSource>().playOneShot(clip, volume);
}
