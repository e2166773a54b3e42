// WAV headers read without decoding: files libsndfile writes give their format and exact
// length; hand-built headers show each refusal.
#include "engine/audio/WavHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as RIFF files store numbers, whatever the byte order of the machine.
// Bits above the lower 16 are dropped.
void put16(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A chunk whose header declares `declared` bytes (its body's length unless told), padded to
// an even length as writers do.
Bytes chunk(const char* id, const Bytes& body, std::optional<std::uint32_t> declared = {}) {
  // Takes exactly four characters and no terminator, so a shorter id needs its trailing space, as
  // in "fmt ".
  Bytes out(id, id + 4);
  put32(out, declared.value_or(static_cast<std::uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  // The padding byte is not counted in the declared size, so a reader has to work out for itself
  // that it is there.
  if (body.size() % 2) out.push_back(0);
  return out;
}

// The defaults describe a valid mono 16-bit format, so a test names just the fields it wants to
// bend. Designated initializers must follow the declaration order, which makes the order of these
// fields matter to the callers.
struct Format {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::optional<std::uint32_t> byteRate = std::nullopt;    // consistent unless told
  std::optional<std::uint16_t> blockAlign = std::nullopt;  // consistent unless told
};

Bytes fmtBody(const Format& f) {
  // Mono 16-bit gives 1 * 16 / 8 = 2 bytes a frame. The division drops fractions: 12 bits would
  // give 1, so the 12-bit case sets its own block size of 2.
  const std::uint16_t align = f.blockAlign.value_or(static_cast<std::uint16_t>(f.channels * f.bits / 8));
  Bytes body;
  put16(body, f.tag);
  put16(body, f.channels);
  put32(body, f.rate);
  // Built from the block size actually written, so an overridden blockAlign brings a matching byte
  // rate and remains the only fault: 1000 gives 22050000.
  put32(body, f.byteRate.value_or(f.rate * align));
  put16(body, align);
  put16(body, f.bits);
  return body;
}

Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes out{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8-byte head but counts the four bytes of "WAVE". Each chunk
  // already includes its head and padding.
  std::size_t size = 4;
  for (const Bytes& c : chunks) size += c.size();
  put32(out, static_cast<std::uint32_t>(size));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// n counts bytes, not frames: with the default format 44100 bytes are 22050 frames.
Bytes samples(std::size_t n) { return Bytes(n, 0x11); }

}  // namespace

TEST(WavHeader, FilesAsWritersMakeThemGiveTheirFormatAndLength) {
  struct Case {
    const char* label;
    int channels;
    int rate;
    int format;
    double seconds;
    WavHeader::Samples kind;
    int bits;
  };
  const Case cases[] = {
      {"mono 16-bit at 22050 Hz, as the voice generator writes", 1, 22050, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.5,
       WavHeader::Samples::Integer, 16},
      {"stereo 24-bit at 44100 Hz", 2, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 0.5, WavHeader::Samples::Integer, 24},
      {"8-bit at 8000 Hz", 1, 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2.0, WavHeader::Samples::Integer, 8},
      {"float with a peak chunk before its samples", 1, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.25,
       WavHeader::Samples::Float, 32},
      {"extensible stereo 16-bit", 2, 48000, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 0.3, WavHeader::Samples::Integer,
       16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // These headers come from libsndfile instead of the helpers above, so a misreading of the
    // layout shared by the helpers and the reader would still show up.
    const Bytes file =
        test::encode(test::sine(440, c.seconds, c.rate, 0.5f, c.channels), c.channels, c.rate, c.format);
    ASSERT_FALSE(file.empty());
    std::string error;
    const std::optional<WavHeader> header = WavHeader::read(file, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->channels, c.channels);
    EXPECT_EQ(header->rate, c.rate);
    EXPECT_EQ(header->bitsPerSample, c.bits);
    EXPECT_EQ(header->samples, c.kind);
    // Each case's duration is a whole number of frames, such as 0.3 * 48000 = 14400, so the length
    // in the header is exact and the tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(header->seconds(), c.seconds, 1e-9);
  }
}

TEST(WavHeader, ChunksBeforeTheSamplesAreSkippedOddLengthsWithTheirPadding) {
  // The LIST body of 5 bytes takes up 8 + 5 + 1 = 14 in the file. A reader that skipped only 13
  // would stand on the padding byte and miss the "fmt " id; the 3-byte junk chunk sets the same
  // trap in front of "data".
  const Bytes file = riff({chunk("LIST", Bytes(5, 'x')), chunk("fmt ", fmtBody({})), chunk("junk", Bytes(3, 0)),
                           chunk("data", samples(44100))});
  std::string error;
  const std::optional<WavHeader> header = WavHeader::read(file, error);
  ASSERT_TRUE(header) << error;
  EXPECT_EQ(header->dataBytes, 44100u);
  // 22050 frames a second at 2 bytes each make 44100 bytes a second, so this data lasts exactly 1
  // s.
  EXPECT_NEAR(header->seconds(), 1.0, 1e-9);
}

TEST(WavHeader, ABrokenOrCompressedHeaderIsRefusedWithItsReason) {
  Format extensible{.tag = 0xFFFE};
  Bytes unknownSubFormat = fmtBody(extensible);
  // The extension's size, counted after this field: 2 bytes of valid bits, 4 of channel mask and
  // 16 of sub-format make 22. With a complete extension, only the sub-format is left to refuse.
  put16(unknownSubFormat, 22);
  put16(unknownSubFormat, 16);
  put32(unknownSubFormat, 0);
  unknownSubFormat.insert(unknownSubFormat.end(), 16, 0x42);  // no PCM or float GUID
  const Bytes good = fmtBody({});
  struct Case {
    const char* label;
    Bytes file;
    const char* reason;
  };
  // The hand-built files mostly bend one thing in an otherwise good header. "a short fmt" keeps 14
  // of the 16 bytes and so loses the bits field; "data longer than the file" declares 26460000
  // bytes where 10 follow.
  const Case cases[] = {
      {"no bytes", {}, "no RIFF/WAVE"},
      {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'}, "no RIFF/WAVE"},
      {"zeros", Bytes(4096, 0), "no RIFF/WAVE"},
      {"no data chunk", riff({chunk("fmt ", good)}), "no \"data\""},
      {"data before fmt", riff({chunk("data", samples(10)), chunk("fmt ", good)}), "before its \"fmt \""},
      {"data longer than the file", riff({chunk("fmt ", good), chunk("data", samples(10), 26'460'000)}),
       "longer than the file"},
      {"a chunk past the end", riff({chunk("LIST", Bytes(4, 0), 1'000'000), chunk("fmt ", good)}),
       "past the end"},
      {"a short fmt", riff({chunk("fmt ", Bytes(good.begin(), good.begin() + 14)), chunk("data", samples(2))}),
       "too short"},
      {"compressed samples", riff({chunk("fmt ", fmtBody({.tag = 0x11, .bits = 4})), chunk("data", samples(2))}),
       "compressed"},
      {"12-bit samples", riff({chunk("fmt ", fmtBody({.bits = 12, .blockAlign = 2})), chunk("data", samples(2))}),
       "12 bits"},
      {"no channels", riff({chunk("fmt ", fmtBody({.channels = 0})), chunk("data", samples(2))}), "no channels"},
      {"rate 0", riff({chunk("fmt ", fmtBody({.rate = 0})), chunk("data", samples(2))}), "rate is 0"},
      {"a byte rate that does not fit",
       riff({chunk("fmt ", fmtBody({.byteRate = 1'000'000'000})), chunk("data", samples(2))}), "byte rate"},
      {"a block size that does not fit",
       riff({chunk("fmt ", fmtBody({.blockAlign = 1000})), chunk("data", samples(2))}), "block size"},
      {"an unknown extensible sub-format", riff({chunk("fmt ", unknownSubFormat), chunk("data", samples(2))}),
       "unknown sub-format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(WavHeader::read(c.file, error));
    // Matching part of the message shows that the file was refused for its own fault and not by
    // some other check, while leaving the rest of the wording free to change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}
