#pragma once
// The matching things' role of the tool drag: a thing tagged "Tag0".."Tag4",
// pressed, is the one the child is matching now; dropped inside its own
// outline "Item"+n it is counted and put away, and the fifth brings "Next".

namespace platform {
class ComponentRegistry;
}

namespace matching {

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace matching
