/*
 * Each component packs its fields into a table of named arguments and starts one tween on its own
 * object. The toTransform field picks the library's "from" call; any other value means "to".
 */
#include "feedback/splash_decorations.h"

namespace lib = platform::table_tween;
using lib::Args;

void ZwirlRotateHelperSplash::PlayTween() {
  // Names and values alternate, so each name must stay right before its value.
  Args args = Args::of("x", EndingRotation.x, "y", EndingRotation.y, "z", EndingRotation.z, "time", time, "ease",
                       EaseType, "delay", delay, "loopType", loopType);
  if (toTransform == ToTransform::RotateFrom)
    lib::rotateFrom(object(), args);
  else
    lib::rotateTo(object(), args);
}

void ZwirlScaleHelperSplash::PlayTween() {
  Args args =
      Args::of("x", EndPoint.x, "y", EndPoint.y, "time", time, "ease", EaseType, "delay", delay, "loopType", loopType);
  if (toTransform == ToTransform::ScaleFrom)
    lib::scaleFrom(object(), args);
  else
    lib::scaleTo(object(), args);
}

void ZwirlMoveHelperSplash::PlayTween() {
  Args args =
      Args::of("x", EndPoint.x, "y", EndPoint.y, "time", time, "ease", EaseType, "delay", delay, "loopType", loopType);
  if (toTransform == ToTransform::MoveFrom)
    lib::moveFrom(object(), args);
  else
    lib::moveTo(object(), args);
}
