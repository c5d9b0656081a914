#pragma once
// Decorations the scene content puts on splash, menu and stage objects: each
// plays one tween of the argument-table library on its own object on its
// first frame, to (or from) the pose in its fields.

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/tween/table_tween.h"

class ZwirlRotateHelperSplash : public platform::Component {
 public:
  enum class ToTransform { RotateTo = 0, RotateFrom = 1 };
  friend const platform::EnumNames& enumNames(ToTransform) {
    static const platform::EnumNames names{{"RotateTo", 0}, {"RotateFrom", 1}};
    return names;
  }

  platform::Ease EaseType = platform::Ease::Linear;
  platform::table_tween::Loop loopType = platform::table_tween::Loop::none;
  ToTransform toTransform = ToTransform::RotateTo;
  platform::Vec3 EndingRotation;  // world Euler angles, degrees
  float time = 1;
  float delay = 0;

  void start() override { PlayTween(); }

 private:
  void PlayTween();
};

class ZwirlScaleHelperSplash : public platform::Component {
 public:
  enum class ToTransform { ScaleTo = 0, ScaleFrom = 1 };
  friend const platform::EnumNames& enumNames(ToTransform) {
    static const platform::EnumNames names{{"ScaleTo", 0}, {"ScaleFrom", 1}};
    return names;
  }

  platform::Ease EaseType = platform::Ease::Linear;
  platform::table_tween::Loop loopType = platform::table_tween::Loop::none;
  ToTransform toTransform = ToTransform::ScaleTo;
  platform::Vec3 EndPoint;  // local scale; z is not used
  float time = 1;
  float delay = 0;

  void start() override { PlayTween(); }
  void PlayTween();
};

class ZwirlMoveHelperSplash : public platform::Component {
 public:
  enum class ToTransform { MoveTo = 0, MoveFrom = 1 };
  friend const platform::EnumNames& enumNames(ToTransform) {
    static const platform::EnumNames names{{"MoveTo", 0}, {"MoveFrom", 1}};
    return names;
  }

  platform::Ease EaseType = platform::Ease::Linear;
  platform::table_tween::Loop loopType = platform::table_tween::Loop::none;
  ToTransform toTransform = ToTransform::MoveTo;
  platform::Vec3 EndPoint;  // world point; z is not used
  float time = 1;
  float delay = 0;
  bool playOnce = false;  // true: the component does nothing at all

  void start() override {
    if (!playOnce) PlayTween();
  }
  void PlayTween();
};
