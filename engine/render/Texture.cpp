/*
 * Builds textures from files, memory, surfaces or one colour, and turns their regions into texture
 * coordinates. Each Texture is a light view made of a shared source, a rectangle in source pixels
 * and a scale, so cutting out a region copies no pixels. Failed loads end in empty(), which has no
 * source and a zero region, so callers receive a non-null pointer and can test isEmpty().
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/assets/ImageLimits.h"
#include "engine/core/Trace.h"

namespace engine {

// A scale that is zero, negative or NaN becomes 1, because width() and height() divide by it. A
// source 200 pixels wide at scale 2 measures 100 units.
Texture::Texture(std::shared_ptr<TextureSource> source, float scale)
    : m_source(std::move(source)), m_scale(scale > 0 ? scale : 1) {
  if (m_source) m_region = {0, 0, m_source->pixelWidth(), m_source->pixelHeight()};
}

// The region is stored as given, without clipping; subTexture clips before it calls this.
Texture::Texture(std::shared_ptr<TextureSource> source, SDL_Rect region, float scale)
    : m_source(std::move(source)), m_region(region), m_scale(scale > 0 ? scale : 1) {}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, float scale) {
  return std::make_shared<Texture>(std::make_shared<TextureSource>(surface), scale);
}

std::shared_ptr<Texture> Texture::fromStaticPng(std::span<const std::uint8_t> png, float scale,
                                                const std::string& nameForTrace) {
  return std::make_shared<Texture>(TextureSource::fromStaticPng(png, nameForTrace), scale);
}

std::shared_ptr<Texture> Texture::empty() { return std::make_shared<Texture>(nullptr, 1.0f); }

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, float scale) {
  // The asset store's picture limits hold here too: the declared size is checked before decoding.
  std::string error;
  if (!ImageLimits::fileFits(path, error)) {
    trace("[ Texture ] : cannot load \"" + path + "\": " + error);
    return empty();
  }
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    trace("[ Texture ] : cannot load \"" + path + "\": " + IMG_GetError());
    return empty();
  }
  if (!ImageLimits::surfaceFits(surface, error)) {
    // The surface still belongs to this function here, so it is freed before returning; on success
    // fromSurface takes it over.
    SDL_FreeSurface(surface);
    trace("[ Texture ] : cannot load \"" + path + "\": " + error);
    return empty();
  }
  return fromSurface(surface, scale);
}

std::shared_ptr<Texture> Texture::fromMemory(const void* bytes, std::size_t size, float scale,
                                             const std::string& nameForTrace) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  // The 1 makes SDL_image close the stream whether or not decoding works. A stream that could not
  // be opened joins the same error path.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    trace("[ Texture ] : cannot decode \"" + nameForTrace + "\": " + IMG_GetError());
    return empty();
  }
  return fromSurface(surface, scale);
}

std::shared_ptr<Texture> Texture::solid(int pixelWidth, int pixelHeight, std::uint32_t rgba, float scale) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return empty();
  // Red is the top byte and alpha the lowest: 0xFF8000FF is red 255, green 128, blue 0, alpha 255.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
  return fromSurface(surface, scale);
}

std::shared_ptr<Texture> Texture::subTexture(SDL_Rect region) const {
  // The request is relative to this texture and cut to its bounds. In a 64 by 64 region at (100,
  // 50), asking for {40, 0, 32, 32} gives {140, 50, 32, 32}, clipped to a width of 24.
  SDL_Rect absolute{m_region.x + region.x, m_region.y + region.y, region.w, region.h};
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&absolute, &m_region, &clipped)) clipped = {0, 0, 0, 0};
  return std::make_shared<Texture>(m_source, clipped, m_scale);
}

// The cast comes before the division, which would otherwise be done in integers: x 64 in a source
// 256 wide gives 0.25. No source or a zero size gives 0.
float Texture::u0() const { return m_source && m_source->pixelWidth() ? float(m_region.x) / m_source->pixelWidth() : 0; }
float Texture::v0() const { return m_source && m_source->pixelHeight() ? float(m_region.y) / m_source->pixelHeight() : 0; }
float Texture::u1() const {
  return m_source && m_source->pixelWidth() ? float(m_region.x + m_region.w) / m_source->pixelWidth() : 0;
}
float Texture::v1() const {
  return m_source && m_source->pixelHeight() ? float(m_region.y + m_region.h) / m_source->pixelHeight() : 0;
}

}  // namespace engine
