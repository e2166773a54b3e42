#include "engine/assets/ImageLimits.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace engine {
namespace {

std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

bool fits(std::uint64_t width, std::uint64_t height, std::string& error) {
  if (width <= ImageLimits::MAX_SIDE && height <= ImageLimits::MAX_SIDE) return true;
  error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, over " +
          std::to_string(ImageLimits::MAX_SIDE) + " a side";
  return false;
}

// A PNG's first chunk is IHDR: width and height as 32-bit big-endian numbers.
bool pngFits(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  if (size < 24 || bigEndian(bytes + 12, 4) != 0x49484452u) return true;  // "IHDR"
  return fits(bigEndian(bytes + 16, 4), bigEndian(bytes + 20, 4), error);
}

// The image library feeds the PNG decoder through a reader that ignores short reads, so a
// chunk that claims more bytes than the file holds is checksummed over up to 2 GiB of
// nothing: a second or more for a file of a few bytes. Such a file is damaged; it is refused
// before decoding. readHeader(offset, out) reads the 8 bytes of the chunk header at offset.
template <class ReadHeader>
bool pngChunksFit(std::uint64_t fileSize, const ReadHeader& readHeader, std::string& error) {
  std::uint64_t at = 8;  // after the signature
  std::uint8_t header[8];
  while (at + 8 <= fileSize && readHeader(at, header)) {
    const std::uint64_t length = bigEndian(header, 4);
    if (at + 12 + length > fileSize) {
      error = "the PNG is damaged: a chunk at byte " + std::to_string(at) + " runs past the end of the file";
      return false;
    }
    if (bigEndian(header + 4, 4) == 0x49454E44u) return true;  // "IEND"
    at += 12 + length;
  }
  return true;
}

constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPng(const std::uint8_t* bytes, std::size_t size) {
  return size >= 8 && std::equal(PNG_SIGNATURE, PNG_SIGNATURE + 8, bytes);
}

// Walks the JPEG markers up to the first start-of-frame, which holds height and width.
bool jpegFits(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (bytes[at] != 0xFF) return true;  // not a marker: left to the decoder
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const std::size_t length = bigEndian(bytes + at + 2, 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > size || length < 7) return true;
      return fits(bigEndian(bytes + at + 7, 2), bigEndian(bytes + at + 5, 2), error);
    }
    if (length < 2) return true;
    at += 2 + length;
  }
  return true;
}

}  // namespace

bool ImageLimits::headerFits(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  if (isPng(bytes, size)) return pngFits(bytes, size, error);
  if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return jpegFits(bytes, size, error);
  return true;
}

bool ImageLimits::bytesFit(const std::uint8_t* bytes, std::size_t size, std::string& error) {
  if (!headerFits(bytes, size, error)) return false;
  return !isPng(bytes, size) || pngChunksFit(
                                    size,
                                    [bytes](std::uint64_t at, std::uint8_t* out) {
                                      std::copy_n(bytes + at, 8, out);
                                      return true;
                                    },
                                    error);
}

bool ImageLimits::fileFits(const std::filesystem::path& file, std::string& error) {
  // Enough for the metadata segments a JPEG may hold before its frame header.
  constexpr std::size_t HEADER_BYTES = 256 * 1024;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "it cannot be read";
    return false;
  }
  std::vector<std::uint8_t> head(HEADER_BYTES);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (!headerFits(head.data(), head.size(), error)) return false;
  if (!isPng(head.data(), head.size())) return true;
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "it cannot be read";
    return false;
  }
  in.clear();
  return pngChunksFit(
      fileSize,
      [&](std::uint64_t at, std::uint8_t* out) {
        if (at + 8 <= head.size()) {
          std::copy_n(head.data() + at, 8, out);
          return true;
        }
        in.seekg(static_cast<std::streamoff>(at));
        return bool(in.read(reinterpret_cast<char*>(out), 8));
      },
      error);
}

bool ImageLimits::surfaceFits(const SDL_Surface* surface, std::string& error) {
  return !surface || fits(static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h), error);
}

}  // namespace engine
