#pragma once
// The stirring spoon's role of the multi-role drag: the object named names::kSpoon
// is held inside a box over the bowl and, every held frame, turns the bowl's
// layers into batter, with its sound; let go, the batter stops stirring.

namespace platform {
class ComponentRegistry;
}

namespace mixing {

// The box the stirring spoon is held in.
inline constexpr float kSpoonMinX = -3.2f, kSpoonMaxX = -1.28f;
inline constexpr float kSpoonMinY = -0.33f, kSpoonMaxY = 0.2f;

void addDragRoles(platform::ComponentRegistry& registry);

}  // namespace mixing
