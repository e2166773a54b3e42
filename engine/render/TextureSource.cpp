/*
 * Keeps a picture's pixels on the CPU as RGBA32 and turns them into an SDL texture when a renderer
 * first asks. The pixels come either from a surface or from PNG bytes, of which just the header is
 * read until textureFor() needs the rest. The uploaded texture is cached together with its
 * renderer, pixel form and token; a request that differs in one of them destroys it and uploads
 * again, which needs the CPU copy to be still there.
 */
#include "engine/render/TextureSource.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/core/Trace.h"

namespace engine {
namespace {
std::uint64_t nextSourceId() {
  static std::atomic<std::uint64_t> next{1};  // sources are made on decoder threads too
  // Relaxed order is enough, as the counter only has to hand out distinct numbers and publishes no
  // other data.
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

TextureSource::TextureSource(SDL_Surface* surface, PixelForm form, SDL_Point imageSize)
    : m_id(nextSourceId()), m_form(form) {
  if (!surface) return;
  // The surface is owned here, so it is freed even when the conversion fails; the size then stays
  // 0 x 0 and the source counts as empty.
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
  const bool shrunk = imageSize.x > 0 && imageSize.y > 0;
  m_width = shrunk ? imageSize.x : surface->w;
  m_height = shrunk ? imageSize.y : surface->h;
}

std::shared_ptr<TextureSource> TextureSource::fromStaticPng(std::span<const std::uint8_t> png, std::string nameForTrace) {
  auto source = std::make_shared<TextureSource>(nullptr);
  static const std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto be32 = [&png](std::size_t at) {
    return static_cast<int>((std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) |
                            (std::uint32_t(png[at + 2]) << 8) | std::uint32_t(png[at + 3]));
  };
  // The length test comes first because the later ones read up to byte 23. Width and height are
  // big-endian at 16 and 20: 00 00 01 00 gives 256, and a value with its top bit set turns
  // negative and is refused.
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
  // Dropped before the result is known, so a failed decode is not tried again on each frame.
  m_pendingPng = {};
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    decoded = converted;
  }
  // The header's size has already been reported to callers, so a decoded picture of any other size
  // is treated as a failure.
  if (!decoded || decoded->w != m_width || decoded->h != m_height) {
    trace("[ Texture ] : cannot decode \"" + m_name + "\"");
    if (decoded) SDL_FreeSurface(decoded);
    m_width = m_height = 0;
    return false;
  }
  m_surface = decoded;
  m_form = PixelForm::Straight;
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
  // The token is checked as well as the pointer, because a new renderer may be allocated at the
  // address of a destroyed one.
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
  // Converted in place: decoding usually prepared the form already, and a second renderer
  // that wants the other form converts back (a round trip loses only low-alpha precision).
  const PixelForm wanted = premultiplied ? PixelForm::Premultiplied : PixelForm::Straight;
  pixelForm::convert(m_surface, m_form, wanted);
  m_form = wanted;
  m_uploaded = SDL_CreateTextureFromSurface(renderer, m_surface);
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
