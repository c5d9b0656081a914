#pragma once
// The creaming and piping stage: the plate, the cream bowl and the spoon hop
// in; the child spreads cream over the cake (counted by creamColl); then three
// icons open panels of piping cones, necklaces and fruits, and once one of
// each kind has been chosen "Next" rises into view.
//
// Choices come from the panels' buttons with their item numbers; every list
// indexed by a number is read through kit::at, so a number outside its list is
// one error line and changes nothing.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/sprites/sprite_library.h"
#include "platform/sprites/ui.h"
#include "platform/template.h"
#include "platform/tween/tween.h"
#include "stages/creaming/creaming_drag.h"

class creamingScript : public creaming::ConeState {
 public:
  std::vector<platform::SpriteRef> Layers;         // piped layers, by cone number
  std::vector<platform::SpriteRef> Connes;         // cone pictures, by cone number
  std::vector<platform::ObjectRef> Paneels;        // the panels of icons 1, 2, 3
  std::vector<platform::SpriteRef> Necklaseeesss;  // necklace pictures, by number
  platform::Template FruitPrefab;                  // a fruit with a sprite renderer
  std::vector<platform::SpriteRef> phall;          // fruit pictures, by number
  std::vector<platform::ObjectRef> Setscene;       // the decorating controls shown after creaming

  void start() override;
  void update() override;

  void Btn(int Select);
  void ConeSelect(int Select);
  void Necklase(int Select);
  void Fruits(int Select);
  void next();

  // The open panel's list glides in (kit::AutoScroll) and, at rest, the hint
  // can show one of its items.
  platform::Sequence glideThenGuide(platform::ScrollView& list);

  // creamColl reports the end of creaming, so the hint can move on.
  void creamingDone();
  // pipingcol: the cone's nozzle over a piping spot; piped (by the cone in
  // hand), the spot shows the layer of the cone chosen now ("Piped"+B), in
  // that cone's colour.
  void pipe(platform::SceneObject& spot);

  platform::Vec3 coneTaken(platform::Vec3 at) override;
  void coneLetGo() override;

  // The sorting order the next fruit will not get: the last fruit's.
  std::int32_t lastFruitOrder() const { return A; }

 private:
  // Points the hint at what the child should touch next; `now`: nudge at once.
  void guide(bool now = false);
  platform::Sequence guideAfter(double seconds, bool now);
  platform::SceneObject* openPanelItem(int panel) const;
  // The piped layer of a cone: one a cone, so each spot keeps its own colour.
  platform::SceneObject& pipedLayer(int cone) const;
  // The cone rises beside the cake unless it is there, on its way or in hand; whether it set off.
  bool bringConeUp(float delay);
  void sendConeAway();

  std::int32_t A = 10;
  bool AA = false, BB = false, CC = false;
  // What the child has done at all, for the hint (AA, BB, CC are cleared as "Next" moves).
  bool creamed_ = false, coneChosen_ = false, necklaceChosen_ = false, fruitChosen_ = false;
  int openPanel_ = 0;
  platform::TweenHandle coneRise_;
  bool coneHeld_ = false;
};
