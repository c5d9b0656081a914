#include "shell/loading_screen.h"

#include "platform/sprites/ui.h"

void loading_screen::start() {
  fill_bar = true;
  show_it = true;
  go_next = true;
}

void loading_screen::update() {
  auto& image = bar->getComponent<platform::UIImage>();
  if (image.fillAmount() >= 1 || !fill_bar) return;
  image.setFillAmount(image.fillAmount() + 0.01f);
  if (image.fillAmount() > 0.74f && show_it) {
    ad_call->setActive(true);
    fill_bar = false;
    show_it = false;
    startSequence("play_it");
    return;
  }
  if (image.fillAmount() > 0.99f && go_next) {
    image.setFillAmount(1);
    object().setActive(false);
    go_next = false;
  }
}

platform::Sequence loading_screen::play_it() {
  co_await platform::wait(1.5);
  fill_bar = true;
}
