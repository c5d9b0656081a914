#pragma once
// The bath's nudge. It reads from the scene what the child has to do next
// and points the hint there: the icon that is awake, the tool just handed out
// and where to carry it (the foam, the next soap spot, the next bubble, the
// next drop), a toy on the shelf, and at last "Next". A tool the stage has
// just handed out is shown at once; every later step is shown when the child
// seems stuck.

#include <optional>

#include "platform/component.h"
#include "platform/math.h"

class cleaningScript;

class BathGuide : public platform::Component {
 public:
  void start() override;
  void update() override;

 private:
  struct Aim {
    platform::SceneObject* target = nullptr;
    std::optional<platform::Vec3> goal;
    bool tool = false;  // a tool to carry (as opposed to a button to press)

    static Aim none() { return {}; }
    static Aim press(platform::SceneObject* thing) { return {thing, std::nullopt, false}; }
    static Aim carry(platform::SceneObject* tool, platform::Vec3 to) { return {tool, to, true}; }
  };
  Aim nextAim() const;
  std::optional<Aim> toolAim() const;
  bool inReach(const platform::SceneObject* tool) const;
  platform::SceneObject* firstLive(const platform::ObjectRef& layer, bool needsCollider) const;

  platform::ComponentRef<cleaningScript> stage_;
  platform::ObjectRef icons_[4];
  platform::ObjectRef shampoo_, foam_, shower_, soap_, towel_, toys_, next_;

  platform::ObjectRef aimedAt_;
  std::optional<platform::Vec3> aimedGoal_;
  bool aiming_ = false;
};
