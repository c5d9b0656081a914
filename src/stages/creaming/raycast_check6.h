#pragma once
// The cream trail: while a finger is held over any collider, a copy of the
// stamp model "DPM" is laid under it every frame, gathered under "AB".
//
// Bounded so that a finger held for minutes cannot grow memory without end,
// without ever taking away cream the child has spread: a stamp that would
// land on a spot already stamped (a cell of kStampSpacing) is skipped, so a
// finger held still stamps once, and no more than kMaxStamps are made.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class RaycastCheck6 : public platform::Component {
 public:
  static constexpr float kRayLength = 100;
  static constexpr float kStampSpacing = 0.08f;  // world units
  static constexpr int kMaxStamps = 4096;

  void start() override;
  void update() override;

  int stampsMade() const { return stamps_; }

 private:
  // Marks the cell of a point as stamped; false when it already was.
  bool claimCell(platform::Vec2 p);

  platform::Vec3 screenPoint;        // only its z is read: the depth of the pointer's world point
  platform::Vec3 offset;             // the world point of the latest stamp
  std::vector<std::int64_t> cells_;  // open addressing; kEmpty where free
  int stamps_ = 0;
};
