#pragma once
// Hands memory that the program has freed back to the system, where the C library keeps
// it otherwise (decoding on worker threads leaves large freed blocks in their heaps).
namespace engine {

void reclaimUnusedMemory();

// Large blocks (decoded pictures, sounds, atlas pages) get mappings of their own, which go back
// to the system when freed. Without it the C library raises its mapping threshold after the
// first large frees and serves later pictures from its heaps, which keep the pages: every new
// screen's assets then added to the resident size for good.
void keepLargeBlocksMapped();

// At most two heaps for all threads. The C library otherwise gives busy threads heaps of their
// own (up to eight per core), and each keeps its freed pages: the worker pool's threads, which
// end when idle and start again on the next load, spread a screen's decoding over new heaps,
// and the resident size climbed by a quarter over the first play-throughs before it settled.
void limitHeaps();

}  // namespace engine
