#pragma once
// The few pieces of stage state the drag components read. The drags sit
// below the stages, so the state is declared here and each stage's
// controller carries it by deriving from its piece; the drags find the
// scene's controller as the first active component of that piece.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprites/sprite_library.h"

// The towel's two pictures: 0 while it is held, 1 while it lies down.
class towelSscript : public platform::Component {
 public:
  std::vector<platform::SpriteRef> Change;
};

namespace kit {

// The decoration stage: balloons placed from the first row (A) and the second (B).
class DecorationState : public platform::Component {
 public:
  std::int32_t A = 0;
  std::int32_t B = 0;
};

// The gift stage: the number of the gift box whose turn it is, 1 to 5.
class GiftState : public platform::Component {
 public:
  std::int32_t A = 1;
};

// The creaming stage: the number of the piping choice, which names "P"+B,
// and where the cone belongs while the child has it in hand.
class CreamingState : public platform::Component {
 public:
  std::int32_t B = 0;

  // The cone taken in hand at `at`: the stage stops carrying it (it may be
  // caught on its way up) and says where it goes back to when let go.
  virtual platform::Vec3 coneTaken(platform::Vec3 at) { return at; }
  // The cone let go, back where coneTaken said.
  virtual void coneLetGo() {}
};

}  // namespace kit
