#pragma once
// The bath tools' roles of the tool drag, by tag:
//   "Tag5"  the shampoo bottle: tilts and pours while held
//   "Tag6"  the shower in its first role: sprays while held
//   "Tag8"  the shower in its second role: sprays while held, and lets go of the rubbing
//   "Tag9"  the towel: its held picture while held, its sound when laid down
// The soap ("Tag7") is a plain drag.

#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_library.h"

namespace platform {
class ComponentRegistry;
}

// The towel's two pictures: 0 while it is held, 1 while it lies down.
class towelSscript : public platform::Component {
 public:
  std::vector<platform::SpriteRef> Change;
};

namespace bath {

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace bath
