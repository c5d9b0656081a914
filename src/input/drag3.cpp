/*
 * Runs a drag whose side effects depend on the object's name or tag. The press records the offset
 * and the way home, then shows the slot or starts the piping effect. Each held frame moves the
 * object and, once a balloon or present is over its slot, places it and destroys the dragged
 * object. The release puts the object back and undoes what the press and the stirring switched on.
 * The current choices come from GameManager, while progress lives in the stage state components,
 * so it outlasts the objects dragged.
 */
#include "input/drag3.h"

#include <algorithm>
#include <string>

#include "feedback/zentiko.h"
#include "input/pivra_button.h"
#include "input/tool_effects.h"
#include "platform/animation/animation_player.h"
#include "platform/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/sprites/sprite_effects.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/game_manager.h"
#include "stages/kit/stage_kit.h"
#include "stages/kit/stage_state.h"

using namespace platform;
using zentiko_namespace::zentiko;

namespace {

// Layers of the bowl that the stirring turns into batter.
constexpr const char* kBowlLayers[] = {"BakingL", "FlourL", "SaltL", "EggL", "MilkL"};

void showCursor(Engine& engine) {
  if (Input* input = Input::find(engine)) input->setCursorVisible(true);
}

void showSlot(Engine& engine, const char* prefix, int n, bool shown) {
  kit::requireNumbered(engine, prefix, n).getComponent<SpriteRenderer>().setEnabled(shown);
}

// The slot test: the object's pivot strictly inside the slot's picture.
bool insideSlot(Engine& engine, const char* prefix, int n, Vec3 p) {
  return kit::requireNumbered(engine, prefix, n).getComponent<SpriteRenderer>().worldBounds().containsXY(p);
}

// The whole tag must match, so with n at 2 the balloon tagged "T2" passes and "T3" does not.
bool hasNumberedTag(const SceneObject& o, const char* prefix, int n) { return o.tag() == kit::numbered(prefix, n); }

kit::CreamingState& creaming(Engine& engine) { return engine.requireComponent<kit::CreamingState>(); }

}  // namespace

void Drag3::pointerDown() {
  SceneObject& self = object();
  const GameManager& game = GameManager::Instance();
  // Taken once at the press; adding it to the pointer on each held frame keeps the object from
  // jumping to the finger.
  offset = self.position() - Camera::pointerWorld(engine(), screenPoint.z);
  dft = self.position();
  showCursor(engine());
  ActionDownEvent.raise();

  if (hasNumberedTag(self, "T", game.Ballon1)) {
    tween::rotate(self, {0, 0, 90}, 1).ease(Ease::OutQuad);
    showSlot(engine(), "b", game.Ballon1, true);
  }
  if (hasNumberedTag(self, "A", game.Ballon2)) {
    tween::rotate(self, {0, 0, 90}, 1).ease(Ease::OutQuad);
    showSlot(engine(), "C", game.Ballon2, true);
  }
  if (hasNumberedTag(self, "I", game.Count)) showSlot(engine(), "Item", game.Count, true);
  if (self.name() == "face-1-piping") {
    // The creaming state is given the pick-up position and answers with the one the cone goes back
    // to, which replaces dft for pointerUp.
    dft = creaming(engine()).coneTaken(dft);
    // Before the child picks a cone there is nothing to pipe with (no "P0").
    pipingEffect_ = creaming(engine()).B;
    if (pipingEffect_ > 0) tool_effects::start(kit::requireNumbered(engine(), "P", pipingEffect_));
  }
}

void Drag3::pointerDrag() {
  SceneObject& self = object();
  const GameManager& game = GameManager::Instance();
  Vec3 p = Camera::pointerWorld(engine(), screenPoint.z) + offset;
  ActionMoveEvent.raise();

  if (self.name() == "spoon") {
    // The position is clamped and offset is left alone, so the spoon meets the finger again once
    // that is back in the box. A wanted x of -4 gives -3.2, and a y of 0.5 gives 0.2.
    p.x = std::clamp(p.x, kSpoonMinX, kSpoonMaxX);
    p.y = std::clamp(p.y, kSpoonMinY, kSpoonMaxY);
    self.setPosition(p);
    stir();
  } else {
    self.setPosition(p);
  }

  // The test uses p, the position just set, so a balloon is placed while still held, without
  // waiting for the release.
  if (hasNumberedTag(self, "T", game.Ballon1) && insideSlot(engine(), "b", game.Ballon1, p))
    placeBalloon("b", game.Ballon1, engine().requireComponent<kit::DecorationState>().A, "ScroolBallons");
  if (hasNumberedTag(self, "A", game.Ballon2) && insideSlot(engine(), "C", game.Ballon2, p))
    placeBalloon("C", game.Ballon2, engine().requireComponent<kit::DecorationState>().B, "ScroolBallons1");
  if (hasNumberedTag(self, "I", game.Count) && insideSlot(engine(), "Item", game.Count, p)) placeGift(game.Count);
}

