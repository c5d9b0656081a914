#pragma once
// The presents' role of the multi-role drag. The present of the box opened
// last (tag "I"+Count) shows its place in the room ("Item"+n) while held;
// carried inside it, it stays there: the emptied box goes, the next one
// drops in, and after the fourth the end buttons come. The box whose turn
// it is is GiftTurn's, which the stage's controller carries.

#include <cstdint>

#include "platform/component.h"

namespace platform {
class ComponentRegistry;
}

namespace gift {

// Seconds from the last present put in place to the end buttons setting
// out: the party and its photo come first.
inline constexpr float kPartySeconds = 2.8f;

// The number of the gift box whose turn it is, 1 to 5.
class GiftTurn : public platform::Component {
 public:
  std::int32_t A = 1;
};

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace gift
