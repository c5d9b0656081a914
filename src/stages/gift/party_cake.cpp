/*
 * Carries the recorded cake over to the scene once, at start. The cream, necklace and masks are
 * already in the scene and only get switched, while fruits are created as new children of this
 * object, so a second call to show would add them again.
 */
#include "stages/gift/party_cake.h"

#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"
#include "stages/kit/list_at.h"

using namespace platform;

void PartyCake::start() { show(party::PartyRecord::current().cake); }

void PartyCake::show(const party::Cake& cake) {
  if (SceneObject* top = cream.get()) top->getComponent<SpriteRenderer>().setEnabled(cake.creamed);
  for (const party::PipedSpot& spot : cake.piped) pipe(spot.spot, spot.cone);
  if (cake.necklace > 0) {
    auto& picture = necklace->getComponent<SpriteRenderer>();
    picture.sprite = kit::at(necklaces, cake.necklace, "necklaces");
    picture.setEnabled(true);
  }
  int order = fruitOrder;
  for (const party::Fruit& kept : cake.fruits) {
    // Looked up before the object is created, so a number outside the list throws without leaving
    // an empty fruit behind.
    const SpriteRef picture = kit::at(fruits, kept.kind, "fruits");
    SceneObject& made = engine().createObject("Fruit", &object());
    made.setLocalPosition({kept.x, kept.y, 0});
    auto& renderer = made.addComponent<SpriteRenderer>();
    renderer.sprite = picture;
    // From 20, the third fruit gets 22.
    renderer.sortingOrder = order++;
  }
}

// As the nozzle pipes it: the spot's mask shows the layer of its cone, and no other, there.
void PartyCake::pipe(int spot, int cone) {
  // Cone 1 reads element 0; a cone of 0 becomes index -1 and throws.
  const int order = kit::at(pipedLayers, cone - 1, "pipedLayers")->getComponent<SpriteRenderer>().sortingOrder;
  auto& mask = kit::at(pipingSpots->children(), spot - 1, "piping spots")->getComponent<SpriteMask>();
  mask.customRange = true;
  mask.backSortingOrder = order - 1;
  mask.frontSortingOrder = order;
  mask.setEnabled(true);
}
