// Hostile files in an asset tree: each is refused with a trace before it can make a decoder
// allocate or overflow, and the load around it still completes with everything else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "engine/assets/AssetStore.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/XmlTagReader.h"
#include "tests/engine/anim/TestBundle.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/text/SyntheticFont.h"

using namespace engine;
using namespace assettest;

namespace {

// The x value is spliced in as raw text, so a case can pass a number that no int holds, such as
// 1e10. The "inside" region is well formed and fits a page of 8 x 8 or more.
std::string atlasWithRegion(const std::string& image, const std::string& x) {
  return R"({"image": ")" + image + R"(", "regions": [{"name": "inside", "x": 0, "y": 0, "width": 8, "height": 8},
            {"name": "hostile", "x": )" + x + R"(, "y": 0, "width": 8, "height": 8}]})";
}

class HostileAssets : public ::testing::Test {
 protected:
  // The tree sits in a subfolder, so a case can delete and rebuild root() while the temporary
  // folder itself stays.
  TempDir m_dir;
  fs::path root() const { return m_dir.path() / "app"; }

  // Loads "bad" beside "good/ok.png"; the batch must complete with "ok" loaded.
  std::vector<std::pair<std::string, std::string>> loadBesideAGoodItem(AssetStore& store) {
    writeImage(root() / "good/ok.png", 4, 4, 0xFFFFFFFF);
    store.enqueue("bad");
    store.enqueue("good");
    std::vector<std::pair<std::string, std::string>> errors;
    // Counted rather than flagged, so that a second completion call seen while pumping fails the
    // test too.
    int completions = 0;
    store.loadQueue([&] { ++completions; },
                    [&](const std::string& item, const std::string& message) { errors.emplace_back(item, message); });
    // The callbacks hold references to this function's locals, so the queue is pumped here until
    // the load has reported its end.
    EXPECT_TRUE(pumpUntil([&] { return completions > 0; })) << "the load never completed";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(store.getTexture("ok"));
    return errors;
  }
};

}  // namespace

