#pragma once
#include "tests/support/FileContent.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"
// Fixture files made on the fly in a temporary folder (no binaries in the repository),
// a trace capture, and a main-thread pump.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace assettest {

namespace fs = std::filesystem;

using TempDir = pellowin::testing::TempFolder;

inline void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

using pellowin::testing::readFile;

// A one-colour PNG (rgba 0xRRGGBBAA), or a JPEG when the name ends in .jpg.
inline void writeImage(const fs::path& file, int w, int h, std::uint32_t rgba) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
  const int rc = file.extension() == ".jpg" ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) ADD_FAILURE() << "cannot write " << file << ": " << IMG_GetError();
}

// A mono 16-bit PCM WAV of `frames` samples of silence.
inline void writeWav(const fs::path& file, int frames, int rate = 44100) {
  auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
    return out;
  };
  const std::uint32_t data = std::uint32_t(frames) * 2;
  std::string wav = "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
                    le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
  writeBytes(file, wav);
}

using TraceCapture = pellowin::testing::TraceCapture;

// Runs the main thread's frames until done() holds; false when the cap was reached.
using pellowin::testing::pumpUntil;

}  // namespace assettest
