#pragma once
// The nudge for a child who does not know what to do next: a hand taps the
// thing to touch while it wobbles, or carries it to where it goes. The hand
// comes at once the first time a stage points at something, and again each
// time `idleSeconds` pass without progress. It never shows while a finger
// holds something (a finger or palm resting on nothing does not keep it
// away), and a touch sends it away. It makes way for whatever covers the
// stage: the pause panel, the fan of pause buttons, the grown-up gate, an ad.
//
// The whole hand stays on screen, whatever the window's shape: it hangs
// below its fingertip where there is room, and turns to come from the side
// or from above where the thing to touch is near an edge.
//
// Stages point through the static calls; a scene without a hint ignores them.

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"

class GrownUpGate;
class Paused_Menu;
class Pause_Menu_New;

namespace kit {

class StageHint : public platform::Component {
 public:
  platform::ObjectRef hand;  // the hand picture, its fingertip at its pivot
  float idleSeconds = 6;     // seconds without progress before a nudge

  // The next thing to touch, or to drag to a goal. Each call is progress:
  // its nudge comes after `idleSeconds`, or at once the first time in a scene.
  static void point(platform::Engine& engine, platform::SceneObject& target);
  static void point(platform::Engine& engine, platform::SceneObject& target, platform::Vec3 goal);
  // The same, nudging at once (a tool that has just been handed out).
  static void pointNow(platform::Engine& engine, platform::SceneObject& target);
  static void pointNow(platform::Engine& engine, platform::SceneObject& target, platform::Vec3 goal);
  // Nothing to point at until the next call: the stage is busy or over.
  static void clear(platform::Engine& engine);

  void start() override;
  void update() override;
  void disabled() override;

  bool showing() const { return showing_; }
  platform::SceneObject* target() const { return target_.get(); }

 private:
  void aim(platform::SceneObject& target, std::optional<platform::Vec3> goal, bool now);
  void stopNudge();
  bool stageCovered() const;
  struct Area {
    float minX, minY, maxX, maxY;
  };
  std::optional<Area> screenArea(float inset) const;
  bool onScreen(platform::Vec3 point) const;
  // Turns the hand so that, with its fingertip on each of these points, all of it is on screen.
  void turnToFit(platform::SceneObject& hand, std::initializer_list<platform::Vec3> points);
  platform::Sequence nudge();
  platform::Sequence tapNudge(platform::SceneObject& hand, platform::SceneObject& target);
  platform::Sequence dragNudge(platform::SceneObject& hand, platform::Vec3 from, platform::Vec3 to);

  platform::ObjectRef target_;
  platform::ComponentRef<Paused_Menu> pausePanel_;
  platform::ComponentRef<Pause_Menu_New> pauseFan_;
  platform::ComponentRef<GrownUpGate> gate_;
  std::optional<platform::Vec3> goal_;
  double dueAt_ = 0;
  bool pointedBefore_ = false;
  bool showing_ = false;
};

}  // namespace kit
