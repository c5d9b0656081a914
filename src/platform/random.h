#pragma once
// The one seeded random generator of the game.

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }

  // An integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(gen_);
  }
  // A float in [lo, hi], both ends included.
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uint32_t bits = gen_() & 0xFFFFFFu;  // 24 bits: every value exact in a float
    return lo + (hi - lo) * (static_cast<float>(bits) / static_cast<float>(0xFFFFFFu));
  }
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 gen_;
};

}  // namespace platform
