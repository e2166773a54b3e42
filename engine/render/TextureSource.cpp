#include "engine/render/TextureSource.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/core/Trace.h"

namespace engine {
namespace {
// RGBA32 in place: each colour channel times alpha, rounded.
void premultiply(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x, p += 4)
      for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>((p[c] * p[3] + 127) / 255);
  }
}
std::uint64_t nextSourceId() {
  static std::atomic<std::uint64_t> next{1};  // sources are made on decoder threads too
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

TextureSource::TextureSource(SDL_Surface* surface) : m_id(nextSourceId()) {
  if (!surface) return;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) {
      trace(std::string("[ Texture ] : cannot convert pixels: ") + SDL_GetError());
      return;
    }
  }
  m_surface = surface;
  m_width = surface->w;
  m_height = surface->h;
}

std::shared_ptr<TextureSource> TextureSource::fromStaticPng(std::span<const std::uint8_t> png, std::string nameForTrace) {
  auto source = std::make_shared<TextureSource>(nullptr);
  static const std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto be32 = [&png](std::size_t at) {
    return static_cast<int>((std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
                            (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]));
  };
  if (png.size() < 24 || !std::equal(SIGNATURE, SIGNATURE + 8, png.begin()) || png[12] != 'I' || png[13] != 'H' ||
      png[14] != 'D' || png[15] != 'R' || be32(16) <= 0 || be32(20) <= 0) {
    trace("[ Texture ] : \"" + nameForTrace + "\" is not a PNG");
    return source;
  }
  source->m_pendingPng = png;
  source->m_name = std::move(nameForTrace);
  source->m_width = be32(16);
  source->m_height = be32(20);
  return source;
}

bool TextureSource::decodePending() {
  SDL_RWops* rw = SDL_RWFromConstMem(m_pendingPng.data(), static_cast<int>(m_pendingPng.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  m_pendingPng = {};
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    decoded = converted;
  }
  if (!decoded || decoded->w != m_width || decoded->h != m_height) {
    trace("[ Texture ] : cannot decode \"" + m_name + "\"");
    if (decoded) SDL_FreeSurface(decoded);
    m_width = m_height = 0;
    return false;
  }
  m_surface = decoded;
  return true;
}

TextureSource::~TextureSource() {
  destroyUploaded();
  if (m_surface) SDL_FreeSurface(m_surface);
}

void TextureSource::destroyUploaded() {
  if (m_uploaded && !m_uploadedToken.expired()) SDL_DestroyTexture(m_uploaded);
  m_uploaded = nullptr;
  m_uploadedFor = nullptr;
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer, const std::shared_ptr<RendererToken>& token,
                                       bool releasePixels, bool premultiplied) {
  if (m_uploaded && m_uploadedFor == renderer && m_uploadedPremultiplied == premultiplied &&
      !m_uploadedToken.expired())
    return m_uploaded;
  destroyUploaded();
  if (!m_surface && !m_pendingPng.empty() && !decodePending()) return nullptr;
  if (!m_surface) {
    if (!isEmpty() && !m_tracedReleased)  // once, not every frame
      trace("[ Texture ] : pixels were released; cannot upload to another renderer");
    m_tracedReleased = true;
    return nullptr;
  }
  // The CPU copy stays straight (unpremultiplied): another renderer may want it so.
  SDL_Surface* pixels = m_surface;
  if (premultiplied) {
    pixels = SDL_DuplicateSurface(m_surface);
    if (pixels) premultiply(pixels);
  }
  m_uploaded = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
  if (pixels && pixels != m_surface) SDL_FreeSurface(pixels);
  if (!m_uploaded) {
    trace(std::string("[ Texture ] : upload failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(m_uploaded, SDL_ScaleModeLinear);
  m_uploadedFor = renderer;
  m_uploadedPremultiplied = premultiplied;
  m_uploadedToken = token;
  if (releasePixels) {
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
  }
  return m_uploaded;
}

}  // namespace engine
