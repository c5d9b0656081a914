#include "shell/loading_screen.h"

#include "platform/engine.h"
#include "platform/sprites/ui.h"

void loading_screen::start() {
  fill_bar = true;
  show_it = true;
  go_next = true;
}

platform::UIImage* loading_screen::barImage() {
  if (broken_) return nullptr;
  platform::SceneObject* b = bar.get();
  if (auto* image = b ? b->findComponent<platform::UIImage>() : nullptr) return image;
  // Said once, not every frame; and a cover with no bar to show its end
  // would hide the scene for good, so it goes at once.
  broken_ = true;
  engine().log().error(platform::Engine::describe(*this, "update") + ": " +
                       (b ? "'" + b->name() + "' has no UI image" : std::string("no bar is set")) +
                       "; the loading cover is taken away");
  object().setActive(false);
  return nullptr;
}

void loading_screen::update() {
  platform::UIImage* image = barImage();
  if (!image || image->fillAmount() >= 1 || !fill_bar) return;
  image->setFillAmount(image->fillAmount() + 0.01f);
  if (image->fillAmount() > 0.74f && show_it) {
    ad_call->setActive(true);
    fill_bar = false;
    show_it = false;
    startSequence("play_it");
    return;
  }
  if (image->fillAmount() > 0.99f && go_next) {
    image->setFillAmount(1);
    object().setActive(false);
    go_next = false;
  }
}

platform::Sequence loading_screen::play_it() {
  co_await platform::wait(1.5);
  fill_bar = true;
}
