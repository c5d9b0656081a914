#pragma once
// A whole game with the feedback components registered, two pictures and a
// short sound, for the motion and decoration tests.

#include <cmath>
#include <string>

#include "feedback/register_feedback.h"
#include "platform/media/wav_maker.h"
#include "support/probe.h"

namespace motion_testing {

using namespace platform;

inline std::string square(const char* fill) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">") +
         "<rect width=\"100\" height=\"100\" fill=\"" + fill + "\"/></svg>";
}

// Pictures "fx/eyes_open" and "fx/eyes_shut"; the clip "blink".
struct MotionGame : testing_support::TestGame {
  MotionGame() {
    registerFeedbackComponents(engine.registry());
    files["art/fx/eyes_open.svg"] = square("#ffcc00");
    files["art/fx/eyes_shut.svg"] = square("#ff8800");
    files["sounds/blink.wav"] = media_test::makeWavSeconds(0.1);
  }
  // Game seconds at 60 frames a second.
  void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
  SceneObject& at(const char* name) { return engine.require(name); }
};

}  // namespace motion_testing
