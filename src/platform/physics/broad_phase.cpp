#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// The axis with the most room per box: along it, fewest boxes share a range.
int sweepAxis(const std::vector<Span>& spans) {
  float best = -1;
  int axis = 0;
  for (int a = 0; a < 3; ++a) {
    float lo = spans[0].min[a], hi = spans[0].max[a], sizes = 0;
    for (const Span& s : spans) {
      lo = std::min(lo, s.min[a]);
      hi = std::max(hi, s.max[a]);
      sizes += s.max[a] - s.min[a];
    }
    const float room = (hi - lo) / std::max(sizes, 1e-6f);
    if (room > best) {
      best = room;
      axis = a;
    }
  }
  return axis;
}

}  // namespace

void BroadPhase::findPairs(const std::vector<Span>& spans,
                           std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
  pairs.clear();
  const std::uint32_t n = std::uint32_t(spans.size());
  if (n < 2) return;

  const int axis = sweepAxis(spans);
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  // Last step's order is a good start while the same boxes are in play.
  const bool reuse = order_.size() == n && axis == axis_;
  axis_ = axis;
  if (!reuse) {
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0u);
  }
  keys_.resize(n);
  for (std::uint32_t k = 0; k < n; ++k) {
    const Span& s = spans[order_[k]];
    keys_[k] = {s.min[axis], s.max[axis], s.min[u], s.max[u], s.min[v], s.max[v], order_[k], s.trigger ? 1u : 0u};
  }
  auto less = [](const Key& a, const Key& b) { return a.lo < b.lo; };
  if (reuse) {
    // Insertion sort: next to nothing to do for an order that is nearly right.
    for (std::uint32_t i = 1; i < n; ++i) {
      const Key k = keys_[i];
      std::uint32_t j = i;
      for (; j > 0 && less(k, keys_[j - 1]); --j) keys_[j] = keys_[j - 1];
      keys_[j] = k;
    }
  } else {
    std::sort(keys_.begin(), keys_.end(), less);
  }
  for (std::uint32_t k = 0; k < n; ++k) order_[k] = keys_[k].span;

  for (std::uint32_t i = 0; i < n; ++i) {
    const Key& a = keys_[i];
    for (std::uint32_t j = i + 1; j < n && keys_[j].lo <= a.hi; ++j) {
      const Key& b = keys_[j];
      // One test for all conditions keeps the loop free of hard-to-guess branches.
      const bool hit = ((a.trigger | b.trigger) != 0) & (a.lo1 <= b.hi1) & (b.lo1 <= a.hi1) & (a.lo2 <= b.hi2) &
                       (b.lo2 <= a.hi2);
      if (hit) pairs.push_back(std::minmax(a.span, b.span));
    }
  }
}

}  // namespace platform
