/*
 * Ties the baking stage's component classes, their fields and their callable operations to text
 * names in the component registry. A method can be renamed in C++ without touching its users by
 * name, as long as its text here stays the same.
 */
#include "stages/baking/register_baking.h"

#include "platform/registry.h"
#include "stages/baking/baking_guide.h"
#include "stages/baking/baking_script.h"
#include "stages/baking/oven_col.h"
#include "stages/baking/oven_window.h"
#include "stages/baking/swing_sound.h"

void registerBakingComponents(platform::ComponentRegistry& r) {
  // BakingScript writes "Oven1" into the oven button's ActionDown, so that text and this list have
  // to change together.
  r.add<BakingScript>("BakingScript")
      .field("change", &BakingScript::change)
      .operation("OvenBtn", &BakingScript::OvenBtn)
      .operation("Oven1", &BakingScript::Oven1)
      .operation("Btn", &BakingScript::Btn)
      .operation("Startnob", &BakingScript::Startnob)
      .operation("doneNob", &BakingScript::doneNob)
      .operation("next", &BakingScript::next);
  r.add<ovenCol>("ovenCol");
  // intoOven starts out as the spot slideIn moves the mould to, but slideIn holds its own copy, so
  // setting this field does not change where the mould ends.
  r.add<BakingGuide>("BakingGuide")
      .field("mould", &BakingGuide::mould)
      .field("oven", &BakingGuide::oven)
      .field("next", &BakingGuide::next)
      .field("intoOven", &BakingGuide::intoOven);
  r.add<OvenWindow>("OvenWindow")
      .field("rising", &OvenWindow::rising)
      .field("glow", &OvenWindow::glow)
      .field("click", &OvenWindow::click)
      .field("glowAlpha", &OvenWindow::glowAlpha)
      .field("peekSeconds", &OvenWindow::peekSeconds);
  r.add<SwingSound>("SwingSound")
      .field("openSound", &SwingSound::openSound)
      .field("closeSound", &SwingSound::closeSound)
      .field("volume", &SwingSound::volume);
}
