// fontgen: renders the characters a bitmap font must hold with FreeType and writes them as a
// BMFont XML description plus PNG pages. Runs at build time; the output depends only on the
// arguments and the font files, byte for byte.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BmfontWriter.h"
#include "FontChain.h"
#include "Options.h"
#include "ShelfPacker.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;
using namespace fontgen;

namespace {

// Control characters are layout, not glyphs: line breaks in the texts must not become boxes.
bool drawable(char32_t cp) { return cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F); }

bool addText(std::string_view text, std::set<char32_t>& out) {
  const auto decoded = engine::Utf8::decodeStrict(text);
  if (!decoded) return false;
  std::size_t start = 0;
  if (!decoded->empty() && decoded->front() == 0xFEFF) start = 1;  // byte order mark
  for (std::size_t i = start; i < decoded->size(); ++i) {
    if (drawable((*decoded)[i])) out.insert((*decoded)[i]);
  }
  return true;
}

std::string hex(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  generator::GeneratorArgs args("fontgen", usage());
  declareOptions(args, options);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (const std::string missing = checkOptions(options); !missing.empty()) return args.usageError(missing);

  FontChain chain;
  std::string error;
  if (!chain.open(options.fonts, options.size, error)) return args.fail(error);

  std::set<char32_t> wanted;
  if (options.ascii) {
    for (char32_t cp = 0x20; cp <= 0x7E; ++cp) wanted.insert(cp);
  }
  for (const std::string& text : options.chars) {
    if (!addText(text, wanted)) return args.fail("--chars value is not valid UTF-8");
  }
  for (const std::string& file : options.charsFiles) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return args.fail("cannot read chars file '" + file + "'");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!addText(text, wanted)) return args.fail("chars file '" + file + "' is not valid UTF-8");
  }
  if (options.arabicForms) {
    // Presentation forms A and B: the shaped letters and ligatures right-to-left text is drawn with.
    for (char32_t cp = 0xFB50; cp <= 0xFDFF; ++cp) {
      if (chain.faceFor(cp) >= 0) wanted.insert(cp);
    }
    for (char32_t cp = 0xFE70; cp <= 0xFEFF; ++cp) {
      if (chain.faceFor(cp) >= 0) wanted.insert(cp);
    }
  }

  std::vector<Glyph> glyphs;  // in code point order, as the set gives them
  for (char32_t cp : wanted) {
    if (chain.faceFor(cp) < 0) {
      std::fprintf(stderr, "fontgen: %s: no font has %s, left out\n", options.name.c_str(),
                   hex(cp).c_str());
      continue;
    }
    Glyph glyph;
    if (!chain.render(cp, glyph, error)) return args.fail("cannot render " + hex(cp) + ": " + error);
    glyphs.push_back(std::move(glyph));
  }

  const int pages = ShelfPacker(options.pageSize, options.padding).pack(glyphs);
  if (pages < 0) {
    return args.fail("a glyph is larger than a " + std::to_string(options.pageSize) + " px page");
  }

  std::vector<Kerning> kernings;
  for (const Glyph& left : glyphs) {
    for (const Glyph& right : glyphs) {
      if (const int amount = chain.kerning(left, right)) {
        kernings.push_back({left.codePoint, right.codePoint, amount});
      }
    }
  }

  // Pages end below their lowest glyph (rounded up to 4 rows): the text engine keeps the
  // pages of the fonts it draws in memory, and most of a square page would be empty.
  int usedHeight = 1;
  for (const Glyph& g : glyphs) usedHeight = std::max(usedHeight, g.y + g.height + options.padding);
  const int pageHeight = std::min(options.pageSize, (usedHeight + 3) / 4 * 4);
  const FontLayout layout{options.name, options.size, chain.lineHeight(), chain.base(),
                          options.pageSize, pageHeight, pages, options.padding};
  const fs::path outDir(options.outDir);
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return args.fail("cannot create '" + outDir.string() + "': " + ec.message());

  // The description goes last, so a failed run leaves none behind and the build retries.
  const fs::path fntPath = outDir / (options.name + ".fnt");
  fs::remove(fntPath, ec);
  for (int page = 0; page < pages; ++page) {
    const fs::path pagePath = outDir / BmfontWriter::pageFileName(options.name, page);
    if (!BmfontWriter::writePage(pagePath.string(), layout, glyphs, page, error)) return args.fail(error);
  }
  // Pages left from an earlier, larger run would only mislead.
  for (int page = pages;; ++page) {
    if (!fs::remove(outDir / BmfontWriter::pageFileName(options.name, page), ec)) break;
  }

  const std::string xml = BmfontWriter::xml(layout, glyphs, kernings);
  std::ofstream out(fntPath, std::ios::binary);
  out << xml;
  out.close();
  if (!out) return args.fail("cannot write '" + fntPath.string() + "'");
  return 0;
}
