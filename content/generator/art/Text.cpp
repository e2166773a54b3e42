/*
 * Turns a UTF-8 string into a cairo path or an ink width. Both go through prepare, which decodes
 * the text, puts right-to-left text into drawing order, selects a face on the context and hands
 * back UTF-8 for cairo. Each thread caches its own faces, and a global list of those caches lets a
 * single call free them all. The font files must be configured before the first drawing, and the
 * release comes after the last.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace art {
namespace {

// prepare reads these on each drawing thread without a lock, so configure must have returned
// before such a thread starts.
FontFiles g_files;
bool g_configured = false;

// One FreeType library and its faces per thread: FreeType objects are not shared across
// threads. They live until releaseAll, after the last picture.
struct FaceSet {
  FT_Library library = nullptr;
  std::map<std::string, cairo_font_face_t*> faces;  // by "file#index"
  // Borrowed pointers to the same faces for glyph lookups; the cairo face owns each one through
  // its user data, so nothing here calls FT_Done_Face on them.
  std::map<std::string, FT_Face> ftFaces;

  cairo_font_face_t* open(const std::string& file, int index) {
    const std::string key = file + "#" + std::to_string(index);
    auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    FT_Face face = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) throw std::runtime_error("cannot open font " + file);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo may hold the face in its caches; the FreeType face goes when cairo lets go of it.
    static cairo_user_data_key_t ownerKey;
    cairo_font_face_set_user_data(cairoFace, &ownerKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    // Cached only after every step has succeeded, so a font that failed to open is tried again on
    // the next call.
    faces[key] = cairoFace;
    ftFaces[key] = face;
    return cairoFace;
  }
  bool covers(const std::string& file, int index, const std::u32string& text) {
    // Opening first guarantees that the lookup below finds an entry instead of inserting a null
    // face.
    open(file, index);
    FT_Face face = ftFaces[file + "#" + std::to_string(index)];
    for (char32_t c : text) {
      // Glyph index 0 means the face lacks the character. Spaces and control characters are
      // skipped, since they need no visible glyph.
      if (c > 0x20 && FT_Get_Char_Index(face, c) == 0) return false;
    }
    return true;
  }
};

std::mutex g_setsMutex;
std::vector<FaceSet*> g_allSets;

FaceSet& faceSet() {
  // A plain pointer, so the set outlives its thread and stays reachable through g_allSets. The
  // lock is taken only on a thread's first call.
  thread_local FaceSet* set = nullptr;
  if (!set) {
    set = new FaceSet();
    std::lock_guard<std::mutex> lock(g_setsMutex);
    g_allSets.push_back(set);
  }
  return *set;
}

std::u32string decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // Each following byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9. The
    // size check stops a sequence cut off at the end from reading past the string.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Arabic letters take their joined forms and the line is reversed into drawing order.
std::u32string visualOrder(const std::u32string& logical) {
  std::vector<FriBidiChar> in(logical.begin(), logical.end());
  std::vector<FriBidiChar> out(in.size() + 1);
  // A neutral start lets fribidi take the paragraph direction from the text itself.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &direction, out.data(), nullptr, nullptr,
                       nullptr)) {
    return logical;
  }
  return std::u32string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(in.size()));
}

bool isRightToLeft(const std::u32string& text) {
  for (char32_t c : text) {
    if (c >= 0x0590 && c <= 0x08FF) return true;
  }
  return false;
}

// Picks the face and returns the text in drawing order.
std::string prepare(cairo_t* cr, const std::string& text, const std::string& lang, double size) {
  if (!g_configured) throw std::runtime_error("text drawn before the fonts were configured");
  FaceSet& set = faceSet();
  std::u32string chars = decode(text);
  // Must come before the coverage test, because joined Arabic letters are different code points
  // from the plain ones and the face needs glyphs for those.
  if (isRightToLeft(chars)) chars = visualOrder(chars);
  cairo_font_face_t* face = nullptr;
  if (lang == "ja" || lang == "ko" || lang == "zh-CN" || lang == "zh-TW") {
    // The index picks the face inside the one collection file. These languages skip the coverage
    // test, and the codes must match exactly.
    const int index = lang == "ja" ? 0 : lang == "ko" ? 1 : lang == "zh-CN" ? 2 : 3;
    face = set.open(g_files.cjkBold, index);
  } else if (set.covers(g_files.sansBold, 0, chars)) {
    face = set.open(g_files.sansBold, 0);
  } else {
    face = set.open(g_files.sans, 0);
  }
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, the ink width grows in proportion to the size, which centredPath relies on
  // when it shrinks text with a single division.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  return encode(chars);
}

}  // namespace

void Text::releaseAll() {
  std::lock_guard<std::mutex> lock(g_setsMutex);
  for (FaceSet* set : g_allSets) {
    // The order matters: drop the cache's references, then cairo's own, and only then close the
    // libraries. FT_Done_FreeType destroys the faces still open, so a later FT_Done_Face would
    // touch freed memory.
    for (auto& entry : set->faces) cairo_font_face_destroy(entry.second);
    set->faces.clear();
    set->ftFaces.clear();
  }
  // cairo requires that no context, surface or other cairo object is still alive at this call.
  cairo_debug_reset_static_data();
  for (FaceSet* set : g_allSets) {
    if (set->library) FT_Done_FreeType(set->library);
    delete set;
  }
  g_allSets.clear();
}

void Text::configure(const FontFiles& files) {
  g_files = files;
  g_configured = true;
}

bool Text::configured() { return g_configured; }

double Text::width(cairo_t* cr, const std::string& text, const std::string& lang, double size) {
  const std::string drawn = prepare(cr, text, lang, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, drawn.c_str(), &extents);
  return extents.width;
}

double Text::centredPath(cairo_t* cr, const std::string& text, const std::string& lang, double size, double cx,
                         double cy, double maxWidth) {
  double used = size;
  std::string drawn = prepare(cr, text, lang, used);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, drawn.c_str(), &extents);
  if (extents.width > maxWidth && extents.width > 0) {
    // Ink 400 wide at size 100 with a maxWidth of 300 gives size 75. The text is then measured
    // again, because the bearings change with the size.
    used = size * maxWidth / extents.width;
    drawn = prepare(cr, text, lang, used);
    cairo_text_extents(cr, drawn.c_str(), &extents);
  }
  // The bearings lead from the text origin to the corner of the ink box, so they are subtracted.
  // With cx 200, bearing 4 and width 100 the origin is 146 and the ink runs from 150 to 250.
  cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2, cy - extents.y_bearing - extents.height / 2);
  cairo_text_path(cr, drawn.c_str());
  return used;
}

}  // namespace art
