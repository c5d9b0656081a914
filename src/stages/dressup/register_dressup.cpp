/*
 * Registers the dress-up stage's four components under string names. The two controllers expose
 * both data and handlers, while the guide and the panel effect expose settings alone, since they
 * act through their lifecycle methods.
 */
#include "stages/dressup/register_dressup.h"

#include "platform/registry.h"
#include "stages/dressup/dressing_script.h"
#include "stages/dressup/dressup_guide.h"
#include "stages/dressup/panel_pop.h"
#include "stages/dressup/topping_script.h"

void registerDressupComponents(platform::ComponentRegistry& r) {
  r.add<DressingScript>("DressingScript")
      .field("Panelsss", &DressingScript::Panelsss)
      .operation("Btn", &DressingScript::Btn)
      .operation("next", &DressingScript::next);
  // The four landing steps, Del to Del3, are operations too, although a thrown copy reaches them
  // through a member pointer and not by name. Calling one by name marks or fills its slot without
  // any flight.
  r.add<ToppingScript>("ToppingScript")
      .field("topping1", &ToppingScript::topping1)
      .field("topping2", &ToppingScript::topping2)
      .field("topping3", &ToppingScript::topping3)
      .field("topping4", &ToppingScript::topping4)
      .operation("Glasses", &ToppingScript::Glasses)
      .operation("Bow", &ToppingScript::Bow)
      .operation("Cap", &ToppingScript::Cap)
      .operation("PatternToping", &ToppingScript::PatternToping)
      .operation("Del", &ToppingScript::Del)
      .operation("Del1", &ToppingScript::Del1)
      .operation("Del2", &ToppingScript::Del2)
      .operation("Del3", &ToppingScript::Del3)
      .operation("crea", &ToppingScript::crea);
  // The icons must be listed in panel order, because DressupGuide uses one index for both.
  r.add<DressupGuide>("DressupGuide").field("icons", &DressupGuide::icons);
  r.add<PanelPop>("PanelPop").field("from", &PanelPop::from).field("seconds", &PanelPop::seconds);
}
