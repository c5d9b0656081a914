/*
 * Registers the guide with its `items` field for scenes, and adds the matching role to the drag.
 */
#include "stages/matching/register_matching.h"

#include "platform/registry.h"
#include "stages/matching/matching_drag.h"
#include "stages/matching/matching_guide.h"

void registerMatchingComponents(platform::ComponentRegistry& r) {
  r.add<MatchingGuide>("MatchingGuide").field("items", &MatchingGuide::items);
  matching::addDragRoles(r);
}
