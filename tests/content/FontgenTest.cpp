// Runs the fontgen tool as the build does and checks what it writes: the BMFont XML, the pages,
// the glyph placement and the error paths.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kDejaVu = PELLOWIN_DEJAVU_SANS;
// Passed with a suffix after the path, such as ":1" or ":2"; ":99" is the one that must fail to
// open.
const std::string kNotoCjk = PELLOWIN_NOTO_SANS_CJK;

using Attributes = std::map<std::string, std::string>;

// The parsed .fnt file. chars keeps the order and any duplicates of the file, while byId holds one
// entry per code point for lookups.
struct FontFile {
  Attributes info, common, charsTag, kerningsTag;
  std::vector<Attributes> pages, chars, kernings;
  std::map<char32_t, Attributes> byId;

  // A missing key or a value that does not start with a number throws, so a malformed font fails
  // the test instead of reading as 0.
  int num(const Attributes& a, const std::string& key) const { return std::stoi(a.at(key)); }
};

// Just enough XML for the generator's own output: every element's attributes by tag name.
FontFile parseFont(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();
  FontFile font;
  // Group 1 is the tag and group 2 its whole attribute list. Closing tags and the XML declaration
  // do not match, because a word character must follow the opening bracket.
  static const std::regex element(R"(<(\w+)((?:\s+\w+="[^"]*")*)\s*/?>)");
  // The backslash before the last quote is needed: a closing parenthesis directly followed by a
  // quote would end the raw string there.
  static const std::regex attribute(R"((\w+)="([^"]*)\")");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it) {
    Attributes attrs;
    // A named copy, because the iterator below keeps pointing into the string while it runs.
    const std::string body = (*it)[2];
    for (auto a = std::sregex_iterator(body.begin(), body.end(), attribute); a != std::sregex_iterator(); ++a) {
      attrs[(*a)[1]] = (*a)[2];
    }
    const std::string tag = (*it)[1];
    if (tag == "info") font.info = attrs;
    else if (tag == "common") font.common = attrs;
    else if (tag == "page") font.pages.push_back(attrs);
    else if (tag == "chars") font.charsTag = attrs;
    else if (tag == "char") font.chars.push_back(attrs);
    else if (tag == "kernings") font.kerningsTag = attrs;
    else if (tag == "kerning") font.kernings.push_back(attrs);
  }
  // With a duplicate id the later entry wins, so duplicates show only as chars being longer than
  // byId.
  for (const Attributes& c : font.chars) font.byId[static_cast<char32_t>(std::stoul(c.at("id")))] = c;
  return font;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Makes one shell word of any text by wrapping it in single quotes, inside which the shell expands
// nothing.
std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // A single quote closes the word, adds an escaped quote and opens the word again: it's becomes
  // 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct RunResult {
  int exitCode = -1;
  std::string err;
};

