#pragma once
// Hands memory that the program has freed back to the system, where the C library keeps
// it otherwise (decoding on worker threads leaves large freed blocks in their heaps).
namespace engine {

void reclaimUnusedMemory();

}  // namespace engine
