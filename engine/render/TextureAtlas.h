#pragma once
// Regions of one page texture, by name (the format is in docs/atlas-format.md).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureAtlas {
 public:
  // Parses the description against an already loaded page. Bad regions are traced and skipped.
  static std::shared_ptr<TextureAtlas> fromJson(std::string_view json, TexturePtr page,
                                                const std::string& nameForTrace);
  // Reads "<dir>/<name>.atlas.json" and the page it names.
  static std::shared_ptr<TextureAtlas> fromFile(const std::string& jsonPath, float scale);
  // The page file a description names, relative to its folder ("" when it names none).
  static std::string pageFileOf(std::string_view json);

  TexturePtr texture(const std::string& name) const;  // nullptr when absent
  // The regions whose names begin with prefix, sorted by name.
  std::vector<TexturePtr> textures(std::string_view prefix) const;
  std::vector<std::string> names() const;
  const TexturePtr& page() const { return m_page; }

 private:
  TexturePtr m_page;
  std::map<std::string, TexturePtr, std::less<>> m_regions;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace engine
