/*
 * Makes the input components known to the registry under the names given here. Only the button
 * also binds fields, each pairing a text name with a member; the drags and the raycast check are
 * added by name alone.
 */
#include "input/register_input.h"

#include "input/drag.h"
#include "input/drag2.h"
#include "input/drag3.h"
#include "input/pivra_button.h"
#include "input/raycast_check6.h"
#include "platform/registry.h"

void registerInputComponents(platform::ComponentRegistry& r) {
  // The quoted names are what scene files refer to, so renaming a member is harmless as long as
  // its string stays, while changing a string cuts off the scenes that use it.
  r.add<PivraButton>("PivraButton")
      .field("viewCamera", &PivraButton::viewCamera)
      .field("buttonDownSprite", &PivraButton::buttonDownSprite)
      .field("buttonUpSprite", &PivraButton::buttonUpSprite)
      .field("buttonPressedSprite", &PivraButton::buttonPressedSprite)
      .field("itemNumber", &PivraButton::itemNumber)
      .field("buttonDownSound", &PivraButton::buttonDownSound)
      .field("buttonUpSound", &PivraButton::buttonUpSound)
      .field("buttonPressedSound", &PivraButton::buttonPressedSound)
      .field("targetObject", &PivraButton::targetObject)
      .field("ActionDown", &PivraButton::ActionDown)
      .field("ActionUp", &PivraButton::ActionUp)
      .field("targetScale", &PivraButton::targetScale)
      .field("scaleTime", &PivraButton::scaleTime)
      .field("pressedWaitTime", &PivraButton::pressedWaitTime)
      .field("takesEveryTap", &PivraButton::takesEveryTap)
      .field("pressedColor", &PivraButton::pressedColor);
  // The drags keep their state to themselves: scene files set no field.
  r.add<Drag>("Drag");
  r.add<Drag2>("Drag2");
  r.add<Drag3>("Drag3");
  r.add<RaycastCheck6>("RaycastCheck6");
}
