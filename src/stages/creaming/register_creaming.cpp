/*
 * Registers the creaming stage's components under string names, with the fields and operations
 * that creamingScript exposes, and adds the stage's drag roles to the same registry.
 */
#include "stages/creaming/register_creaming.h"

#include <cstdint>

#include "platform/registry.h"
#include "stages/creaming/cream_coll.h"
#include "stages/creaming/creaming_drag.h"
#include "stages/creaming/creaming_script.h"
#include "stages/creaming/piping_col.h"
#include "stages/creaming/raycast_check6.h"

void registerCreamingComponents(platform::ComponentRegistry& r) {
  // B is inherited from creaming::ConeState, so its member pointer has the base's type and the
  // value type is spelled out. The strings are separate from the C++ names: renaming a member does
  // not rename its entry.
  r.add<creamingScript>("creamingScript")
      .field("Layers", &creamingScript::Layers)
      .field("Connes", &creamingScript::Connes)
      .field("Paneels", &creamingScript::Paneels)
      .field("Necklaseeesss", &creamingScript::Necklaseeesss)
      .field("FruitPrefab", &creamingScript::FruitPrefab)
      .field("phall", &creamingScript::phall)
      .field("Setscene", &creamingScript::Setscene)
      .field<std::int32_t>("B", &creamingScript::B)  // read by the cone's drag
      .operation("Btn", &creamingScript::Btn)
      .operation("ConeSelect", &creamingScript::ConeSelect)
      .operation("Necklase", &creamingScript::Necklase)
      .operation("Fruits", &creamingScript::Fruits)
      .operation("next", &creamingScript::next);
  // These three expose no fields or operations, only their names.
  r.add<creamColl>("creamColl");
  r.add<pipingcol>("pipingcol");
  r.add<RaycastCheck6>("RaycastCheck6");
  creaming::addDragRoles(r);
}
