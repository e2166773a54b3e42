#pragma once
// A drawable picture: a region of a texture source, measured in units of pixels / scale.
// Textures are shared (std::shared_ptr): releasing an image never frees what a store or
// another image still holds.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/TextureSource.h"

namespace engine {

class Texture {
 public:
  // A whole source, or the region (in source pixels) of one.
  Texture(std::shared_ptr<TextureSource> source, float scale);
  Texture(std::shared_ptr<TextureSource> source, SDL_Rect region, float scale);

  // Decoding; a missing or corrupt file gives a traced error and an empty texture.
  static std::shared_ptr<Texture> fromFile(const std::string& path, float scale = 1);
  static std::shared_ptr<Texture> fromMemory(const void* bytes, std::size_t size, float scale = 1,
                                             const std::string& nameForTrace = "memory");
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, float scale = 1);  // takes the surface
  static std::shared_ptr<Texture> empty();
  // PNG bytes embedded in the program, decoded only when first drawn (they must live as
  // long as the program).
  static std::shared_ptr<Texture> fromStaticPng(std::span<const std::uint8_t> png, float scale,
                                                const std::string& nameForTrace);
  // A picture of one colour, for tests and placeholders.
  static std::shared_ptr<Texture> solid(int pixelWidth, int pixelHeight, std::uint32_t rgba, float scale = 1);

  // A region of this texture, in this texture's pixels.
  std::shared_ptr<Texture> subTexture(SDL_Rect region) const;

  float width() const { return static_cast<float>(m_region.w) / m_scale; }
  float height() const { return static_cast<float>(m_region.h) / m_scale; }
  float scale() const { return m_scale; }
  bool isEmpty() const { return m_region.w <= 0 || m_region.h <= 0; }
  const SDL_Rect& region() const { return m_region; }
  const std::shared_ptr<TextureSource>& source() const { return m_source; }

  // Texture coordinates (0..1) of the region's corners.
  float u0() const;
  float v0() const;
  float u1() const;
  float v1() const;

 private:
  std::shared_ptr<TextureSource> m_source;
  SDL_Rect m_region{0, 0, 0, 0};
  float m_scale = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
