#include "engine/render/TextureSource.h"

#include "engine/core/Trace.h"

namespace engine {

TextureSource::TextureSource(SDL_Surface* surface) {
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
                                       bool releasePixels) {
  if (m_uploaded && m_uploadedFor == renderer && !m_uploadedToken.expired()) return m_uploaded;
  destroyUploaded();
  if (!m_surface) {
    if (!isEmpty()) trace("[ Texture ] : pixels were released; cannot upload to another renderer");
    return nullptr;
  }
  m_uploaded = SDL_CreateTextureFromSurface(renderer, m_surface);
  if (!m_uploaded) {
    trace(std::string("[ Texture ] : upload failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(m_uploaded, SDL_ScaleModeLinear);
  m_uploadedFor = renderer;
  m_uploadedToken = token;
  if (releasePixels) {
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
  }
  return m_uploaded;
}

}  // namespace engine
