/*
 * Picks a role by trying each one's test in turn, and builds the name and tag tests.
 */
#include "input/drag/drag_roles.h"

#include <utility>

using platform::SceneObject;

const DragRole* DragRoles::choose(const SceneObject& thing) const {
  // The returned pointer lasts until the next add, which may reallocate roles_.
  for (const DragRole& role : roles_)
    if (role.takes(thing)) return &role;
  return nullptr;
}

DragRole::Choice DragRole::named(std::string name) {
  return [name = std::move(name)](const SceneObject& thing) { return thing.name() == name; };
}

DragRole::Choice DragRole::tagged(std::string tag) {
  return [tag = std::move(tag)](const SceneObject& thing) { return thing.tag() == tag; };
}
