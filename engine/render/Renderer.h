#pragma once
// Draws a display tree with SDL_Renderer: the tree becomes a DrawList (textured quads in
// stage coordinates), each batch one SDL_RenderGeometry call, so any affine transform
// draws. Two backends: a window's renderer (the GPU one on a real GPU, SDL's software
// renderer blitting into the window where OpenGL is itself a software rasterizer; see
// RendererChoice.h) and the software renderer into an offscreen surface for headless runs
// and screenshots.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/TextureSource.h"

namespace engine {

class DisplayObject;

class Renderer {
 public:
  // Chooses the window's renderer from the environment and the GL driver, and traces the
  // choice; nullptr (traced) when SDL cannot make one.
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
  // The given kind, or the other one (traced) when SDL cannot make it.
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, WindowRenderer kind);
  // releasePixels: drop the CPU copy of a texture once uploaded (it can then not be drawn
  // by another renderer); the runtime's own offscreen renderer does, tests mostly do not.
  static std::unique_ptr<Renderer> createOffscreen(int width, int height, bool releasePixels = false);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds the tree's draw list; when it differs from the picture shown (or a redraw is
  // due), clears to the colour, draws it and presents (window) or finishes the surface.
  // True when the picture changed.
  bool renderFrame(const DisplayObject& root, std::uint32_t clearRgb);
  // The same for a list built elsewhere (the runtime's black before the engine exists).
  bool renderList(const DrawList& list, std::uint32_t clearRgb);
  // The next frame is drawn and presented even if unchanged: the window lost its pixels
  // (exposed, resized, device reset).
  void requestRedraw() { m_redrawDue = true; }
  // Presents so far (submits included): a still picture adds none.
  std::uint64_t presentCount() const { return m_presentCount; }
  // Off: renderFrame builds the draw list but hands nothing to SDL (headless runs that read
  // no pixels). Back on, the next frame is drawn whatever it holds.
  void setRasterizes(bool rasterizes);
  // The two halves, for benchmarks: build the draw list, then hand it to SDL (always).
  void buildDrawList(const DisplayObject& root, DrawList& list) const;
  void submit(const DrawList& list, std::uint32_t clearRgb);

  // The current frame as pixels (RGBA32; caller frees), and written to a PNG file.
  SDL_Surface* readPixels() const;
  bool writePng(const std::string& path) const;

  int outputWidth() const;
  int outputHeight() const;
  // Whether "screen" is drawn as screen (custom blend) or falls back to additive.
  // Whether presents were asked to wait for the display's refresh (drivers may not honour it).
  bool presentsWithVsync() const;
  bool composesScreenBlend() const { return m_screenBlend != SDL_BLENDMODE_ADD; }
  SDL_Renderer* sdlRenderer() const { return m_renderer; }

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool releasePixels);
  void setBlend(SDL_Texture* texture, BlendMode mode) const;
  void tile(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const DrawList::Batch& batch);

  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_target = nullptr;  // offscreen only
  bool m_releasePixels = false;     // drop CPU copies of textures after upload (window)
  bool m_rasterizes = true;
  bool m_premultiplied = false;  // custom blend modes accepted: textures and vertices premultiplied
  SDL_BlendMode m_normalBlend = SDL_BLENDMODE_BLEND;
  SDL_BlendMode m_screenBlend = SDL_BLENDMODE_ADD;
  std::shared_ptr<RendererToken> m_token = std::make_shared<RendererToken>();
  mutable DrawList m_list;
  DrawList m_shown;  // the picture on the output, as its draw list
  std::uint32_t m_shownClear = 0;
  int m_shownWidth = -1, m_shownHeight = -1;
  bool m_redrawDue = true;  // nothing shown yet
  std::uint64_t m_presentCount = 0;
  std::vector<SDL_Vertex> m_premultipliedVertices;  // reused each frame
  bool m_tilesLargeQuads = false;                    // the software renderer
  std::vector<SDL_Vertex> m_tiledVertices;           // reused each frame
  std::vector<int> m_tiledIndices;
};

}  // namespace engine
