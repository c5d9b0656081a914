// A bare SDL and GL window of the game's size that draws a few frames and
// quits: what the window system, the GL driver and the C++ runtime cost
// before the game adds anything. tools/measure_memory.sh takes its peak
// memory from the game's.
//
//   bare_window WIDTHxHEIGHT [FRAMES]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 30;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT [FRAMES]\n");
    return 2;
  }
  if (argc > 2) frames = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  // The window and renderer the game asks for.
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, Uint8(frame * 8), 96, 160, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect box{frame * 4, height / 3, width / 4, height / 3};
    SDL_SetRenderDrawColor(renderer, 250, 220, 80, 255);
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
