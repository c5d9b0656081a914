/*
 * Walks the things in number order and points the hint at the first one left, again each time the
 * current one is gone.
 */
#include "stages/matching/matching_guide.h"

#include "platform/engine.h"
#include "stages/kit/stage_hint.h"
#include "stages/kit/stage_kit.h"
#include "stages/matching/matching_names.h"

using platform::SceneObject;
namespace names = matching::names;

void MatchingGuide::start() { pointAtNext(); }

void MatchingGuide::update() {
  if (!done_ && !current_) pointAtNext();
}

void MatchingGuide::pointAtNext() {
  platform::Engine& e = engine();
  for (int n = 0; n < items; ++n) {
    SceneObject* thing = e.findWithTag(kit::numbered(names::kThingTag, n));
    SceneObject* outline = e.find(kit::numbered(names::kPicture, n));
    // A thing already matched can still be found by its tag until its removal goes through, so it
    // is passed over.
    if (!thing || !outline || thing->removalPending()) continue;
    current_ = thing;
    kit::StageHint::point(e, *thing, outline->position());
    return;
  }
  // Stops `update` from searching again every frame.
  done_ = true;
  if (SceneObject* next = e.find(names::kNext)) kit::StageHint::point(e, *next);
}
