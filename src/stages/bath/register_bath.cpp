/*
 * Makes the bath's components known to the registry by name, along with the fields, operations and
 * sequence that can be reached on them.
 */
#include "stages/bath/register_bath.h"

#include "platform/registry.h"
#include "stages/bath/bath_drag.h"
#include "stages/bath/bath_guide.h"
#include "stages/bath/buble_collide.h"
#include "stages/bath/cleaning_script.h"
#include "stages/bath/coliddebath.h"
#include "stages/bath/tub_splash.h"

void registerBathComponents(platform::ComponentRegistry& r) {
  // The strings have to match the names used elsewhere, such as the Btn that the icons send.
  r.add<cleaningScript>("cleaningScript")
      .field("Pst", &cleaningScript::Pst)
      .field("BubbObj", &cleaningScript::BubbObj)
      .field("Toys", &cleaningScript::Toys)
      .field("toyinst", &cleaningScript::toyinst)
      .field("drops", &cleaningScript::drops)
      .field("Panelsss", &cleaningScript::Panelsss)
      .field("Change", &cleaningScript::Change)
      .operation("Btn", &cleaningScript::Btn)
      .operation("Khelonay", &cleaningScript::Khelonay)
      .operation("next", &cleaningScript::next)
      .sequence("DonneToe", &cleaningScript::DonneToe);
  r.add<coliddebath>("coliddebath");
  r.add<bubleCollide>("bubleCollide");
  r.add<BathGuide>("BathGuide");
  r.add<TubSplash>("TubSplash").field("splash", &TubSplash::splash).field("rimY", &TubSplash::rimY);
  // Change is registered here as well as on cleaningScript, which inherits it from towelSscript.
  r.add<towelSscript>("towelSscript").field("Change", &towelSscript::Change);
  bath::addDragRoles(r);
}
