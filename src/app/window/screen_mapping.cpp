/*
 * Works out where the world's origin and one unit along x and y land in screen pixels, which is
 * all toScreen needs to place a point.
 */
#include "app/window/screen_mapping.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/camera.h"

namespace app {

ScreenMapping ScreenMapping::forScene(platform::Engine& engine, int width, int height) {
  ScreenMapping m;
  if (platform::Camera* camera = platform::Camera::main(engine)) {
    platform::Vec2 o = camera->worldToScreen({0, 0, 0});
    platform::Vec2 x = camera->worldToScreen({1, 0, 0});
    platform::Vec2 y = camera->worldToScreen({0, 1, 0});
    m.origin = {o.x, o.y};
    m.alongX = {x.x - o.x, x.y - o.y};
    m.alongY = {y.x - o.x, y.y - o.y};
    m.pixelsPerUnit = std::hypot(m.alongY.x, m.alongY.y);
    return m;
  }
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // A screen narrower than the reference aspect sees more height, so the width in view stays the
  // same: at half that aspect, halfHeight is 10 instead of 5.
  float halfHeight = std::max(5.0f, 5.0f * platform::Camera::kReferenceAspect / (w / h));
  m.pixelsPerUnit = h / (2 * halfHeight);
  m.origin = {w / 2, h / 2};
  m.alongX = {m.pixelsPerUnit, 0};
  m.alongY = {0, -m.pixelsPerUnit};
  return m;
}

}  // namespace app
