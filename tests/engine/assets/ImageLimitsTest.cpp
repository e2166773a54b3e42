// A PNG whose chunks claim more bytes than the file holds is refused before decoding, whether
// the whole file is at hand or only read chunk header by chunk header; whole pictures pass.
#include "engine/assets/ImageLimits.h"

#include <gtest/gtest.h>

#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using namespace assettest;

namespace {

std::string bigEndian32(std::uint32_t v) {
  return {char(v >> 24), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// A chunk as it lies in the file; the checksum is not looked at before decoding.
std::string chunk(const char* type, const std::string& data, std::uint32_t declared) {
  return bigEndian32(declared) + type + data + "CRC!";
}
std::string chunk(const char* type, const std::string& data) { return chunk(type, data, std::uint32_t(data.size())); }

}  // namespace

TEST(ImageLimits, APngWhoseChunkRunsPastItsEndIsRefused) {
  TempDir dir;
  writeImage(dir.path() / "whole.png", 4, 4, 0xFFFFFFFF);
  const std::string whole = readFile(dir.path() / "whole.png");
  const std::string head = whole.substr(0, 33);  // the signature and IHDR
  const std::string rest = whole.substr(33);
  const std::string padding = chunk("zzZz", std::string(300 * 1024, 'x'));  // past what fileFits reads at once
  struct Case {
    const char* what;
    std::string bytes;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"a whole picture", whole, true},
      {"a whole picture behind a 300 KB chunk", head + padding + rest, true},
      {"a chunk claiming 1.4 GB", head + chunk("tEXt", "abc", 0x53535353u), false},
      {"the same behind a 300 KB chunk", head + padding + chunk("tEXt", "abc", 0x53535353u), false},
      {"a picture cut off inside its data", whole.substr(0, whole.size() - 16), false},
      {"bytes after the end chunk", whole + "trailing", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    EXPECT_EQ(ImageLimits::bytesFit(bytes, c.bytes.size(), error), c.fits) << error;
    writeBytes(dir.path() / "case.png", c.bytes);
    error.clear();
    EXPECT_EQ(ImageLimits::fileFits(dir.path() / "case.png", error), c.fits) << error;
    if (!c.fits) {
      EXPECT_NE(error.find("runs past the end of the file"), std::string::npos) << error;
    }
  }
}
