#include "engine/render/TextureAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Trace.h"

namespace engine {

std::string TextureAtlas::pageFileOf(std::string_view json) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string()) return "";
  return doc["image"].get<std::string>();
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromJson(std::string_view json, TexturePtr page,
                                                     const std::string& nameForTrace) {
  auto atlas = std::make_shared<TextureAtlas>();
  atlas->m_page = page ? std::move(page) : Texture::empty();
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("regions") || !doc["regions"].is_array()) {
    trace("[ TextureAtlas ] : \"" + nameForTrace + "\" is not an atlas description");
    return atlas;
  }
  const SDL_Rect pageRect = atlas->m_page->region();
  for (const auto& r : doc["regions"]) {
    if (!r.is_object() || !r.contains("name") || !r["name"].is_string()) {
      trace("[ TextureAtlas ] : \"" + nameForTrace + "\": a region without a name");
      continue;
    }
    const std::string name = r["name"].get<std::string>();
    auto number = [&r](const char* key) { return r.contains(key) && r[key].is_number() ? r[key].get<int>() : -1; };
    const SDL_Rect rect{number("x"), number("y"), number("width"), number("height")};
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > pageRect.w ||
        rect.y + rect.h > pageRect.h) {
      trace("[ TextureAtlas ] : \"" + nameForTrace + "\": region \"" + name + "\" lies outside the page");
      continue;
    }
    atlas->m_regions[name] = atlas->m_page->subTexture(rect);
  }
  return atlas;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFile(const std::string& jsonPath, float scale) {
  std::ifstream in(jsonPath, std::ios::binary);
  if (!in) {
    trace("[ TextureAtlas ] : cannot read \"" + jsonPath + "\"");
    return fromJson("", nullptr, jsonPath);
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  const std::string image = pageFileOf(json);
  const auto slash = jsonPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : jsonPath.substr(0, slash + 1);
  TexturePtr page = image.empty() ? Texture::empty() : Texture::fromFile(folder + image, scale);
  return fromJson(json, std::move(page), jsonPath);
}

TexturePtr TextureAtlas::texture(const std::string& name) const {
  auto it = m_regions.find(name);
  return it == m_regions.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
  std::vector<TexturePtr> result;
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