// Gives each test its own empty directory, a way to run the tool in it and a way to put input
// files there.
class FontgenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at the same time, the counter separates the
    // tests within one program.
    m_dir = fs::temp_directory_path() /
            ("fontgen_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    // An earlier process with the same id may have left a directory of this name behind.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Runs the tool through the shell and waits for it. Standard output is dropped; standard error
  // is captured in a file, so the tests can check warnings and messages.
  RunResult run(const std::vector<std::string>& args) const {
    const fs::path errFile = m_dir / "stderr.txt";
    std::string command = shellQuoted(FONTGEN_PATH);
    for (const std::string& a : args) command += " " + shellQuoted(a);
    command += " >/dev/null 2>" + shellQuoted(errFile.string());
    const int status = std::system(command.c_str());
    RunResult result;
    // The status packs more than the exit code: on Linux a tool that exits with 1 gives 256, from
    // which WEXITSTATUS takes the 1. If the shell itself did not exit normally, the code is -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readBytes(errFile);
    // Removed at once, so the directory holds just the inputs and what the tool wrote.
    fs::remove(errFile);
    return result;
  }

  fs::path writeFile(const std::string& name, const std::string& bytes) const {
    const fs::path path = m_dir / name;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the tool is started. Binary mode keeps line breaks and invalid bytes as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path m_dir;
};

// Every requested code point is present with sane metrics; pages exist at the declared size;
// every box lies inside its page, overlaps no other, holds ink, and nothing is drawn outside boxes.
void expectSoundFont(const fs::path& dir, const std::string& name, const std::set<char32_t>& wanted) {
  const FontFile font = parseFont(dir / (name + ".fnt"));
  // An unreadable .fnt parses to an empty font and stops here. A failed ASSERT leaves this helper
  // only; the calling test goes on.
  ASSERT_FALSE(font.chars.empty());
  EXPECT_EQ(font.info.at("face"), name);
  EXPECT_EQ(font.num(font.charsTag, "count"), static_cast<int>(font.chars.size()));
  EXPECT_EQ(font.num(font.kerningsTag, "count"), static_cast<int>(font.kernings.size()));
  const int size = font.num(font.info, "size");
  const int lineHeight = font.num(font.common, "lineHeight");
  const int base = font.num(font.common, "base");
  EXPECT_GT(base, 0);
  // The baseline must lie within the line, and the line must be at least as high as the font size.
  EXPECT_LE(base, lineHeight);
  EXPECT_GE(lineHeight, size);

  for (char32_t cp : wanted) {
    // Has to stop the check, because the lookup below throws for a missing code point.
    ASSERT_TRUE(font.byId.count(cp)) << "missing U+" << std::hex << static_cast<unsigned>(cp);
    const Attributes& c = font.byId.at(cp);
    // This holds for the space too, which has no box but must still move the pen.
    EXPECT_GT(font.num(c, "xadvance"), 0) << static_cast<unsigned>(cp);
    EXPECT_EQ(c.at("chnl"), "15");
  }

  const int pageSize = font.num(font.common, "scaleW");
  const int pageHeight = font.num(font.common, "scaleH");  // down to the lowest glyph
  EXPECT_GT(pageHeight, 0);
  EXPECT_LE(pageHeight, pageSize);
  const int pageCount = font.num(font.common, "pages");
  // The loop below indexes pages by number, so a count that does not match must stop here. Ids
  // must also run 0, 1, 2 in file order.
  ASSERT_EQ(static_cast<int>(font.pages.size()), pageCount);
  for (int p = 0; p < pageCount; ++p) {
    EXPECT_EQ(font.num(font.pages[p], "id"), p);
    const fs::path pagePath = dir / font.pages[p].at("file");
    cairo_surface_t* image = cairo_image_surface_create_from_png(pagePath.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << pagePath;
    EXPECT_EQ(cairo_image_surface_get_width(image), pageSize);
    EXPECT_EQ(cairo_image_surface_get_height(image), pageHeight);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto pixel = [&](int x, int y) {
      // Rows are stride bytes apart, which may be more than width times 4, so y steps in bytes and
      // x in 32-bit pixels.
      return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    };

    // One cell per page pixel, set to 1 once a glyph box has claimed it. On a page 2048 wide, the
    // pixel (3, 2) is cell 2 * 2048 + 3 = 4099.
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(pageSize) * pageHeight, 0);
    for (const Attributes& c : font.chars) {
      const int w = font.num(c, "width"), h = font.num(c, "height");
      // Characters without a box, such as the space, have nothing to draw; those of other pages
      // are checked in their own round.
      if (w == 0 || h == 0 || font.num(c, "page") != p) continue;
      const int x = font.num(c, "x"), y = font.num(c, "y");
      // Also guards the code below, which would index past the page and the coverage buffer for a
      // box that sticks out.
      ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= pageSize && y + h <= pageHeight) << c.at("id");
      EXPECT_LE(h, 2 * lineHeight) << c.at("id");
      bool ink = false;
      for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
          auto& cell = covered[static_cast<std::size_t>(yy) * pageSize + xx];
          // Boxes may touch but not share a pixel: x 0 with width 10 and a neighbour at x 10 pass,
          // a neighbour at x 9 fails in column 9.
          ASSERT_EQ(cell, 0) << "boxes overlap at " << xx << "," << yy << " (char " << c.at("id") << ")";
          cell = 1;
          const std::uint32_t argb = pixel(xx, yy);
          // The top byte of a cairo ARGB pixel is alpha. A half-covered edge pixel of alpha 0x80
          // must therefore read 0x80808080.
          const std::uint32_t a = argb >> 24;
          // Premultiplied white as cairo reads it back: every channel equals alpha.
          ASSERT_EQ(argb, (a << 24) | (a << 16) | (a << 8) | a);
          // One pixel that is not fully transparent is enough for the box to count as inked.
          ink = ink || a > 0;
        }
      }
      EXPECT_TRUE(ink) << "empty box for char " << c.at("id");
    }
    // Needs the finished coverage map, so it runs after all boxes of the page. A glyph drawn
    // larger than its declared box leaves ink here, where a cut-off glyph would otherwise go
    // unnoticed.
    for (int yy = 0; yy < pageHeight; ++yy) {
      for (int xx = 0; xx < pageSize; ++xx) {
        if (!covered[static_cast<std::size_t>(yy) * pageSize + xx]) {
          ASSERT_EQ(pixel(xx, yy), 0u) << "ink outside every box at " << xx << "," << yy;
        }
      }
    }
    cairo_surface_destroy(image);
  }
}

