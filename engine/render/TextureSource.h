#pragma once
// The pixels behind one or more textures: a decoded image kept on the CPU until a renderer
// uploads it. Shared by every texture cut from it (atlas regions), so whatever still shows
// a texture keeps its pixels alive.
//
// Its size is the picture's own (pixelWidth/Height), in which regions and glyphs are cut;
// the pixels it holds may be fewer (the picture shrunk to what is drawn), which only the
// texture coordinates see. It knows their form (straight or premultiplied): an upload to a
// renderer that draws the other form converts the CPU copy in place, never copies it.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/PixelForm.h"

namespace engine {

class RendererToken;

class TextureSource {
 public:
  // Takes ownership of the surface (converted to RGBA32), whose pixels are in `form`.
  // imageSize: the picture's own size when the surface holds it shrunk (0 x 0: the
  // surface's). A null surface gives an empty source.
  explicit TextureSource(SDL_Surface* surface, PixelForm form = PixelForm::Straight, SDL_Point imageSize = {0, 0});
  // PNG bytes that live as long as the program (embedded in it), decoded only when first
  // drawn; the size comes from the PNG header. Bytes that are no PNG give an empty source.
  static std::shared_ptr<TextureSource> fromStaticPng(std::span<const std::uint8_t> png, std::string nameForTrace);
  ~TextureSource();
  TextureSource(const TextureSource&) = delete;
  TextureSource& operator=(const TextureSource&) = delete;

  int pixelWidth() const { return m_width; }
  int pixelHeight() const { return m_height; }
  bool isEmpty() const { return m_width == 0 || m_height == 0; }
  // Unique in the process, never reused: a draw list tells pictures apart by it, also when a
  // new source takes the memory of a freed one.
  std::uint64_t id() const { return m_id; }
  // The CPU copy, or nullptr once it has been released after an upload.
  SDL_Surface* surface() const { return m_surface; }
  // The form of the CPU copy's pixels.
  PixelForm form() const { return m_form; }

  // The renderer's texture for these pixels, created on first use (main thread only).
  // When releasePixels is set the CPU copy is dropped after the upload. premultiplied uploads
  // the colours multiplied by their alpha, for renderers that blend premultiplied pixels
  // (converting the CPU copy first if it is straight).
  SDL_Texture* textureFor(SDL_Renderer* renderer, const std::shared_ptr<RendererToken>& token, bool releasePixels,
                          bool premultiplied = false);

 private:
  void destroyUploaded();

  bool decodePending();

  const std::uint64_t m_id;
  SDL_Surface* m_surface = nullptr;
  PixelForm m_form = PixelForm::Straight;
  std::span<const std::uint8_t> m_pendingPng;  // decoded at the first upload
  std::string m_name;
  int m_width = 0;
  int m_height = 0;
  SDL_Texture* m_uploaded = nullptr;
  SDL_Renderer* m_uploadedFor = nullptr;
  bool m_uploadedPremultiplied = false;
  bool m_tracedReleased = false;
  std::weak_ptr<RendererToken> m_uploadedToken;  // expires when that renderer is destroyed
};

// Lives as long as its renderer; textures uploaded to it check it before they touch their
// SDL_Texture, which SDL frees together with the renderer.
class RendererToken {};

}  // namespace engine
