#include "stages/kit/auto_scroll.h"

#include <algorithm>

#include "platform/engine.h"

namespace kit {

platform::Sequence AutoScroll(platform::ScrollView& scroll, float startPosition, float endPosition, float duration) {
  // Taken before the first wait: the sequence starts at once, while `scroll` is sure to be there.
  platform::Engine& engine = scroll.engine();
  const platform::ComponentRef<platform::ScrollView> view(&scroll);
  co_await platform::wait(0.5);
  engine.log().info("L");
  float t = 0;
  while (t < 1) {
    t = duration > 0 ? t + engine.clock().deltaTime / duration : 1.0f;
    const float position = startPosition + (endPosition - startPosition) * std::clamp(t, 0.0f, 1.0f);
    view->setHorizontalNormalizedPosition(position);
    view->setVerticalNormalizedPosition(position);
    co_await platform::nextFrame();
  }
}

}  // namespace kit
