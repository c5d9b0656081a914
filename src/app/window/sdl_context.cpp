#include "app/window/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <stdexcept>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace app {

namespace {
// On a desktop without sound, the sound library under SDL prints a page of
// its own complaints to stderr while SDL looks for a device; SDL's answer
// (SDL_GetError) says what matters in one line. This keeps stderr quiet meanwhile.
class QuietStderr {
 public:
#if defined(__linux__) && !defined(__ANDROID__)
  QuietStderr() {
    int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
#endif
};
}  // namespace

std::string sdlError() {
  const char* e = SDL_GetError();
  return e && *e ? std::string(e) : std::string("unknown SDL error");
}

SdlContext::SdlContext(bool offscreen) {
  // Off-screen means off-screen, whatever driver the environment asks for.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Linear filtering for scaled sprites; keep the desktop compositor running.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Touches arrive as touch events only; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game is played in landscape.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // The back key of a phone arrives as a key, not as a quit.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error("cannot start SDL video: " + sdlError());
  // Without a display SDL falls back to drawing nowhere; a window nobody can see is an error,
  // unless the environment asked for exactly that.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!offscreen && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcmp(asked, driver) == 0)) {
    SDL_Quit();
    throw std::runtime_error("there is no display to open the window on; --headless plays without one");
  }
  if (TTF_Init() != 0) {
    std::string why = sdlError();
    SDL_Quit();
    throw std::runtime_error("cannot start the font library: " + why);
  }
  IMG_Init(IMG_INIT_PNG);
}

SdlContext::~SdlContext() {
  if (audio_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

bool SdlContext::startAudio(std::string& reason) {
  if (audio_) return true;
  [[maybe_unused]] QuietStderr quiet;  // does nothing where there is no such sound library
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = sdlError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reason = sdlError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audio_ = true;
  return true;
}

}  // namespace app