TEST_F(HostileAssets, EachIsRefusedWithATraceAndTheRestLoads) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path& bad)> make;  // false: the row does not apply here
    std::string traced;
    std::string missing;  // a name no lookup may find afterwards
  };
  const std::vector<Case> cases = {
      {"an atlas whose image names a folder",
       [](const fs::path& bad) {
         // The path exists but is a folder, so a check for existence alone would let it through.
         fs::create_directories(bad / "page.png");
         writeBytes(bad / "x.atlas.json", atlasWithRegion("page.png", "0"));
         return true;
       },
       "not a regular file", "inside"},
      {"a WAV at 1 Hz",
       [](const fs::path& bad) {
         // Ten samples make a file of only 64 bytes and ten seconds of sound, so the length rule
         // is not what refuses it.
         writeWav(bad / "slow.wav", 10, 1);
         return true;
       },
       "at 1 Hz; refused", "slow"},
      {"a WAV of more than ten minutes",
       [](const fs::path& bad) {
         // 4,808,000 samples at 8000 Hz last 601 seconds, one second over the limit.
         writeWav(bad / "long.wav", 8000 * 601, 8000);
         return true;
       },
       "longer than 10 minutes", "long"},
      {"an atlas region at x = 2147483647",
       [](const fs::path& bad) {
         // In 32-bit arithmetic the right edge, 2147483647 + 8, would wrap to -2147483641 and seem
         // to lie within the 16-pixel page.
         writeImage(bad / "p.png", 16, 16, 0xFFFFFFFF);
         writeBytes(bad / "p.atlas.json", atlasWithRegion("p.png", "2147483647"));
         return true;
       },
       "region \"hostile\" lies outside the page", "hostile"},
      {"an atlas region at x = 1e10",
       [](const fs::path& bad) {
         // 1e10 is beyond a 32-bit int, and converting such a floating-point value to int is
         // undefined in C++, so the range has to be checked first.
         writeImage(bad / "p.png", 16, 16, 0xFFFFFFFF);
         writeBytes(bad / "p.atlas.json", atlasWithRegion("p.png", "1e10"));
         return true;
       },
       "region \"hostile\" lies outside the page", "hostile"},
      {"an image over 8192 pixels a side",
       [](const fs::path& bad) {
         // One pixel over the limit on one side only; at a height of 1 the picture stays small in
         // total.
         writeImage(bad / "wide.png", 8193, 1, 0xFFFFFFFF);
         return true;
       },
       "8193 x 1 pixels, over 8192 a side", "wide"},
      {"a PNG with a chunk that claims 1.4 GB in a file of a few bytes",
       [](const fs::path& bad) {
         writeImage(bad / "cut.png", 4, 4, 0xFFFFFFFF);
         std::string bytes = readFile(bad / "cut.png").substr(0, 33);  // the signature and IHDR
         // The four 0x53 bytes are the chunk's big-endian length, 1,397,969,747, while only three
         // bytes of data follow. The hex escape ends at "t", which is not a hex digit.
         bytes += std::string("\x53\x53\x53\x53tEXt", 8) + "abc";
         writeBytes(bad / "cut.png", bytes);
         return true;
       },
       "a chunk at byte 33 runs past the end of the file", "cut"},
      {"a JSON data file over 4 MiB",
       [](const fs::path& bad) {
         // Brackets around spaces are a valid empty array, so only the size, 4,194,307 bytes, can
         // be the reason for refusal.
         writeBytes(bad / "big.json", "[" + std::string((4u << 20) + 1, ' ') + "]");
         return true;
       },
       "over its limit of 4194304", "big"},
      {"an unreadable folder",
       [](const fs::path& bad) {
         if (::geteuid() == 0) return false;  // permissions do not apply to root
         writeImage(bad / "locked/hidden.png", 4, 4, 0xFFFFFFFF);
         // The picture has to be written first, since nothing can be created in the folder once
         // its permissions are gone.
         fs::permissions(bad / "locked", fs::perms::none);
         return true;
       },
       "cannot list the folder", "hidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from an empty tree, so the files of the row before cannot add errors or
    // names to this one.
    fs::remove_all(root());
    fs::create_directories(root() / "bad");
    if (!c.make(root() / "bad")) continue;
    // A new capture for each row, made before the store, so a trace left by an earlier row cannot
    // satisfy this one.
    TraceCapture traces;
    AssetStore store(1, root());
    const auto errors = loadBesideAGoodItem(store);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(traces.contains(c.traced)) << c.traced;
    // The name may belong to a texture, a sound or a data object depending on the row, so all
    // three lookups must come back empty.
    EXPECT_EQ(store.getTexture(c.missing), nullptr);
    EXPECT_EQ(store.getSound(c.missing), nullptr);
    EXPECT_EQ(store.getObject(c.missing), nullptr);
    std::error_code ec;
    // The error_code overload keeps this from throwing in the rows that have no "locked" folder.
    fs::permissions(root() / "bad/locked", fs::perms::owner_all, ec);  // so that the folder can go
  }
}

// A decoder that throws, std::bad_alloc included, fails its own item only: the batch completes.
TEST_F(HostileAssets, AThrowingDecoderFailsItsItemAndTheBatchCompletes) {
  writeImage(root() / "bad/a.png", 4, 4, 0xFFFFFFFF);
  writeBytes(root() / "bad/b.json", "{}");
  // The hook is static and so not tied to one store; it matches on the item's path under the root
  // and lets good/ok.png through.
  AssetStore::setDecodeFaultForTests([](const std::string& item) {
    if (item == "bad/a.png") throw std::bad_alloc();
    // An int is not a std::exception, so only a catch-all handler stops it.
    if (item == "bad/b.json") throw 42;
  });
  TraceCapture traces;
  AssetStore store(1, root());
  auto errors = loadBesideAGoodItem(store);
  // Cleared before the assertions, because a failing ASSERT returns at once and would leave the
  // hook set for later tests.
  AssetStore::setDecodeFaultForTests({});
  // Sorted so that the checks below do not depend on which item failed first.
  std::sort(errors.begin(), errors.end());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].first, "bad/a.png");
  EXPECT_NE(errors[0].second.find("decoding threw"), std::string::npos) << errors[0].second;
  EXPECT_EQ(errors[1].first, "bad/b.json");
  EXPECT_EQ(traces.count("decoding threw"), 2);
  EXPECT_EQ(store.getTexture("a"), nullptr);
  EXPECT_EQ(store.getObject("b"), nullptr);
}

