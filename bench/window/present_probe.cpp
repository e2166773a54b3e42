// A window that presents a known number of frames, to check window_bench's present count:
// present_probe <frames> [rects]. It waits 1 s with nothing drawn (so the bench has found its
// window), presents the frames about 60 times a second, each a new colour, waits 1 s and prints
// "presented N" with the renderer's name. The renderer is SDL's choice unless the caller sets
// SDL_RENDER_DRIVER (opengl, software) or SDL_FRAMEBUFFER_ACCELERATION. With "rects" it draws
// no renderer but the window's surface, and presents four apart rectangles of it each frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void idle(Uint32 ms) {
  const Uint32 end = SDL_GetTicks() + ms;
  SDL_Event event;
  while (SDL_GetTicks() < end) {
    while (SDL_PollEvent(&event)) {
    }
    SDL_Delay(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 120;
  const bool rects = argc > 2 && std::strcmp(argv[2], "rects") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "present_probe: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("present_probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  if (rects) {
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
      std::fprintf(stderr, "present_probe: %s\n", SDL_GetError());
      return 1;
    }
    idle(1000);
    const SDL_Rect parts[4] = {{10, 10, 60, 40}, {900, 30, 80, 80}, {200, 600, 120, 50}, {1100, 500, 90, 150}};
    for (int i = 0; i < frames; ++i) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, static_cast<Uint8>(40 + i % 200), 90, 160));
      SDL_UpdateWindowSurfaceRects(window, parts, 4);
      idle(16);
    }
    idle(1000);
    std::printf("presented %d as four rectangles each\n", frames);
    std::fflush(stdout);
    std::_Exit(0);
  }
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "present_probe: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  idle(1000);
  for (int i = 0; i < frames; ++i) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(40 + i % 200), 90, 160, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    idle(16);
  }
  idle(1000);
  std::printf("presented %d with %s\n", frames, info.name);
  std::fflush(stdout);
  // No teardown: some GL drivers stall in it, and nothing here outlives the process.
  std::_Exit(0);
}
