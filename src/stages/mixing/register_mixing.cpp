/*
 * Ties the mixing components to the names they are registered under, with member pointers giving
 * access to their fields and operations. The spoon's drag role goes into the same registry at the
 * end, so one call sets up the whole stage.
 */
#include "stages/mixing/register_mixing.h"

#include "platform/registry.h"
#include "stages/mixing/bowl_splash.h"
#include "stages/mixing/mixing_col.h"
#include "stages/mixing/mixing_drag.h"
#include "stages/mixing/mixing_guide.h"
#include "stages/mixing/mixing_script.h"
#include "stages/mixing/stop_ani.h"

void registerMixingComponents(platform::ComponentRegistry& r) {
  r.add<MixingScript>("MixingScript")
      .field("Items", &MixingScript::Items)
      .field("Itpst", &MixingScript::Itpst)
      .operation("next", &MixingScript::next);
  // The private pouring_ and holdsSomething_ are left out: they are running state that the bowl
  // starts empty.
  r.add<MixingCol>("MixingCol")
      .field("powder", &MixingCol::powder)
      .field("MilkOpen", &MixingCol::MilkOpen)
      .field("SugarOpen", &MixingCol::SugarOpen)
      .field("Butteeeerss", &MixingCol::Butteeeerss);
  r.add<StopAni>("StopAni")
      .operation("StopEgg", &StopAni::StopEgg)
      .operation("StopMixing", &StopAni::StopMixing)
      .operation("Stop1Ani", &StopAni::Stop1Ani);
  r.add<BowlSplash>("BowlSplash")
      .field("splash", &BowlSplash::splash)
      .field("sparkle", &BowlSplash::sparkle)
      .field("batter", &BowlSplash::batter)
      .field("surface", &BowlSplash::surface)
      .field("halfWidth", &BowlSplash::halfWidth);
  r.add<MixingGuide>("MixingGuide")
      .field("ingredients", &MixingGuide::ingredients)
      .field("spoon", &MixingGuide::spoon)
      .field("bowl", &MixingGuide::bowl)
      .field("next", &MixingGuide::next)
      .field("intoBowl", &MixingGuide::intoBowl);
  // The spoon's stirring has no component class here; it is a role added to Drag3, hence the
  // separate call.
  mixing::addDragRoles(r);
}
