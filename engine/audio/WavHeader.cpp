/*
 * Walks the chunks of a RIFF/WAVE byte span and returns the sample format with the data length, or
 * nothing plus a reason. WavHeader::read steps from chunk to chunk and passes a "fmt " body to
 * readFormat, which fills the header it is given; the first "data" chunk ends the walk, so a
 * format has to be accepted before it. Offsets are checked against the span's size before bytes
 * are read there, and the samples themselves are not looked at.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::size_t FMT_BYTES = 16;             // the common part of every "fmt " chunk
constexpr std::size_t EXTENSIBLE_FMT_BYTES = 40;  // with the extension that names the sub-format
// The GUID of an extensible format's sub-format, after its first two bytes (the format tag).
constexpr std::uint8_t SUBFORMAT_TAIL[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Puts the low byte first whatever the host's byte order or the pointer's alignment: 0x44 0xAC
// gives 0xAC44, 44100.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) {
  // Each byte is widened before its shift, as a top byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool isId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// Fills the format of a "fmt " chunk's body into header; the reason when it is not taken.
std::optional<std::string> readFormat(std::span<const std::uint8_t> body, WavHeader& header) {
  if (body.size() < FMT_BYTES) return "its \"fmt \" chunk is too short";
  const std::uint8_t* p = body.data();
  std::uint16_t tag = u16(p);
  if (tag == FORMAT_EXTENSIBLE) {
    // The extension's own size field sits at offset 16 and must declare at least 40 - 18 = 22
    // bytes, 18 being the common part plus that field.
    if (body.size() < EXTENSIBLE_FMT_BYTES || u16(p + 16) < EXTENSIBLE_FMT_BYTES - 18)
      return "its extensible format is too short";
    if (!std::equal(std::begin(SUBFORMAT_TAIL), std::end(SUBFORMAT_TAIL), p + 26))
      return "its extensible format names an unknown sub-format";
    // The real tag now takes the same checks as a plain format; a nested extensible tag ends in
    // the refusal of compressed samples.
    tag = u16(p + 24);
  }
  const std::uint16_t channels = u16(p + 2);
  const std::uint32_t rate = u32(p + 4);
  const std::uint32_t byteRate = u32(p + 8);
  const std::uint16_t blockAlign = u16(p + 12);
  const std::uint16_t bits = u16(p + 14);
  if (tag == FORMAT_PCM) {
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
      return "its PCM samples are of " + std::to_string(bits) + " bits";
    header.samples = WavHeader::Samples::Integer;
  } else if (tag == FORMAT_FLOAT) {
    if (bits != 32 && bits != 64) return "its float samples are of " + std::to_string(bits) + " bits";
    header.samples = WavHeader::Samples::Float;
  } else {
    return "its samples are compressed (format " + std::to_string(tag) + ")";
  }
  if (channels == 0) return "it has no channels";
  // The upper bound keeps the cast to int below from changing the value; a zero would be the
  // divisor in seconds().
  if (rate == 0 || rate > INT32_MAX) return "its rate is " + std::to_string(rate);
  // The accepted bit sizes are whole bytes, so the division is exact: 2 channels of 16 bits need
  // 4. With channels above 0 this also rules out a zero blockAlign, by which seconds() divides.
  if (blockAlign != static_cast<std::uint32_t>(channels) * (bits / 8u))
    return "its block size does not fit its channels and bits";
  // Multiplied in 64 bits, since a large rate times the block size can pass 32 bits and wrap into
  // a false match.
  if (byteRate != static_cast<std::uint64_t>(rate) * blockAlign) return "its byte rate does not fit its rate";
  header.channels = channels;
  header.rate = static_cast<int>(rate);
  header.bitsPerSample = bits;
  header.blockAlign = blockAlign;
  return std::nullopt;
}

}  // namespace

std::optional<WavHeader> WavHeader::read(std::span<const std::uint8_t> bytes, std::string& error) {
  const auto refuse = [&error](std::string reason) -> std::optional<WavHeader> {
    error = std::move(reason);
    return std::nullopt;
  };
  if (bytes.size() < 12 || !isId(bytes.data(), "RIFF") || !isId(bytes.data() + 8, "WAVE"))
    return refuse("it is no RIFF/WAVE file");
  WavHeader header;
  bool hasFormat = false;
  std::size_t at = 12;
  // The offset stays within the span on each test here, so this unsigned subtraction cannot wrap.
  while (bytes.size() - at >= 8) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::uint64_t length = u32(chunk + 4);
    const std::size_t bodyAt = at + 8;
    // Compared with what is left instead of adding to the offset, so a huge declared length cannot
    // overflow.
    if (length > bytes.size() - bodyAt) {
      return refuse(isId(chunk, "data") ? "its \"data\" chunk is longer than the file"
                                        : "a chunk runs past the end of the file");
    }
    const std::span<const std::uint8_t> body = bytes.subspan(bodyAt, static_cast<std::size_t>(length));
    if (isId(chunk, "fmt ")) {
      if (auto reason = readFormat(body, header)) return refuse(*reason);
      hasFormat = true;
    } else if (isId(chunk, "data")) {
      if (!hasFormat) return refuse("its \"data\" chunk comes before its \"fmt \" chunk");
      header.dataBytes = length;
      return header;
    }
    // A chunk at 12 with 5 body bytes has its body at 20 and the next chunk at 26.
    at = bodyAt + static_cast<std::size_t>(length) + (length & 1);  // chunks are padded to an even length
    // An odd last chunk without its padding byte puts the offset one past the end, which would
    // wrap the loop's subtraction.
    if (at > bytes.size()) break;
  }
  return refuse("it has no \"data\" chunk");
}

}  // namespace engine
