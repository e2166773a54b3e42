#pragma once
// The frame sequences: the choice screen's chimney smoke, the dog's three blooming flowers,
// the help sparkle and the turning key of the toy mouse. Every sequence loops or plays
// forwards and backwards, so the first and last frames meet without a jump.
#include <cairo.h>

namespace art {

inline constexpr int SMOKE_FRAMES = 32;
inline constexpr int FLOWER_FRAMES = 11;  // 0 a closed bud, 10 in full bloom
inline constexpr int SPARKLE_FRAMES = 8;  // 512 px each: the largest pictures the base set holds
inline constexpr int KEY_FRAMES = 16;

void smokeFrame(cairo_t* cr, int w, int h, int frame);
// kind 1, 2 or 3 for "flower01" to "flower03".
void flowerFrame(cairo_t* cr, int w, int h, int kind, int frame);
void sparkleFrame(cairo_t* cr, int w, int h, int frame);
void keyFrame(cairo_t* cr, int w, int h, int frame);

}  // namespace art
