#pragma once
// The largest picture the engine decodes, and the checks that keep a hostile file from
// making a decoder allocate for more: the size a PNG or JPEG header declares is read before
// the full decode, and what a decoder returns is checked again (other formats, and headers
// this reader does not understand). Pure functions; safe on any thread.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class ImageLimits {
 public:
  static constexpr int MAX_SIDE = 8192;

  // False, with the reason, when the header declares a side over MAX_SIDE. Bytes that are
  // not a PNG or JPEG header this reader understands pass: the decoder judges them.
  static bool headerFits(const std::uint8_t* bytes, std::size_t size, std::string& error);
  // headerFits on a whole file's bytes, and false also for a PNG whose chunks run past its
  // end (the decoder would spend seconds on it).
  static bool bytesFit(const std::uint8_t* bytes, std::size_t size, std::string& error);
  // bytesFit on a file, reading only its header and chunk headers; false, with the reason, also
  // when it cannot be read.
  static bool fileFits(const std::filesystem::path& file, std::string& error);
  // False, with the reason, when a decoded surface has a side over MAX_SIDE.
  static bool surfaceFits(const SDL_Surface* surface, std::string& error);
};

}  // namespace engine
