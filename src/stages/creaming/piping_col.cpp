/*
 * Passes the nozzle's contacts on to the stage: objects without the spot tag are ignored, others
 * go to creamingScript's pipe.
 */
#include "stages/creaming/piping_col.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "stages/creaming/creaming_names.h"
#include "stages/creaming/creaming_script.h"

using namespace platform;

void pipingcol::triggerEnter(Collider& other) {
  if (!other.object().compareTag(creaming::names::kPipingSpotTag)) return;
  engine().requireComponent<creamingScript>().pipe(other.object());
}
