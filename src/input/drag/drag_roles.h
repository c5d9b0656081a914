#pragma once
// The roles a drag gives the thing in hand. A drag follows the finger,
// sends the thing back when it is let go and picks the role; what a role
// does is its stage's, added to the drag's table as the stage registers
// (register_<stage>.cpp). At every press, held frame and release the drag
// asks its roles, in the order they were added, which one takes the thing
// now (by its name, or its tag read against the stage's current choice):
// the first that does acts, once the drag has done its part (at the press
// after the event, on a held frame once the thing is where the finger holds
// it, at the release once it is back). A thing no role takes is a plain drag.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/drag/drag_event.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/registry.h"
#include "platform/tween/tween.h"

struct DragRole {
  using Choice = std::function<bool(const platform::SceneObject& thing)>;
  // The usual choices: a thing of this name, a thing with this tag.
  static Choice named(std::string name);
  static Choice tagged(std::string tag);

  // Whether the role takes the thing now.
  Choice takes = {};
  // The press. `home` is where the thing goes back to when let go: where it
  // was picked up, until the role says otherwise (a tool the stage handed
  // out goes back where it was handed out, whatever the role says).
  std::function<void(platform::SceneObject& thing, platform::Vec3& home)> pressed = {};
  // Where the thing may be held, given where the finger would put it.
  std::function<platform::Vec3(platform::Vec3 at)> keep = {};
  // Every held frame, once the thing is at `at`, where the finger holds it.
  std::function<void(platform::SceneObject& thing, platform::Vec3 at)> held = {};
  // The release, once the thing is back home.
  std::function<void(platform::SceneObject& thing)> letGo = {};
};

class DragRoles {
 public:
  // The table of the drag class D, kept beside the component types. Each
  // drag has its own: a tag means one thing to one drag.
  template <class D>
  static DragRoles& of(platform::ComponentRegistry& registry);

  void add(DragRole role) { roles_.push_back(std::move(role)); }
  // The first role that takes the thing now; null for a plain drag.
  const DragRole* choose(const platform::SceneObject& thing) const;

 private:
  std::vector<DragRole> roles_;
};

template <class D>
DragRoles& DragRoles::of(platform::ComponentRegistry& registry) {
  struct OfD : DragRoles {};
  return registry.table<OfD>();
}

// What the drags with roles share: the events of the press, every held
// frame and the release, their own table of roles, and the hand-out.
//
// A stage that brings a thing within reach tells the drag (`handOut`): a
// finger that takes the thing on its way in ends the flight and holds it
// from the first touch, and wherever the thing is let go it goes back to
// where it was handed out, never to where it was caught.
template <class D>
class RoleDrag : public platform::Component {
 public:
  DragEvent ActionDownEvent;
  DragEvent ActionMoveEvent;
  DragEvent ActionUpEvent;

  // The roles of this drag, which the stages add as they register.
  static DragRoles& roles(platform::ComponentRegistry& registry) { return DragRoles::of<D>(registry); }

  // The tween bringing the thing in, and where (in its parent's space) it
  // rests once it is in reach.
  void handOut(platform::TweenHandle flight, platform::Vec3 rest) {
    flight_ = flight;
    rest_ = rest;
  }
  // Still on its way in.
  bool inFlight() const { return flight_.active(); }

 protected:
  // The role that takes the thing now; null for a plain drag.
  const DragRole* role() { return roles(engine().registry()).choose(object()); }
  // Caught on its way in: from now on it is the finger's.
  void takeFromFlight() { flight_.kill(); }
  // Let go: back to `pickedUp` (in the world), unless that is away from
  // where the thing was handed out (it was caught on its way in): there.
  void sendHome(platform::Vec3 pickedUp) {
    object().setPosition(pickedUp);
    if (rest_ && (object().localPosition() - *rest_).length() > 1e-4f) object().setLocalPosition(*rest_);
  }

 private:
  platform::TweenHandle flight_;
  std::optional<platform::Vec3> rest_;  // none: back to where it was picked up
};