// Called on every held frame of the spoon, so each step must bear repeating: the layers are set to
// scale zero in no time, and enabling what is already enabled changes nothing.
void Drag3::stir() {
  Engine& e = engine();
  for (const char* layer : kBowlLayers) tween::scale(e.require(layer), {0, 0, 0}, 0);
  if (SceneObject* butter = e.find("Butters")) e.destroy(*butter);  // the one layer that may be gone already
  SceneObject& mix = e.require("Mix");
  mix.getComponent<AnimationPlayer>().setEnabled(true);
  mix.getComponent<JellyEffect>().setEnabled(true);
  auto& stirring = e.require("MS").getComponent<AudioSource>();
  // Without this test the sound would be started again on every held frame.
  if (!stirring.isPlaying()) stirring.play();
}

// placed refers to a counter in the stage's DecorationState, not to a member, so the count
// survives the destroyed balloon.
void Drag3::placeBalloon(const char* slotPrefix, int n, std::int32_t& placed, const char* row) {
  Engine& e = engine();
  // The count is tested before it is raised: 0 to 3 place a balloon, 4 and above do not.
  if (placed <= 3) {
    SceneObject& slot = kit::requireNumbered(e, slotPrefix, n);
    zentiko::hit(slot);
    kit::playSuccessSound(e);
    tween::fade(slot.getComponent<SpriteRenderer>(), 1, 0);
    e.destroy(object());
    // The child may have switched to the other panel while carrying it: its
    // row is hidden then, and still waits to be freed.
    for (const auto& child : kit::requireEvenHidden(e, row).children())
      child->getComponent<PivraButton>().setEnabled(true);
  }
  placed += 1;
}

void Drag3::placeGift(int n) {
  Engine& e = engine();
  auto& gifts = e.requireComponent<kit::GiftState>();
  SceneObject& slot = kit::requireNumbered(e, "Item", n);
  tween::fade(slot.getComponent<SpriteRenderer>(), 1, 0);
  e.destroy(object());
  // gifts.A is the number of the box now in front. At 2, "Front2" is destroyed, A becomes 3 and
  // "Front3" comes in; at 4, A becomes 5 and the closing part runs instead.
  e.destroy(kit::requireNumbered(e, "Front", gifts.A));
  zentiko::hit(slot);
  kit::playSuccessSound(e);
  gifts.A += 1;
  if (gifts.A >= 5) {
    zentiko::particles_1();
    zentiko::amazing();
    for (const char* name : {"Next", "Reply", "Rate"}) kit::slideIn(e.require(name), -3.55f).delay(1);
  } else {
    SceneObject& box = kit::requireNumbered(e, "Front", gifts.A);
    // This comes before the tween, which then bounces the box to its resting height from wherever
    // this call leaves it.
    kit::setOutFromTheEdge(e, box);
    tween::moveY(box, -0.97f, 1).ease(Ease::OutBounce);
  }
}

void Drag3::pointerUp() {
  SceneObject& self = object();
  const GameManager& game = GameManager::Instance();
  showCursor(engine());
  // The object is back before listeners hear of the release, so they read its home position.
  self.setPosition(dft);
  ActionUpEvent.raise();

  // Switches off what stir switched on. The bowl layers stay at scale zero, so the batter remains
  // mixed between strokes.
  if (self.name() == "spoon") {
    SceneObject& mix = engine().require("Mix");
    mix.getComponent<AnimationPlayer>().setEnabled(false);
    mix.getComponent<JellyEffect>().setEnabled(false);
    engine().require("MS").getComponent<AudioSource>().stop();
  }
  if (self.name() == "Spoon1") engine().require("shave-cream_M1OjT9Nd").getComponent<AudioSource>().stop();
  if (hasNumberedTag(self, "T", game.Ballon1)) {
    tween::rotate(self, {0, 0, 0}, 1).ease(Ease::OutQuad);
    showSlot(engine(), "b", game.Ballon1, false);
  }
  if (hasNumberedTag(self, "A", game.Ballon2)) {
    tween::rotate(self, {0, 0, 0}, 1).ease(Ease::OutQuad);
    showSlot(engine(), "C", game.Ballon2, false);
  }
  if (hasNumberedTag(self, "I", game.Count)) showSlot(engine(), "Item", game.Count, false);
  if (self.name() == "face-1-piping") {
    // The effect started at the press, even if another cone was chosen meanwhile.
    if (pipingEffect_ > 0) tool_effects::stop(kit::requireNumbered(engine(), "P", pipingEffect_));
    // Zero means no effect is running, so nothing is left to stop until a press starts another.
    pipingEffect_ = 0;
    creaming(engine()).coneLetGo();
  }
}
