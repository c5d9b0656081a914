#include "stages/creaming/raycast_check6.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/physics/physics_system.h"
#include "stages/creaming/creaming_names.h"

using namespace platform;

namespace {

constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();
constexpr std::size_t kCells = 2 * RaycastCheck6::kMaxStamps;  // a power of two, never more than half full

bool down(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled; }

}  // namespace

void RaycastCheck6::start() {
  // The tween library needs no setting up in this engine.
  cells_.assign(kCells, kEmpty);
}

bool RaycastCheck6::claimCell(Vec2 p) {
  const auto ix = static_cast<std::int64_t>(std::floor(p.x / kStampSpacing));
  const auto iy = static_cast<std::int64_t>(std::floor(p.y / kStampSpacing));
  const std::int64_t key = (ix << 32) ^ (iy & 0xffffffff);
  std::size_t slot =
      static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 51) & (kCells - 1);
  while (cells_[slot] != kEmpty) {
    if (cells_[slot] == key) return false;
    slot = (slot + 1) & (kCells - 1);
  }
  cells_[slot] = key;
  return true;
}

void RaycastCheck6::update() {
  const Input* input = Input::find(engine());
  const PhysicsSystem* physics = PhysicsSystem::find(engine());
  if (!input || !physics) return;
  const Camera& camera = Camera::requireMain(engine());
  // The finger that is down over a collider, whichever it is: a resting one elsewhere does not stop it.
  for (const Touch& t : input->pointers()) {
    if (!down(t) || !physics->raycast(camera.screenRay(t.position), kRayLength)) continue;
    offset = camera.screenToWorld(t.position, screenPoint.z);
    if (stamps_ >= kMaxStamps || !claimCell(offset.xy())) return;
    SceneObject& model = engine().require(creaming::names::kSmear);
    SceneObject& stamp = engine().instantiate(model, {offset.x, offset.y, 0}, Quat{});
    stamp.setParent(&engine().require(creaming::names::kTrail), true);
    ++stamps_;
    return;
  }
}
