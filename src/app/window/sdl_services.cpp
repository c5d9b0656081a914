/*
 * Hands a link to SDL to open; a failure goes to the log, not the caller.
 */
#include "app/window/sdl_services.h"

#include <SDL.h>

#include "app/window/sdl_context.h"
#include "platform/log.h"

namespace app {

void SdlServices::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log_.error("cannot open the link " + url + ": " + sdlError());
}

}  // namespace app
