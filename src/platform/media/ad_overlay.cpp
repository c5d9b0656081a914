/*
 * Keeps the ad's state between show and dismiss, on a clock that moves only through show and
 * update. pointerDown remembers a press in two flags and pointerUp resolves them, so a tap needs
 * both halves on the live button. Whether the button is live depends on the time of the last
 * update, not on the moment of the touch.
 */
#include "platform/media/ad_overlay.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

const char* adNetworkName(AdNetworkKind kind) {
  switch (kind) {
    case AdNetworkKind::Unit: return "unit";
    case AdNetworkKind::Location: return "location";
    case AdNetworkKind::Placement: return "placement";
  }
  return "?";
}

void AdOverlay::setCloseDelay(double seconds) {
  // A child must always be able to get back to the game.
  closeDelay_ = seconds >= 0 ? std::min(seconds, kLongestCloseDelay) : 0.0;
}

void AdOverlay::show(AdNetworkKind network, const std::string& location, double now) {
  visible_ = true;
  network_ = network;
  location_ = location;
  shownAt_ = now;
  now_ = now;
  pressedOnClose_ = false;
  log_.info(std::string("ad shown: ") + adNetworkName(network) + (location.empty() ? "" : " " + location));
}

void AdOverlay::dismiss() {
  if (!visible_) return;
  visible_ = false;
  pressedOnClose_ = false;
  log_.info(std::string("ad closed: ") + adNetworkName(network_));
}

void AdOverlay::update(double now) {
  now_ = now;
  // With the default of 1 second, an ad shown at 10.0 goes at the first update from 11.0 on; 1e-9
  // absorbs rounding in the subtraction.
  if (visible_ && !interactive_ && now_ - shownAt_ + 1e-9 >= autoDismissSeconds_) dismiss();
}

bool AdOverlay::pointerDown(Vec2 screen) {
  pressedOnAd_ = visible_;
  pressedOnClose_ = closeButtonShown() && kCloseButton.contains(screen);
  return pressedOnAd_;
}

bool AdOverlay::pointerUp(Vec2 screen) {
  // pressedOnAd_ outlives dismiss, so a release still counts as taken when update closed the ad
  // after the press.
  bool taken = pressedOnAd_ || visible_;
  if (pressedOnClose_ && closeButtonShown() && kCloseButton.contains(screen)) dismiss();
  pressedOnAd_ = false;
  pressedOnClose_ = false;
  return taken;
}

}  // namespace platform
