#pragma once
// The full-screen interstitial while it is on screen: the model the window
// draws (a test advertisement, clearly marked as one, with a close button).
//
// The close button is neither drawn nor live until closeDelay has passed
// since the ad appeared (never more than 5 s); from then on a tap on it (press
// and release inside it) dismisses the ad. While the ad shows, the pointer
// belongs to it: pointer dispatch asks blocksInput() and hands presses and
// releases to pointerDown / pointerUp instead of the game's objects.
//
// A run without a person at the screen (headless) dismisses the ad by itself
// after autoDismissSeconds; the window calls setInteractive(true) to leave it
// to the close button.
//
// Times are real seconds (Clock::realTime): the ad is not part of the game.
// Screen positions are fractions of the screen, (0, 0) top left, (1, 1)
// bottom right.

#include <string>

#include "platform/math.h"

namespace platform {

class Log;

enum class AdNetworkKind { Unit, Location, Placement };
const char* adNetworkName(AdNetworkKind kind);  // "unit", "location", "placement"

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class AdOverlay {
 public:
  static constexpr double kLongestCloseDelay = 5.0;
  static constexpr const char* kLabel = "Ad";

  explicit AdOverlay(Log& log) : log_(log) {}

  bool visible() const { return visible_; }
  AdNetworkKind network() const { return network_; }
  // The location the location network showed it for; empty for the others.
  const std::string& location() const { return location_; }
  double shownAt() const { return shownAt_; }
  double secondsShown() const { return visible_ ? now_ - shownAt_ : 0; }
  // Drawn and live: the ad has been up for closeDelay.
  bool closeButtonShown() const { return visible_ && secondsShown() + 1e-9 >= closeDelay_; }
  ScreenRect closeButton() const { return kCloseButton; }

  bool blocksInput() const { return visible_; }
  // Both return true when the ad took the pointer (the game must not see it).
  // The release of a press that began on the ad is the ad's too, even when that
  // release closed it.
  bool pointerDown(Vec2 screen);
  bool pointerUp(Vec2 screen);

  // Called by the network clients. Logs "ad shown: <network>[ <location>]".
  void show(AdNetworkKind network, const std::string& location, double now);
  void dismiss();  // logs "ad closed: <network>"
  // The clock of the overlay; also dismisses a headless ad when its time is up.
  void update(double now);

  double closeDelay() const { return closeDelay_; }
  void setCloseDelay(double seconds);  // clamped to 0..kLongestCloseDelay
  double autoDismissSeconds() const { return autoDismissSeconds_; }
  void setAutoDismissSeconds(double seconds) { autoDismissSeconds_ = seconds; }
  bool interactive() const { return interactive_; }
  void setInteractive(bool interactive) { interactive_ = interactive; }

 private:
  // Top right, large enough for a child's finger.
  static constexpr ScreenRect kCloseButton{0.86f, 0.03f, 0.11f, 0.11f};

  Log& log_;
  bool visible_ = false;
  AdNetworkKind network_ = AdNetworkKind::Unit;
  std::string location_;
  double shownAt_ = 0;
  double now_ = 0;
  double closeDelay_ = 3;
  double autoDismissSeconds_ = 1;
  bool interactive_ = false;
  bool pressedOnAd_ = false;     // the current press began while the ad showed
  bool pressedOnClose_ = false;  // ... and on the live close button
};

}  // namespace platform
