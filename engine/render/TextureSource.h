#pragma once
// The pixels behind one or more textures: a decoded image kept on the CPU until a renderer
// uploads it. Shared by every texture cut from it (atlas regions), so whatever still shows
// a texture keeps its pixels alive.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class RendererToken;

class TextureSource {
 public:
  // Takes ownership of the surface (converted to RGBA32). A null surface gives an empty source.
  explicit TextureSource(SDL_Surface* surface);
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

  // The renderer's texture for these pixels, created on first use (main thread only).
  // When releasePixels is set the CPU copy is dropped after the upload. premultiplied uploads
  // the colours multiplied by their alpha, for renderers that blend premultiplied pixels.
  SDL_Texture* textureFor(SDL_Renderer* renderer, const std::shared_ptr<RendererToken>& token, bool releasePixels,
                          bool premultiplied = false);

 private:
  void destroyUploaded();

  bool decodePending();

  const std::uint64_t m_id;
  SDL_Surface* m_surface = nullptr;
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
