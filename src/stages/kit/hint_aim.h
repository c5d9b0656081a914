#pragma once
// Keeps the hint on what a stage wants touched next, for the stages that
// work it out afresh every frame: it points only once that thing has come to
// rest (never at a packet in mid-hop), points again only when the thing
// changes, and clears the hint while there is nothing to touch.

#include <optional>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/object.h"

namespace kit {

class HintAim {
 public:
  // Every frame: what is wanted now (nullptr: nothing), and where a carry of it ends (none: a tap).
  void follow(platform::Engine& engine, platform::SceneObject* want, std::optional<platform::Vec3> goal);

 private:
  platform::ObjectRef pointed_;  // what the hint shows now
  platform::ObjectRef seen_;     // the candidate, and where it stood last frame
  platform::Vec3 seenAt_;
};

}  // namespace kit
