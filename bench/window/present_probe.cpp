// A window that presents a known number of frames, to check window_bench's present count:
// present_probe <frames>. It waits 1 s with nothing drawn (so the bench has found its window),
// presents the frames about 60 times a second, each a new colour, waits 1 s and prints
// "presented N" with the renderer's name. The renderer is SDL's choice unless the caller sets
// SDL_RENDER_DRIVER (opengl, software) or SDL_FRAMEBUFFER_ACCELERATION.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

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
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "present_probe: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("present_probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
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
