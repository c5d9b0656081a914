#pragma once
// SDL and its image, font and mixer libraries, started once for the run and
// shut down in reverse order.

#include <string>

namespace app {

class SdlContext {
 public:
  // Starts SDL's video and events. Throws std::runtime_error with SDL's reason.
  // `offscreen` picks the driver that needs no display (headless screenshots).
  explicit SdlContext(bool offscreen);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // Starts the audio subsystem; false (with the reason) when the machine has none.
  bool startAudio(std::string& reason);
  bool audioStarted() const { return audio_; }

 private:
  bool audio_ = false;
};

// The last SDL error as text, never empty.
std::string sdlError();

}  // namespace app
