#pragma once
// The room of the party, as the child decorated it in the decoration stage
// (the party record's room): the balloons hung on the wall, the banner and
// the birthday text chosen. Each waits in the scene, switched off, in its
// place in the gift room.

#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_library.h"

namespace party {
struct Room;
}

class PartyRoom : public platform::Component {
 public:
  std::vector<platform::ObjectRef> balloons;  // the round balloons: element n - 1 is balloon n
  std::vector<platform::ObjectRef> hearts;    // the heart balloons, the same way
  platform::ObjectRef banner;
  std::vector<platform::SpriteRef> banners;  // by number; element 0 a spare copy of 1
  platform::ObjectRef text;
  std::vector<platform::SpriteRef> texts;  // the birthday texts, the same way

  void start() override;

  // Decorates the bare room of the scene as this one was.
  void show(const party::Room& room);
};
