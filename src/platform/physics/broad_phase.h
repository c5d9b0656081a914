#pragma once
// Finds the pairs of boxes whose world-aligned bounds meet, at least one of
// them a trigger, without testing every pair: sort and sweep along the axis
// the boxes are spread over most. The order of one step is the starting
// order of the next, so the sort has little to do while things move a little.
// All memory is kept between steps.

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

struct Span {
  float min[3], max[3];
  bool trigger;
};

class BroadPhase {
 public:
  // Every pair (i, j), i < j, of spans that meet (touching counts), each once.
  void findPairs(const std::vector<Span>& spans, std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);

 private:
  // A span laid out for the sweep: the sweep axis first, then the other two.
  struct Key {
    float lo, hi, lo1, hi1, lo2, hi2;
    std::uint32_t span;
    std::uint32_t trigger;
  };
  std::vector<std::uint32_t> order_;  // span indices, sorted at the last step
  std::vector<Key> keys_;
  int axis_ = 0;
};

}  // namespace platform
