#include "engine/runtime/SystemTimeSource.h"

#include <SDL.h>

namespace engine {

std::uint64_t SystemTimeSource::milliseconds() const { return SDL_GetTicks64(); }

}  // namespace engine
