#pragma once
// The glide a panel's list makes as the panel opens, so the child sees that
// it holds more than shows: half a second after it starts, the list's
// normalized position on both axes goes in a straight line from
// startPosition to endPosition, one step a frame (the frame time over
// `duration`), landing exactly on endPosition. A glide of no length (or
// less) lands there at once. Written to the log as "L" when it sets off.
//
//   startSequence(kit::AutoScroll(engine().require("P").getComponent<ScrollView>(), 1, 0, 2));
//
// A list removed meanwhile stops the glide with a lookup error (one error
// line, the game goes on); after the glide the child's own scrolling is left
// alone.

#include "platform/sequence.h"
#include "platform/sprites/ui.h"

namespace kit {

platform::Sequence AutoScroll(platform::ScrollView& scroll, float startPosition, float endPosition, float duration);

}  // namespace kit
