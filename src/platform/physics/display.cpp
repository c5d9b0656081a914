/*
 * Keeps both sides at 1 or more, so aspect() never divides by zero.
 */
#include "platform/physics/display.h"

#include <algorithm>

namespace platform {

void Display::setSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

}  // namespace platform
