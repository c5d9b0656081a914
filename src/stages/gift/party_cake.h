#pragma once
// The cake on the party table, as the child creamed and piped it in the
// creaming stage (the party record's cake): its cream, each piped spot in the
// colour of the cone it was piped with, its necklace and its fruits where
// they landed. Drawn the way the creaming stage draws it: a piped layer a
// cone, shown only where a spot's mask lets it through.

#include <vector>

#include "platform/component.h"
#include "platform/sprites/sprite_library.h"

namespace party {
struct Cake;
}

class PartyCake : public platform::Component {
 public:
  platform::ObjectRef cream;                     // the cream, shown once creamed
  platform::ObjectRef pipingSpots;               // the spots' masks, in the creaming stage's order
  std::vector<platform::ObjectRef> pipedLayers;  // element n - 1 is the layer of cone n
  platform::ObjectRef necklace;                  // its picture, switched off until one is chosen
  std::vector<platform::SpriteRef> necklaces;    // by number; element 0 a spare copy of 1
  std::vector<platform::SpriteRef> fruits;       // by number; element 0 a spare copy of 1
  int fruitOrder = 20;                           // the first fruit's sorting order; each later one is above

  void start() override;

  // Dresses the bare cake of the scene as this one was made.
  void show(const party::Cake& cake);

 private:
  void pipe(int spot, int cone);
};
