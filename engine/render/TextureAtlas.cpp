/*
 * Turns a JSON list of regions and one page picture into named textures that share the page's
 * source. fromFile reads the JSON, finds the page's file name in it, loads that picture and passes
 * both to fromJson, which checks regions one by one. Bad entries are traced and skipped, and an
 * unusable description still yields a non-null atlas with no regions, so lookups by name must
 * expect misses.
 */
#include "engine/render/TextureAtlas.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/assets/DataFile.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

// A JSON whole number as 64 bits; -1 for anything else (absent, fractional, beyond 64 bits), which
// every check below refuses. Converting 1e10 straight to int would be undefined.
std::int64_t wholeNumber(const nlohmann::json& region, const char* key) {
  const auto it = region.find(key);
  if (it == region.end()) return -1;
  // This test comes first because is_number_integer is also true for unsigned values, and those
  // above INT64_MAX would not survive the signed conversion.
  if (it->is_number_unsigned()) {
    const auto n = it->get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(INT64_MAX) ? -1 : static_cast<std::int64_t>(n);
  }
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number_float()) {
    const double n = it->get<double>();
    // 64.0 is accepted as 64, while 64.5 is refused. Below 1e15 a double holds whole numbers
    // exactly and the cast stays in range.
    return std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15 ? static_cast<std::int64_t>(n) : -1;
  }
  return -1;
}

}  // namespace

std::string TextureAtlas::pageFileOf(std::string_view json) {
  // The false turns off exceptions: malformed text gives a discarded value, which fails
  // is_object().
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string()) return "";
  return doc["image"].get<std::string>();
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromJson(std::string_view json, TexturePtr page,
                                                     const std::string& nameForTrace) {
  auto atlas = std::make_shared<TextureAtlas>();
  // With an empty page in place of null, the page size is zero and the bounds check below refuses
  // all regions, so no null test is needed.
  atlas->m_page = page ? std::move(page) : Texture::empty();
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("regions") || !doc["regions"].is_array()) {
    trace("[ TextureAtlas ] : \"" + nameForTrace + "\" is not an atlas description");
    return atlas;
  }
  // Only the width and height are compared, since JSON coordinates count from the page's own
  // corner; subTexture adds the page's offset.
  const SDL_Rect pageRect = atlas->m_page->region();
  for (const auto& r : doc["regions"]) {
    if (!r.is_object() || !r.contains("name") || !r["name"].is_string()) {
      trace("[ TextureAtlas ] : \"" + nameForTrace + "\": a region without a name");
      continue;
    }
    const std::string name = r["name"].get<std::string>();
    // In 64 bits, so that no sum overflows; inside the page, every value fits an int.
    const std::int64_t x = wholeNumber(r, "x"), y = wholeNumber(r, "y");
    const std::int64_t w = wholeNumber(r, "width"), h = wholeNumber(r, "height");
    // Touching the far edge is allowed: on a page 256 wide, x 192 with width 64 passes and width
    // 65 does not.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > pageRect.w || y + h > pageRect.h) {
      trace("[ TextureAtlas ] : \"" + nameForTrace + "\": region \"" + name + "\" lies outside the page");
      continue;
    }
    const SDL_Rect rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    // When a name occurs twice, the later valid region replaces the earlier one.
    atlas->m_regions[name] = atlas->m_page->subTexture(rect);
  }
  return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFile(const std::string& jsonPath, float scale) {
  std::string json, error;
  if (!DataFile::read(jsonPath, json, error)) {
    trace("[ TextureAtlas ] : cannot read \"" + jsonPath + "\": " + error);
    return fromJson("", nullptr, jsonPath);
  }
  const std::string image = pageFileOf(json);
  const auto slash = jsonPath.find_last_of('/');
  // The slash is kept, so "ui/icons.json" gives "ui/"; a path without one leaves the picture's
  // name as written.
  const std::string folder = slash == std::string::npos ? "" : jsonPath.substr(0, slash + 1);
  TexturePtr page = image.empty() ? Texture::empty() : Texture::fromFile(folder + image, scale);
  return fromJson(json, std::move(page), jsonPath);
}

// An unknown name gives nullptr, not an empty texture, so callers must check before use.
TexturePtr TextureAtlas::texture(const std::string& name) const {
  auto it = m_regions.find(name);
  return it == m_regions.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
  std::vector<TexturePtr> result;
  // Names sharing a prefix lie together in the ordered map, so the walk starts at the first and
  // stops at the first mismatch. The order is textual: "walk10" comes before "walk2", so animation
  // frames need zero-padded numbers.
  for (auto it = m_regions.lower_bound(prefix); it != m_regions.end() && it->first.starts_with(prefix); ++it)
    result.push_back(it->second);
  return result;
}

std::vector<std::string> TextureAtlas::names() const {
  std::vector<std::string> result;
  for (const auto& [name, texture] : m_regions) result.push_back(name);
  return result;
}

}  // namespace engine
