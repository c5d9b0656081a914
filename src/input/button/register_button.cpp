/*
 * Describes the button class to the component registry by pairing text names with pointers to its
 * public members, so that code holding only a name can reach the member.
 */
#include "input/button/register_button.h"

#include "input/button/pivra_button.h"
#include "platform/registry.h"

void registerButtonComponents(platform::ComponentRegistry& r) {
  // The callback lists are left out, so they can only be filled from code. A new setting needs its
  // own entry here as well as its declaration in the class.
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
}
