/*
 * Lets a finger pick up an object, carry it and drop it back, with extra behaviour chosen by the
 * object's tag. A press records the grip offset and the return place, each move applies the offset
 * and tests for a match, and the release puts the object back. Tags with digits 0 to 4 are things
 * to match with an outline, and the press stores their digit in the shared GameManager, where the
 * match test reads it. The other handled tags are tools whose effects start on press and stop on
 * release.
 */
#include "input/drag.h"

#include <string>

#include "feedback/zentiko.h"
#include "input/tool_effects.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"
#include "stages/kit/stage_state.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace {

// The digit of a matching thing's tag, "Tag0".."Tag4"; -1 for any other tag.
int matchingDigit(const std::string& tag) {
  // "Tag3" gives 3, while "Tag5" and "Tag10" both give -1.
  if (tag.size() == 4 && tag.compare(0, 3, "Tag") == 0 && tag[3] >= '0' && tag[3] <= '4') return tag[3] - '0';
  return -1;
}

void showCursor(Engine& engine) {
  if (Input* input = Input::find(engine)) input->setCursorVisible(true);
}

SpriteRef towelPicture(Engine& engine, int index) {
  return kit::at(engine.requireComponent<towelSscript>().Change, index, "Change");
}

}  // namespace

Vec3 Drag::pointerWorld() const { return Camera::pointerWorld(engine(), screenPoint.z); }

void Drag::handOut(TweenHandle flight, Vec3 rest) {
  flight_ = flight;
  rest_ = rest;
}

void Drag::pointerDown() {
  SceneObject& self = object();
  // Must come before the position is read below, or the flight would go on moving the object away
  // from the finger.
  flight_.kill();  // caught on its way in: from now on it is the finger's
  // Keeps the grip point: with the object at x 3 and the finger at x 2, the offset is 1, and
  // adding it back on each move prevents a jump.
  offset = self.position() - pointerWorld();
  showCursor(engine());
  DFT = self.position();
  ActionDownEvent.raise();

  const std::string& tag = self.tag();
  if (int digit = matchingDigit(tag); digit >= 0) {
    GameManager::Instance().PlayScene = digit;
  } else if (tag == "Tag5") {
    tween::rotateBy(self, {0, 0, -47.4f}, 0.5f, RotateSpace::World).ease(Ease::OutQuad);
    tool_effects::start(self.child(0));
  } else if (tag == "Tag6" || tag == "Tag8") {
    tool_effects::start(self.child(0));
  } else if (tag == "Tag9") {
    self.getComponent<SpriteRenderer>().sprite = towelPicture(engine(), 0);
  }
}

void Drag::pointerDrag() {
  object().setPosition(pointerWorld() + offset);
  ActionMoveEvent.raise();
  matchStep();
}

void Drag::matchStep() {
  SceneObject& self = object();
  GameManager& game = GameManager::Instance();
  if (self.tag() != kit::numbered("Tag", game.PlayScene)) return;
  SceneObject& place = kit::requireNumbered(engine(), "Item", game.PlayScene);
  auto& outline = place.getComponent<SpriteRenderer>();
  // Tests the object's position, a single point, against the outline's bounds, so overlapping
  // pictures alone do not count.
  if (!outline.worldBounds().containsXY(self.position())) return;

  game.Count += 1;
  if (game.Count == 5) {
    // The fifth celebrates and brings "Next"; the thing stays in the child's hand.
    zentiko::amazing();
    zentiko::particles_1();
    kit::slideInNext(engine(), 4.17f);
    return;
  }
  // Has to run before the destroy below, because the burst is placed at this object's position.
  zentiko::hit(self);
  kit::playSuccessSound(engine());
  engine().log().info(std::to_string(game.Count));
  engine().destroy(self);
  tween::fade(outline, 1, 0);
}

void Drag::pointerUp() {
  SceneObject& self = object();
  showCursor(engine());
  ActionUpEvent.raise();
  // An object caught in flight has a mid-air point in DFT, so the rest place given to handOut wins
  // when there is one.
  self.setPosition(rest_ ? *rest_ : DFT);

  const std::string& tag = self.tag();
  if (tag == "Tag5") {
    // Turns to an absolute zero instead of adding 47.4 back.
    tween::rotate(self, {0, 0, 0}, 0.5f).ease(Ease::OutQuad);
    tool_effects::stop(self.child(0));
  } else if (tag == "Tag6") {
    tool_effects::stop(self.child(0));
  } else if (tag == "Tag8") {
    tool_effects::stop(self.child(0));
    engine().require("FaceRub").getComponent<AudioSource>().stop();
  } else if (tag == "Tag9") {
    self.getComponent<SpriteRenderer>().sprite = towelPicture(engine(), 1);
    self.getComponent<AudioSource>().play();
  }
}
