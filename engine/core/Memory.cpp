#include "engine/core/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has the calls below

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void reclaimUnusedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
  constexpr int LARGE_BLOCK_BYTES = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void limitHeaps() {
#if defined(__GLIBC__)
  constexpr int HEAPS = 2;
  mallopt(M_ARENA_MAX, HEAPS);
#endif
}

}  // namespace engine
