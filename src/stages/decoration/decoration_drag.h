#pragma once
// The balloons' role of the multi-role drag. A balloon whose turn it is in
// its row (tag "T"+Ballon1 in the first row, "A"+Ballon2 in the second)
// turns on its side and shows its slot on the wall ("b"+n, "C"+n) while
// held; carried inside the slot it hangs there and wakes its row of buttons,
// while the row has room. The balloons placed are counted in
// BalloonsPlaced, which the stage's controller carries.

#include <cstdint>

#include "platform/component.h"

namespace platform {
class ComponentRegistry;
}

namespace decoration {

// Balloons placed from the first row (A) and the second (B).
class BalloonsPlaced : public platform::Component {
 public:
  std::int32_t A = 0;
  std::int32_t B = 0;
};

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace decoration