// Printable ASCII from the space to the tilde, 95 characters, which the tests expect from --ascii.
std::set<char32_t> asciiSet() {
  std::set<char32_t> out;
  for (char32_t cp = 0x20; cp <= 0x7E; ++cp) out.insert(cp);
  return out;
}

// UTF-8 of consecutive CJK ideographs from U+4E00.
std::string cjkText(int count) {
  std::string out;
  for (char32_t cp = 0x4E00; cp < 0x4E00 + static_cast<char32_t>(count); ++cp) {
    // Three-byte UTF-8, enough for code points from U+0800 to U+FFFF: 4 bits, then 6, then 6.
    // U+4E00 gives E4 B8 80.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

TEST_F(FontgenTest, LatinCharsetFromAllSourcesIsCompleteAndWellPlaced) {
  // Armenian and Vietnamese from DejaVu, with line breaks and a byte order mark that are not glyphs.
  const fs::path chars = writeFile("texts.txt", "\xEF\xBB\xBF" "Ներբեռնում...\nĐANG TẢI...\r\n");
  const RunResult r = run({"--name", "latin", "--size", "48", "--font", kDejaVu, "--ascii",
                           "--chars", "äöü€", "--chars-file", chars.string(), "--out", m_dir.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // An empty error output shows that the line breaks and the byte order mark were not reported as
  // missing characters either.
  EXPECT_EQ(r.err, "");

  std::set<char32_t> wanted = asciiSet();
  // The 15 characters beyond ASCII in the two texts, which makes 95 + 15 = 110 expected glyphs.
  for (char32_t cp : {U'ä', U'ö', U'ü', U'€', U'Ն', U'ե', U'ր', U'բ', U'ռ', U'ն', U'ո', U'ւ', U'մ', U'Đ', U'Ả'}) {
    wanted.insert(cp);
  }
  expectSoundFont(m_dir, "latin", wanted);

  const FontFile font = parseFont(m_dir / "latin.fnt");
  // Together with the presence check in expectSoundFont, equal counts rule out both extra and
  // duplicate characters.
  EXPECT_EQ(font.chars.size(), wanted.size()) << "only the requested characters";
  for (char32_t control : {U'\n', U'\r', U'\uFEFF'}) EXPECT_FALSE(font.byId.count(control));
  const Attributes& space = font.byId.at(U' ');
  EXPECT_EQ(space.at("width"), "0");
  EXPECT_EQ(space.at("height"), "0");
  EXPECT_EQ(font.info.at("size"), "48");
  EXPECT_EQ(font.num(font.common, "scaleW"), 2048) << "default page size";
  // Glyphs come out in code point order.
  for (std::size_t i = 1; i < font.chars.size(); ++i) {
    // Strictly less, so a repeated id fails as well. The ids are compared as numbers, since as
    // text "100" would sort before "99".
    EXPECT_LT(std::stoul(font.chars[i - 1].at("id")), std::stoul(font.chars[i].at("id")));
  }
}

TEST_F(FontgenTest, KerningPairsComeFromTheKernTable) {
  const RunResult r = run({"--name", "k", "--size", "48", "--font", kDejaVu, "--ascii", "--out", m_dir.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const FontFile font = parseFont(m_dir / "k.fnt");
  ASSERT_FALSE(font.kernings.empty());
  bool avFound = false;
  for (const Attributes& k : font.kernings) {
    const auto first = static_cast<char32_t>(std::stoul(k.at("first")));
    const auto second = static_cast<char32_t>(std::stoul(k.at("second")));
    // A pair is of use only if both of its characters are in the font.
    EXPECT_TRUE(font.byId.count(first) && font.byId.count(second));
    EXPECT_NE(k.at("amount"), "0");
    if (first == U'A' && second == U'V') {
      avFound = true;
      // A negative amount draws the pair closer together, as expected for the slanted sides of A
      // and V.
      EXPECT_LT(std::stoi(k.at("amount")), 0);
    }
  }
  // Without this the check on the amount would pass silently when the pair is absent.
  EXPECT_TRUE(avFound);
}

TEST_F(FontgenTest, LargeCjkSetFillsSeveralPagesAndIsByteForByteRepeatable) {
  // The added text repeats characters: み occurs twice, and 中 is U+4E2D, already among the 150 from
  // U+4E00. Duplicates must not yield a second glyph box.
  const fs::path chars = writeFile("cjk.txt", cjkText(150) + "加载読み込み中");
  // Both runs differ in nothing but the output directory, so a difference between the results
  // comes from the tool itself.
  auto generate = [&](const fs::path& out) {
    return run({"--name", "cjk", "--size", "100", "--font", kDejaVu, "--font", kNotoCjk + ":2",
                "--ascii", "--chars-file", chars.string(), "--page-size", "1024", "--padding", "1",
                "--out", out.string()});
  };
  const RunResult first = generate(m_dir / "a");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const RunResult second = generate(m_dir / "b");
  ASSERT_EQ(second.exitCode, 0) << second.err;

  std::set<char32_t> wanted = asciiSet();
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 150; ++cp) wanted.insert(cp);
  for (char32_t cp : {U'加', U'载', U'読', U'み', U'込', U'中'}) wanted.insert(cp);
  expectSoundFont(m_dir / "a", "cjk", wanted);
  const FontFile font = parseFont(m_dir / "a" / "cjk.fnt");
  // About ten ideographs of 100 px fit across a 1024 px page and as many down, roughly a hundred
  // in all, so 150 cannot share one page.
  EXPECT_GE(font.num(font.common, "pages"), 2);
  // With --padding 1 the file declares a spacing of 2 horizontally and 2 vertically.
  EXPECT_EQ(font.info.at("spacing"), "2,2");

  std::vector<std::string> filesA, filesB;
  for (const auto& e : fs::directory_iterator(m_dir / "a")) filesA.push_back(e.path().filename());
  for (const auto& e : fs::directory_iterator(m_dir / "b")) filesB.push_back(e.path().filename());
  // directory_iterator gives no fixed order, so both lists are sorted before they are compared.
  std::sort(filesA.begin(), filesA.end());
  std::sort(filesB.begin(), filesB.end());
  ASSERT_EQ(filesA, filesB);
  // One .fnt plus the pages, so two pages mean three files; a leftover temporary file would fail
  // here.
  EXPECT_EQ(static_cast<int>(filesA.size()), 1 + font.num(font.common, "pages"));
  for (const std::string& f : filesA) {
    // Comparing inside EXPECT_TRUE keeps whole PNG files out of the failure message, which
    // EXPECT_EQ would print.
    EXPECT_TRUE(readBytes(m_dir / "a" / f) == readBytes(m_dir / "b" / f)) << f << " differs";
  }
}

TEST_F(FontgenTest, FallbackChainTakesTheFirstFontThatHasTheCharacterAndReportsTheRest) {
  // U+E000 is private use: no font maps it.
  const RunResult withCjk = run({"--name", "mix", "--size", "40", "--font", kDejaVu, "--font",
                                 kNotoCjk + ":1", "--chars", "A로딩\uE000", "--out", m_dir.string()});
  // A character that no font has is a warning, not an error: the tool names it and still succeeds.
  ASSERT_EQ(withCjk.exitCode, 0) << withCjk.err;
  EXPECT_NE(withCjk.err.find("U+E000"), std::string::npos) << withCjk.err;
  expectSoundFont(m_dir, "mix", {U'A', U'로', U'딩'});
  const FontFile font = parseFont(m_dir / "mix.fnt");
  // Four characters were asked for and one has no glyph, so three remain.
  EXPECT_EQ(font.chars.size(), 3u);
  EXPECT_FALSE(font.byId.count(U'\uE000'));

  // The same Hangul syllable 로, U+B85C, is found above but must be reported here, where DejaVu is
  // the single font. The other name keeps the two results apart in one directory.
  const RunResult latinOnly = run({"--name", "lat", "--size", "40", "--font", kDejaVu, "--chars", "A로",
                                   "--out", m_dir.string()});
  ASSERT_EQ(latinOnly.exitCode, 0) << latinOnly.err;
  EXPECT_NE(latinOnly.err.find("U+B85C"), std::string::npos) << latinOnly.err;
  // Just the A is left.
  EXPECT_EQ(parseFont(m_dir / "lat.fnt").chars.size(), 1u);
}

TEST_F(FontgenTest, ArabicFormsOptionAddsThePresentationForms) {
  const std::vector<std::string> base = {"--size", "48", "--font", kDejaVu, "--chars", "تحميل", "--out",
                                         m_dir.string()};
  // The two runs share all arguments but the name and the option, so their outputs lie side by
  // side and differ by the option alone.
  auto args = [&](const std::string& name, bool forms) {
    std::vector<std::string> a = {"--name", name};
    a.insert(a.end(), base.begin(), base.end());
    if (forms) a.push_back("--arabic-forms");
    return a;
  };
  ASSERT_EQ(run(args("plain", false)).exitCode, 0);
  const RunResult r = run(args("forms", true));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "") << "only forms the font has are asked for";

  // The two Unicode blocks of Arabic presentation forms, U+FB50 to U+FDFF and U+FE70 to U+FEFF.
  auto isForm = [](char32_t cp) { return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF); };
  const FontFile plain = parseFont(m_dir / "plain.fnt");
  // The plain run must hold no forms at all, or the count at the end would credit the option with
  // them.
  for (const auto& [cp, c] : plain.byId) EXPECT_FALSE(isForm(cp));

  // Isolated alef, initial lam, final meem, the lam-alef ligature.
  const std::set<char32_t> forms = {0xFE8D, 0xFEDF, 0xFEE2, 0xFEFB};
  std::set<char32_t> wanted = forms;
  // The option may only add: what the plain font has must be in the other one too.
  for (const auto& [cp, c] : plain.byId) wanted.insert(cp);
  expectSoundFont(m_dir, "forms", wanted);
  const FontFile withForms = parseFont(m_dir / "forms.fnt");
  int formCount = 0;
  for (const auto& [cp, c] : withForms.byId) formCount += isForm(cp) ? 1 : 0;
  // The text has five different letters with at most four forms each, about 20 in all, so more
  // than 100 shows that forms are added beyond the letters of the text.
  EXPECT_GT(formCount, 100);
  // The difference in size is accounted for by forms alone, with nothing else gained or lost.
  EXPECT_EQ(withForms.chars.size(), plain.chars.size() + formCount);
}

TEST_F(FontgenTest, MissingFontFileFailsWithAClearMessageAndWritesNothing) {
  const std::string missing = (m_dir / "nope.ttf").string();
  const fs::path out = m_dir / "out";
  // The first font is good and the second is missing, so a usable font ahead of it must not hide
  // the error.
  const RunResult r = run({"--name", "x", "--size", "20", "--font", kDejaVu, "--font", missing, "--ascii",
                           "--out", out.string()});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("cannot open font '" + missing + "'"), std::string::npos) << r.err;
  // Even the output directory must not appear, which means that the fonts are opened before
  // anything is written.
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(FontgenTest, BadArgumentsFailWithAMessage) {
  // C3 opens a two-byte sequence, but the parenthesis, 0x28, is no continuation byte, so the file
  // is invalid after "ok".
  const fs::path badUtf8 = writeFile("bad.txt", "ok\xC3(");
  // The test never creates this directory, so the path out/none.txt used below does not exist.
  const std::string out = (m_dir / "out").string();
  // message is a part of the expected error text, matched anywhere in the error output.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The cases cover missing options, values out of range, unknown and incomplete options,
  // unreadable inputs and a glyph too large for its page. A new case goes in as one more row.
  const std::vector<Case> cases = {
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--ascii"}, "--out is required"},
      {{"--name", "x", "--size", "20", "--ascii", "--out", out}, "--font"},
      {{"--size", "20", "--font", kDejaVu, "--ascii", "--out", out}, "--name is required"},
      {{"--name", "../x", "--size", "20", "--font", kDejaVu, "--ascii", "--out", out}, "--name must be"},
      {{"--name", "x", "--size", "0", "--font", kDejaVu, "--ascii", "--out", out}, "--size must be"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--ascii", "--page-size", "512", "--out", out},
       "--page-size must be 1024 or 2048"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--out", out}, "no characters requested"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--ascii", "--bold", "--out", out},
       "unknown argument '--bold'"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--ascii", "--padding"}, "--padding needs a value"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--chars-file", badUtf8.string(), "--out", out},
       "is not valid UTF-8"},
      {{"--name", "x", "--size", "20", "--font", kDejaVu, "--chars-file", out + "/none.txt", "--out", out},
       "cannot read chars file"},
      {{"--name", "x", "--size", "20", "--font", kNotoCjk + ":99", "--ascii", "--out", out},
       "cannot open font '" + kNotoCjk + ":99'"},
      {{"--name", "x", "--size", "1000", "--font", kDejaVu, "--chars", "W", "--page-size", "1024",
        "--padding", "64", "--out", out},
       "larger than a 1024 px page"},
  };
  for (const Case& c : cases) {
    const RunResult r = run(c.args);
    // The message is attached to each check, since it is what tells the cases of this loop apart
    // in a failure report.
    EXPECT_NE(r.exitCode, 0) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "expected '" << c.message << "' in: " << r.err;
    EXPECT_FALSE(fs::exists(m_dir / "out" / "x.fnt")) << c.message;
  }
}

TEST_F(FontgenTest, PagesLeftFromALargerEarlierRunAreRemoved) {
  // Pages are named by font name and page number. The content is no PNG, so the tool has to go by
  // the name when it removes them.
  writeFile("f_1.png", "stale");
  writeFile("f_2.png", "stale");
  const RunResult r = run({"--name", "f", "--size", "20", "--font", kDejaVu, "--ascii", "--out", m_dir.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // At size 20 the ASCII set fits on one page of the default 2048 px, so page 0 is the only one
  // this run needs.
  EXPECT_TRUE(fs::exists(m_dir / "f_0.png"));
  EXPECT_FALSE(fs::exists(m_dir / "f_1.png"));
  EXPECT_FALSE(fs::exists(m_dir / "f_2.png"));
}

}  // namespace
