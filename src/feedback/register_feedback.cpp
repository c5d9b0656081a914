/*
 * Describes the splash decorations and the sprite blinker to the component registry, pairing each
 * class and its listed members with a text name. The registry can then reach fields, callable
 * operations and sequences by name. The strings are separate from the C++ identifiers, so renaming
 * a member does not rename its entry.
 */
#include "feedback/register_feedback.h"

#include "feedback/splash_decorations.h"
#include "feedback/toggle_sprite.h"
#include "platform/registry.h"

void registerFeedbackComponents(platform::ComponentRegistry& registry) {
  // PlayTween is private in this class, so it is not offered as an operation; the tween runs from
  // start() alone.
  registry.add<ZwirlRotateHelperSplash>("ZwirlRotateHelperSplash")
      .field("EaseType", &ZwirlRotateHelperSplash::EaseType)
      .field("loopType", &ZwirlRotateHelperSplash::loopType)
      .field("toTransform", &ZwirlRotateHelperSplash::toTransform)
      .field("EndingRotation", &ZwirlRotateHelperSplash::EndingRotation)
      .field("time", &ZwirlRotateHelperSplash::time)
      .field("delay", &ZwirlRotateHelperSplash::delay);
  registry.add<ZwirlScaleHelperSplash>("ZwirlScaleHelperSplash")
      .field("EaseType", &ZwirlScaleHelperSplash::EaseType)
      .field("loopType", &ZwirlScaleHelperSplash::loopType)
      .field("toTransform", &ZwirlScaleHelperSplash::toTransform)
      .field("EndPoint", &ZwirlScaleHelperSplash::EndPoint)
      .field("time", &ZwirlScaleHelperSplash::time)
      .field("delay", &ZwirlScaleHelperSplash::delay)
      .operation("PlayTween", &ZwirlScaleHelperSplash::PlayTween);
  // playOnce holds back only the tween in start(); the PlayTween operation does not test it.
  registry.add<ZwirlMoveHelperSplash>("ZwirlMoveHelperSplash")
      .field("EaseType", &ZwirlMoveHelperSplash::EaseType)
      .field("loopType", &ZwirlMoveHelperSplash::loopType)
      .field("toTransform", &ZwirlMoveHelperSplash::toTransform)
      .field("EndPoint", &ZwirlMoveHelperSplash::EndPoint)
      .field("time", &ZwirlMoveHelperSplash::time)
      .field("delay", &ZwirlMoveHelperSplash::delay)
      .field("playOnce", &ZwirlMoveHelperSplash::playOnce)
      .operation("PlayTween", &ZwirlMoveHelperSplash::PlayTween);
  // Toggle is a coroutine returning a Sequence, hence sequence() rather than operation().
  registry.add<Toggle_Sprite>("Toggle_Sprite")
      .field("spritesToToggle", &Toggle_Sprite::spritesToToggle)
      .field("onOffAfterTime", &Toggle_Sprite::onOffAfterTime)
      .field("onOffRandomly", &Toggle_Sprite::onOffRandomly)
      .field("minRange", &Toggle_Sprite::minRange)
      .field("maxRange", &Toggle_Sprite::maxRange)
      .sequence("Toggle", &Toggle_Sprite::Toggle);
}
