#pragma once
// The creaming stage's roles of the multi-role drag, by name:
//   names::kSpoon  the cream spoon: its sound stops when let go
//   names::kCone   the piping cone: pipes with the cone chosen (names::kPiping
//                  + B) while held, and goes back where the stage says
// The cone's role reads the stage through ConeState, which the stage's
// controller carries.

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class ComponentRegistry;
}

namespace creaming {

// The number of the piping choice, which names "P"+B, and where the cone
// belongs while the child has it in hand.
class ConeState : public platform::Component {
 public:
  std::int32_t B = 0;
  // The number of the effect ("P"+n) the cone in hand has piped with since
  // its press; 0: none.
  std::int32_t piping = 0;

  // The cone taken in hand at `at`: the stage stops carrying it (it may be
  // caught on its way up) and says where it goes back to when let go.
  virtual platform::Vec3 coneTaken(platform::Vec3 at) { return at; }
  // The cone let go, back where coneTaken said.
  virtual void coneLetGo() {}
};

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace creaming
