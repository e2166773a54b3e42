#pragma once
// Draws a display tree with SDL_Renderer: the tree becomes a DrawList (textured quads in
// stage coordinates), each batch one SDL_RenderGeometry call, so any affine transform
// draws. Two backends: a window's renderer (the GPU one on a real GPU, SDL's software
// renderer blitting into the window where OpenGL is itself a software rasterizer; see
// RendererChoice.h) and the software renderer into an offscreen surface for headless runs
// and screenshots.
//
// The picture is kept from one frame to the next in a render target texture of the output's
// size. A frame redraws into it only the damage that the tree gathered while drawing (see
// DisplayObject), clipped, with every quad that reaches into it, in the same order; then the
// GPU renderer presents the whole kept picture and the software one copies and presents only
// the damaged rectangles. A first frame, a resize, a lost picture or target, or a change of the
// clear colour draws everything. Where the driver refuses render targets (traced once), every
// frame is drawn whole straight onto the output.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DamageRegion.h"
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

  // When the tree has a pending change (or a redraw is due), builds its draw list, gathering
  // damage; when the list differs from the picture shown, redraws the damage (or all of it)
  // and presents (window) or finishes the surface. True when the picture changed. This
  // renderer is then the one that keeps the tree's damage bookkeeping.
  bool renderFrame(const DisplayObject& root, std::uint32_t clearRgb);
  // The same for a list built elsewhere (the runtime's black before the engine exists),
  // drawn whole when it changed.
  bool renderList(const DrawList& list, std::uint32_t clearRgb);
  // The next frame is drawn whole and presented even if unchanged: the window lost its
  // pixels (exposed, resized).
  void requestRedraw() { m_redrawDue = true; }
  // The driver dropped its render targets or its device: the kept picture is made anew and
  // the next frame is drawn whole.
  void renderTargetsLost();
  // Whether frames redraw only their damage into a kept picture (false before the first
  // frame drawn, and where render targets were refused).
  bool keepsPicture() const { return m_kept != nullptr; }
  // What the last present redrew: the damaged rectangles, or the whole output alone.
  const std::vector<PixelRect>& lastRedrawn() const { return m_lastRedrawn; }
  // The tree drawn whole afresh into a scratch target, as pixels (RGBA32; caller frees); the
  // kept picture and the tree's bookkeeping stay as they are. Tests hold the kept picture
  // against it.
  SDL_Surface* readWholeRedraw(const DisplayObject& root, std::uint32_t clearRgb);
  // Test seam: from now on, new kept pictures are refused as a driver without render targets
  // refuses them.
  static void refuseRenderTargetsForTests(bool refuse);
  // Presents so far (submits included): a still picture adds none.
  std::uint64_t presentCount() const { return m_presentCount; }
  // Off: renderFrame builds the draw list but hands nothing to SDL (headless runs that read
  // no pixels). Back on, the next frame is drawn whatever it holds.
  void setRasterizes(bool rasterizes);
  // The two halves, for benchmarks: build the draw list (gathering no damage), then draw it
  // whole onto the output and present (always).
  void buildDrawList(const DisplayObject& root, DrawList& list) const;
  void submit(const DrawList& list, std::uint32_t clearRgb);

  // The picture shown as pixels (RGBA32; caller frees), and written to a PNG file: the
  // offscreen surface, or a window's kept picture.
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
  bool show(const DrawList& list, std::uint32_t clearRgb, const DamageRegion* damage, int width, int height);
  void present(const DrawList& list, std::uint32_t clearRgb, const std::vector<PixelRect>& areas, int width, int height);
  // The list's vertices as this renderer draws them (premultiplied where it blends so).
  const std::vector<SDL_Vertex>& verticesToDraw(const DrawList& list);
  // Into the current target: cleared and drawn whole, or only within an area.
  void drawWhole(const DrawList& list, const std::vector<SDL_Vertex>& vertices, std::uint32_t clearRgb);
  void drawWithin(const DrawList& list, const std::vector<SDL_Vertex>& vertices, std::uint32_t clearRgb,
                  const PixelRect& area);
  void drawQuads(const DrawList& list, const std::vector<SDL_Vertex>& vertices, const PixelRect* within);
  void tile(const std::vector<SDL_Vertex>& vertices, const int* indices, int count);
  // The kept picture at that size, made when missing; false where targets are refused.
  bool keepPicture(int width, int height);
  Uint32 keptFormat() const;
  SDL_Surface* readCurrentTarget(int w, int h) const;
  static bool refusesRenderTargets();

  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_target = nullptr;  // offscreen only
  bool m_releasePixels = false;     // drop CPU copies of textures after upload (window)
  bool m_rasterizes = true;
  bool m_premultiplied = false;  // custom blend modes accepted: textures and vertices premultiplied
  SDL_BlendMode m_normalBlend = SDL_BLENDMODE_BLEND;
  SDL_BlendMode m_screenBlend = SDL_BLENDMODE_ADD;
  std::shared_ptr<RendererToken> m_token = std::make_shared<RendererToken>();
  mutable DrawList m_list;
  DamageRegion m_damage;  // gathered by the tree into m_list
  DrawList m_shown;       // the picture on the output, as its draw list
  SDL_Texture* m_kept = nullptr;  // the picture, kept between frames
  int m_keptWidth = 0, m_keptHeight = 0;
  bool m_keptRefused = false;  // the driver refused a render target: frames are drawn whole
  std::uint32_t m_shownClear = 0;
  int m_shownWidth = -1, m_shownHeight = -1;
  bool m_redrawDue = true;  // nothing shown yet
  std::uint64_t m_presentCount = 0;
  std::vector<SDL_Vertex> m_premultipliedVertices;  // reused each frame
  // SDL's software renderer: large quads are tiled, and its output keeps its pixels.
  bool m_software = false;
  std::vector<SDL_Vertex> m_tiledVertices;  // reused each frame
  std::vector<int> m_tiledIndices;
  std::vector<int> m_selectedIndices;
  std::vector<SDL_Rect> m_presentedRects;
  std::vector<PixelRect> m_lastRedrawn;
};

}  // namespace engine
