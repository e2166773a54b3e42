/*
 * Turns an XML font description and its page pictures into a font ready for lookup, in two stages:
 * parse checks the text and fills a Description, then build checks that against the real pages and
 * computes each glyph's texture corners. The four public makers differ only in where text and
 * pages come from, and all end in build. An error at either stage is traced and gives an empty
 * font, not a null pointer, so callers can use the result without a check.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/assets/DataFile.h"
#include "engine/core/Trace.h"
#include "engine/text/Utf8.h"
#include "engine/text/XmlTagReader.h"

namespace engine {

// What parse hands to build. Its glyphs hold only the numbers from the text; their source and
// texture corners stay unset until build has the pages.
struct BitmapFont::Description {
  std::string name;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  std::vector<std::string> pageFiles;  // by page id
  std::vector<BitmapGlyph> glyphs;
  std::vector<std::pair<std::uint64_t, int>> kernings;
};

namespace {

void traceFont(const std::string& what) { trace("[ BitmapFont ] : " + what); }

// Font numbers are page coordinates and metrics; bounded, so that no sum of them overflows.
constexpr int MAX_METRIC = 1 << 16;
constexpr int MAX_CODE_POINT = 0x10FFFF;

// Reads a required integer attribute; false (with the reason) when absent, not a number or
// outside min..max.
bool intAttribute(const XmlTag& tag, std::string_view key, int& out, std::string& error, int min = -MAX_METRIC,
                  int max = MAX_METRIC) {
  // The value is written to out before the range check, so after a false return out may hold a
  // refused number and must not be used.
  const std::string* value = tag.attribute(key);
  if (!value) {
    error = "<" + tag.name + "> without " + std::string(key);
    return false;
  }
  const char* begin = value->data();
  const char* end = begin + value->size();
  // std::from_chars takes a leading minus but no plus, so a plus is skipped by hand: "+12" reads
  // as 12.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, out);
  // The whole text must be consumed: "12px" stops at the p and is refused, and so are an empty
  // value and a lone "+".
  if (begin == end || ec != std::errc() || ptr != end) {
    error = "<" + tag.name + "> has " + std::string(key) + "=\"" + *value + "\", not a whole number";
    return false;
  }
  if (out < min || out > max) {
    error = "<" + tag.name + "> has " + std::string(key) + "=\"" + *value + "\", outside " + std::to_string(min) +
            " to " + std::to_string(max);
    return false;
  }
  return true;
}

bool readGlyph(const XmlTag& tag, BitmapGlyph& g, std::string& error) {
  int id = 0;
  if (!intAttribute(tag, "id", id, error, 0, MAX_CODE_POINT) || !intAttribute(tag, "x", g.x, error) ||
      !intAttribute(tag, "y", g.y, error) || !intAttribute(tag, "width", g.width, error) ||
      !intAttribute(tag, "height", g.height, error) || !intAttribute(tag, "xoffset", g.xOffset, error) ||
      !intAttribute(tag, "yoffset", g.yOffset, error) || !intAttribute(tag, "xadvance", g.xAdvance, error) ||
      !intAttribute(tag, "page", g.page, error))
    return false;
  // The shared attribute range lets negatives through, which offsets and the advance may need; a
  // position, a size or a page index may not be negative, as build uses them for rectangles and as
  // a vector index.
  if (id < 0 || id > 0x10FFFF || g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.page < 0) {
    error = "<char id=\"" + std::to_string(id) + "\"> has a negative or out-of-range field";
    return false;
  }
  g.id = static_cast<char32_t>(id);
  return true;
}

// A page file must stay inside the description's folder.
bool isSafePageFile(const std::string& file) {
  const std::filesystem::path p(file);
  if (file.empty() || p.is_absolute() || p.has_root_name()) return false;
  // Whole path components are compared, so "a/../b.png" is refused while "a..b.png" is accepted.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

// Tags may come in any order, so whatever depends on several of them is checked after the loop;
// tags with other names are passed over. On false, d may be partly filled and callers drop it. The
// error must come in empty, because the <info> branch uses that to tell whether a reason was
// already given.
bool BitmapFont::parse(std::string_view xml, Description& d, std::string& error) {
  std::vector<XmlTag> tags;
  if (!XmlTagReader::read(xml, tags, error)) return false;
  if (tags.front().name != "font") {
    error = "the root element is <" + tags.front().name + ">, not <font>";
    return false;
  }
  bool infoSeen = false, commonSeen = false;
  int pageCount = 0;
  std::map<int, std::string> pages;
  std::set<char32_t> ids;
  for (const XmlTag& tag : tags) {
    if (tag.name == "info") {
      const std::string* face = tag.attribute("face");
      if (infoSeen || !face || !intAttribute(tag, "size", d.size, error)) {
        if (error.empty()) error = infoSeen ? "more than one <info>" : "<info> without face";
        return false;
      }
      infoSeen = true;
      d.name = *face;
      // The attribute range is symmetric, so the negation cannot overflow: -32 becomes 32.
      d.size = d.size < 0 ? -d.size : d.size;  // a negative size means "matched to the cell height"
    } else if (tag.name == "common") {
      if (commonSeen) {
        error = "more than one <common>";
        return false;
      }
      int scaleW = 0, scaleH = 0;
      if (!intAttribute(tag, "lineHeight", d.lineHeight, error) || !intAttribute(tag, "base", d.base, error) ||
          !intAttribute(tag, "scaleW", scaleW, error) || !intAttribute(tag, "scaleH", scaleH, error) ||
          !intAttribute(tag, "pages", pageCount, error))
        return false;
      commonSeen = true;
    } else if (tag.name == "page") {
      int id = 0;
      if (!intAttribute(tag, "id", id, error)) return false;
      const std::string* file = tag.attribute("file");
      if (!file || pages.count(id)) {
        error = file ? "page " + std::to_string(id) + " given twice" : "<page> without file";
        return false;
      }
      pages[id] = *file;
    } else if (tag.name == "char") {
      BitmapGlyph g;
      if (!readGlyph(tag, g, error)) return false;
      // A repeated character fails the whole font; a repeated kerning pair does not, and there the
      // last amount wins in build.
      if (!ids.insert(g.id).second) {
        error = "character " + std::to_string(g.id) + " given twice";
        return false;
      }
      d.glyphs.push_back(g);
    } else if (tag.name == "kerning") {
      int first = 0, second = 0, amount = 0;
      if (!intAttribute(tag, "first", first, error, 0, MAX_CODE_POINT) ||
          !intAttribute(tag, "second", second, error, 0, MAX_CODE_POINT) ||
          !intAttribute(tag, "amount", amount, error))
        return false;
      // The key depends on the order of the pair: first 65 with second 86 gives 65 * 2^32 + 86,
      // which differs from 86 followed by 65.
      d.kernings.emplace_back(pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second)), amount);
    }
  }
  if (!infoSeen || !commonSeen) {
    error = infoSeen ? "no <common>" : "no <info>";
    return false;
  }
  if (d.size == 0 || d.lineHeight <= 0) {
    error = "size and lineHeight must be positive";
    return false;
  }
  // The ids are distinct map keys, so the right count with lowest 0 and highest count - 1 proves
  // there are no gaps: ids 0 and 2 with pages="2" fail because 2 is not 1. The first two tests
  // also guard begin and rbegin, which must not be read on an empty map.
  if (pageCount <= 0 || static_cast<int>(pages.size()) != pageCount || pages.begin()->first != 0 ||
      pages.rbegin()->first != pageCount - 1) {
    error = "pages=\"" + std::to_string(pageCount) + "\" does not match the <page> ids";
    return false;
  }
  // The map is walked in ascending id, so the position in pageFiles equals the page id whatever
  // the order of the tags.
  for (auto& [id, file] : pages) d.pageFiles.push_back(std::move(file));
  for (const BitmapGlyph& g : d.glyphs)
    if (g.page >= pageCount) {
      error = "character " + std::to_string(g.id) + " is on page " + std::to_string(g.page) + ", which is not declared";
      return false;
    }
  return true;
}

// Makes a font with no glyphs, which is what isEmpty reports. build also starts from it and fills
// in the rest.
std::shared_ptr<BitmapFont> BitmapFont::failed(std::string name, bool rightToLeft) {
  auto font = std::make_shared<BitmapFont>();
  font->m_name = std::move(name);
  font->m_rightToLeft = rightToLeft;
  return font;
}

std::shared_ptr<BitmapFont> BitmapFont::build(Description&& d, std::vector<TexturePtr> pages, bool rightToLeft,
                                              const std::string& nameForTrace) {
  // Glyphs index pages by id, and readGlyph and parse have kept each page number within 0 to
  // pageFiles.size() - 1; equal counts make that index valid here too.
  if (pages.size() != d.pageFiles.size()) {
    traceFont("\"" + nameForTrace + "\" declares " + std::to_string(d.pageFiles.size()) + " page(s) but got " +
              std::to_string(pages.size()));
    return failed(d.name, rightToLeft);
  }
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (!pages[i] || pages[i]->isEmpty() || !pages[i]->source()) {
      traceFont("\"" + nameForTrace + "\": page " + std::to_string(i) + " (" + d.pageFiles[i] + ") is missing");
      return failed(d.name, rightToLeft);
    }
  auto font = failed(d.name, rightToLeft);
  font->m_size = d.size;
  font->m_lineHeight = d.lineHeight;
  font->m_base = d.base;
  // The glyph is copied because its source and corners are filled in below, while the description
  // stays as parsed.
  for (BitmapGlyph g : d.glyphs) {
    const Texture& page = *pages[static_cast<std::size_t>(g.page)];
    const SDL_Rect& region = page.region();
    // The limit is the page's region, not the whole picture, so a page that is part of a larger
    // picture cannot show its neighbours. One bad glyph drops the partly filled font for an empty
    // one.
    if (std::int64_t{g.x} + g.width > region.w || std::int64_t{g.y} + g.height > region.h) {
      traceFont("\"" + nameForTrace + "\": character " + std::to_string(g.id) + " lies outside its page");
      return failed(d.name, rightToLeft);
    }
    TextureSource* source = page.source().get();
    const float pw = static_cast<float>(source->pixelWidth());
    const float ph = static_cast<float>(source->pixelHeight());
    g.source = source;
    // Corners are fractions of the whole picture, hence the region's offset: a region at x 100 and
    // a glyph at x 20, 10 wide, in a 256 pixel picture give u0 = 120 / 256 = 0.46875 and u1 = 130
    // / 256 = 0.5078125.
    g.u0 = static_cast<float>(region.x + g.x) / pw;
    g.v0 = static_cast<float>(region.y + g.y) / ph;
    g.u1 = static_cast<float>(region.x + g.x + g.width) / pw;
    g.v1 = static_cast<float>(region.y + g.y + g.height) / ph;
    font->m_glyphs.emplace(g.id, g);
  }
  for (const auto& [key, amount] : d.kernings) font->m_kernings[key] = amount;
  // The glyphs keep bare pointers to their picture's source, so the font holds on to the pages for
  // as long as it lives.
  font->m_pages = std::move(pages);
  return font;
}

std::shared_ptr<BitmapFont> BitmapFont::fromTextures(std::string_view xml, std::vector<TexturePtr> pages,
                                                     bool rightToLeft, const std::string& nameForTrace) {
  Description d;
  std::string error;
  if (!parse(xml, d, error)) {
    traceFont("cannot read the description \"" + nameForTrace + "\": " + error);
    // The name is empty because a description that failed to parse gives none to rely on.
    return failed("", rightToLeft);
  }
  return build(std::move(d), std::move(pages), rightToLeft, nameForTrace);
}

std::shared_ptr<BitmapFont> BitmapFont::fromMemory(std::string_view xml,
                                                   const std::vector<std::span<const std::uint8_t>>& pagePngs,
                                                   bool rightToLeft, const std::string& nameForTrace) {
  std::vector<TexturePtr> pages;
  for (std::size_t i = 0; i < pagePngs.size(); ++i)
    pages.push_back(Texture::fromMemory(pagePngs[i].data(), pagePngs[i].size(), 1,
                                        nameForTrace + " page " + std::to_string(i)));
  return fromTextures(xml, std::move(pages), rightToLeft, nameForTrace);
}

std::shared_ptr<BitmapFont> BitmapFont::fromEmbedded(std::string_view xml,
                                                     const std::vector<std::span<const std::uint8_t>>& pagePngs,
                                                     bool rightToLeft, const std::string& nameForTrace) {
  std::vector<TexturePtr> pages;
  for (std::size_t i = 0; i < pagePngs.size(); ++i)
    pages.push_back(Texture::fromStaticPng(pagePngs[i], 1, nameForTrace + " page " + std::to_string(i)));
  return fromTextures(xml, std::move(pages), rightToLeft, nameForTrace);
}

std::shared_ptr<BitmapFont> BitmapFont::fromFile(const std::string& xmlPath, bool rightToLeft) {
  std::string text, error;
  if (!DataFile::read(xmlPath, text, error)) {
    traceFont("cannot read \"" + xmlPath + "\": " + error);
    return failed("", rightToLeft);
  }
  Description d;
  // Parsed before any picture is loaded, since the page file names come from the description.
  if (!parse(text, d, error)) {
    traceFont("cannot read the description \"" + xmlPath + "\": " + error);
    return failed("", rightToLeft);
  }
  const std::filesystem::path folder = std::filesystem::path(xmlPath).parent_path();
  std::vector<TexturePtr> pages;
  for (const std::string& file : d.pageFiles) {
    // Checked before the file is opened; one refused name fails the whole font, under its declared
    // name.
    if (!isSafePageFile(file)) {
      traceFont("\"" + xmlPath + "\" names the page \"" + file + "\" outside its folder");
      return failed(d.name, rightToLeft);
    }
    pages.push_back(Texture::fromFile((folder / file).string()));
  }
  return build(std::move(d), std::move(pages), rightToLeft, xmlPath);
}

const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
  const auto it = m_glyphs.find(id);
  return it == m_glyphs.end() ? nullptr : &it->second;
}

const BitmapGlyph* BitmapFont::glyphOrTrace(char32_t id) const {
  const BitmapGlyph* g = glyph(id);
  // An empty font stays silent, as its failure was traced when it was made. The id is inserted
  // only after the other tests pass, and the set is mutable so that this const lookup can remember
  // it.
  if (!g && !isEmpty() && m_tracedMissing.insert(id).second) {
    std::string utf8;
    Utf8::append(utf8, id);
    char hex[16];
    // Padded to at least four digits: 0x41 prints as U+0041 and 0x1F600 as U+1F600. Even eight
    // digits fit in the buffer.
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(id));
    traceFont("font \"" + m_name + "\" has no character " + hex + " \"" + utf8 + "\"; it is skipped");
  }
  return g;
}

int BitmapFont::kerning(char32_t first, char32_t second) const {
  if (m_kernings.empty()) return 0;
  const auto it = m_kernings.find(pairKey(first, second));
  return it == m_kernings.end() ? 0 : it->second;
}

}  // namespace engine
