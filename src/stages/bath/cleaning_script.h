#pragma once
// The bath stage's controller. The tool bar hands the tools out one by one
// (each icon sends `Btn` with its number), the toy shelf throws toys into
// the tub (`Khelonay` with the toy's number), and "Next" slides in once the
// third toy has landed. The pup's answers to the tools, which wake the next
// icon, are coliddebath's and bubleCollide's.
//
// It carries the towel's two pictures for the towel's drag role (`Change`,
// from towelSscript, bath_drag.h).

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/sequence.h"
#include "platform/sprites/sprite_library.h"
#include "platform/template.h"
#include "stages/bath/bath_drag.h"

class cleaningScript : public towelSscript {
 public:
  std::vector<platform::Vec2> Pst;        // element 0: where every tool is handed out
  platform::ObjectRef BubbObj;            // the soap spots, shown with the soap
  std::vector<platform::SpriteRef> Toys;  // by toy number; 0 is a spare copy of 1
  platform::Template toyinst;             // a thrown toy
  platform::ObjectRef drops;              // the water drops, shown after the rinse
  platform::ObjectRef Panelsss;           // the toy shelf, shown by the fourth icon

  void start() override;

  void Btn(int Select);
  void Khelonay(int Select);
  void next();

  // A thrown toy lands a second after it was thrown.
  platform::Sequence DonneToe();

  // Toys landed so far.
  std::int32_t landed() const { return A; }

 private:
  void handOut(platform::SceneObject& tool);

  std::int32_t A = 0;
};