TEST(HostileFont, AGlyphAtX2147483647IsRefused) {
  std::string xml = testfont::xml();
  const std::string glyph = "<char id=\"65\" x=\"";
  // Points just past the opening quote of the x value of glyph 65, "A"; the replacement then runs
  // up to the closing quote, whatever the number's length.
  const std::size_t at = xml.find(glyph) + glyph.size();
  xml.replace(at, xml.find('"', at) - at, "2147483647");
  TraceCapture traces;
  const BitmapFontPtr font = BitmapFont::fromTextures(xml, {Texture::solid(256, 256, 0xFFFFFFFF)}, false, "hostile");
  // Refusing the glyph does not fail the font: an object still comes back, but with nothing in it.
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->isEmpty());
  EXPECT_EQ(font->glyph(U'A'), nullptr);
  EXPECT_TRUE(traces.contains("x=\"2147483647\", outside")) << "no trace of the glyph";
}

TEST(HostileXml, ATagWithFiftyThousandAttributesIsRefused) {
  std::string xml = "<font";
  // The names a0 to a49999 all differ, so the tag cannot be refused for a repeated attribute.
  for (int i = 0; i < 50000; ++i) xml += " a" + std::to_string(i) + "=\"1\"";
  xml += "/>";
  std::vector<XmlTag> tags;
  std::string error;
  EXPECT_FALSE(XmlTagReader::read(xml, tags, error));
  EXPECT_NE(error.find("more than 64 attributes"), std::string::npos) << error;
  EXPECT_TRUE(tags.empty());

  std::string sixtyFour = "<font";  // the limit itself is read
  for (int i = 0; i < 64; ++i) sixtyFour += " a" + std::to_string(i) + "=\"1\"";
  sixtyFour += "/>";
  ASSERT_TRUE(XmlTagReader::read(sixtyFour, tags, error)) << error;
  EXPECT_EQ(tags.at(0).attributes.size(), 64u);
}

// A timeline that is a symlink to a file outside its bundle is never read: the bundle loads
// without it, with a trace.
TEST(HostileBundle, ATimelineSymlinkedOutsideItsBundleIsLeftOut) {
  engine::testing::TempFolder dir;
  const fs::path bundle = dir.path() / "bundle";
  engine::testing::writeSmallBundle(bundle.string());
  const fs::path outside = dir.path() / "outside.timeline.json";
  // The timeline keeps its valid contents and the link's target exists, so only its place outside
  // the bundle can rule it out. The move also frees the name that the link then takes.
  fs::rename(bundle / "walk.timeline.json", outside);
  fs::create_symlink(outside, bundle / "walk.timeline.json");
  TraceCapture traces;
  const auto outcome = engine::testing::loadAndWait(bundle.string());
  ASSERT_TRUE(outcome.bundle) << outcome.error;
  EXPECT_EQ(outcome.bundle->timeline("walk"), nullptr);
  // The bundle's other timeline still loads, so the refusal is confined to the linked one.
  EXPECT_TRUE(outcome.bundle->timeline("blink"));
  EXPECT_TRUE(traces.contains("timeline \"walk\": cannot read")) << "no trace of the link";
  EXPECT_TRUE(traces.contains("leads outside"));
}
