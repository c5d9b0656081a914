#pragma once
// The progress counters the stages share across components and scenes. One
// record for the whole run, created on first use, never persisted.

#include <cstdint>

class GameManager {
 public:
  static GameManager& Instance();

  std::int32_t PlayScene = 0;  // the number of the matching item pressed last
  std::int32_t Count = 0;      // the current stage's progress, or the chosen gift
  std::int32_t raycounnt = 0;  // cream pieces the cake has taken in
  std::int32_t Ballon1 = 0;    // balloon chosen from the first bar
  std::int32_t Ballon2 = 0;    // balloon chosen from the second bar

 private:
  GameManager() = default;
};
