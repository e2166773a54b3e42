#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Trace.h"
#include "engine/display/DisplayObject.h"

namespace engine {
namespace {
// Renderers that take custom blend modes (the GPU ones) draw premultiplied pixels: textures
// are uploaded with their colours multiplied by alpha and vertex colours carry the alpha
// too. Only then can "screen" be exact: with straight colours the destination would be
// weighted by 1 - src instead of 1 - alpha * src, and a fading sparkle would darken what
// lies beneath.
SDL_BlendMode premultipliedNormal() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// 1 - (1 - src)(1 - dst) = src + dst (1 - src), src already weighted by its alpha.
SDL_BlendMode premultipliedScreen() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

bool acceptsCustomBlend(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const bool ok = probe && SDL_SetTextureBlendMode(probe, premultipliedScreen()) == 0 &&
                  SDL_SetTextureBlendMode(probe, premultipliedNormal()) == 0 &&
                  SDL_SetRenderDrawBlendMode(renderer, premultipliedScreen()) == 0 &&
                  SDL_SetRenderDrawBlendMode(renderer, premultipliedNormal()) == 0;
  if (probe) SDL_DestroyTexture(probe);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return ok;
}

int driverIndex(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

SDL_Renderer* createGpuRenderer(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}

// Without framebuffer acceleration SDL blits the software renderer's pixels straight into
// the window (X11 shared memory) instead of through a GL texture, so no GL is loaded at
// all. SDL reads the hint once, when the first window surface is made. No vsync asked: the
// software renderer would claim it and not wait.
SDL_Renderer* createSoftwareWindowRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int index = driverIndex("software");
  return index < 0 ? nullptr : SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
}

// The GL_RENDERER string of a GL renderer's context (current once SDL made it); a GPU
// renderer that is not GL answers with its own name.
std::optional<std::string> glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return std::nullopt;
  if (std::strncmp(info.name, "opengl", 6) != 0) return std::string(info.name) + " renderer";
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  if (!name) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(name));
}

std::uint8_t times(std::uint8_t channel, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}
}  // namespace

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
  // The probe's GL renderer is kept when it turns out to be a real GPU.
  SDL_Renderer* probed = nullptr;
  const RendererChoice choice = chooseWindowRenderer(readRendererEnvironment(), [&]() -> std::optional<std::string> {
    probed = createGpuRenderer(window);
    return probed ? glRendererName(probed) : std::nullopt;
  });
  if (!choice.warning.empty()) trace("[ Renderer ] : " + choice.warning);
  const bool software = choice.renderer == WindowRenderer::Software;
  trace(std::string("[ Renderer ] : ") + (software ? "software" : "gpu") + " renderer (" + choice.reason + ")");
  if (probed && !software) return std::unique_ptr<Renderer>(new Renderer(probed, nullptr, true));
  if (probed) SDL_DestroyRenderer(probed);
  return createForWindow(window, choice.renderer);
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, WindowRenderer kind) {
  SDL_Renderer* r = kind == WindowRenderer::Software ? createSoftwareWindowRenderer(window) : createGpuRenderer(window);
  if (!r) {
    const bool software = kind == WindowRenderer::Software;
    trace(std::string("[ Renderer ] : no ") + (software ? "software" : "gpu") + " renderer for the window (" +
          SDL_GetError() + "), trying the " + (software ? "gpu" : "software") + " one");
    r = software ? createGpuRenderer(window) : createSoftwareWindowRenderer(window);
  }
  if (!r) r = SDL_CreateRenderer(window, -1, 0);
  if (!r) {
    trace(std::string("[ Renderer ] : no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, nullptr, true));
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height, bool releasePixels) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!r) {
    trace(std::string("[ Renderer ] : no offscreen renderer: ") + SDL_GetError());
    if (target) SDL_FreeSurface(target);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(r, target, releasePixels));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, bool releasePixels)
    : m_renderer(renderer), m_target(target), m_releasePixels(releasePixels) {
  // The software renderer refuses custom modes; it blends straight colours and draws
  // "screen" additively.
  m_premultiplied = acceptsCustomBlend(m_renderer);
  SDL_RendererInfo info{};
  m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
  if (m_premultiplied) {
    m_normalBlend = premultipliedNormal();
    m_screenBlend = premultipliedScreen();
  }
  // Pictures decoded while this renderer lives come in its form.
  pixelForm::rendererMade(m_premultiplied ? PixelForm::Premultiplied : PixelForm::Straight);
}

namespace {
bool g_refuseRenderTargets = false;
}  // namespace

void Renderer::refuseRenderTargetsForTests(bool refuse) { g_refuseRenderTargets = refuse; }

bool Renderer::refusesRenderTargets() { return g_refuseRenderTargets; }

Renderer::~Renderer() {
  pixelForm::rendererGone(m_premultiplied ? PixelForm::Premultiplied : PixelForm::Straight);
  if (m_kept) SDL_DestroyTexture(m_kept);
  m_token.reset();  // textures uploaded here must not touch their SDL_Texture any more
  SDL_DestroyRenderer(m_renderer);
  if (m_target) SDL_FreeSurface(m_target);
}

int Renderer::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return w;
}

int Renderer::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return h;
}

void Renderer::buildDrawList(const DisplayObject& root, DrawList& list) const {
  list.clear();
  list.gatherDamage(nullptr);
  root.render(list, Matrix{}, 1.0f, BlendMode::Normal);
}

void Renderer::setBlend(SDL_Texture* texture, BlendMode mode) const {
  const SDL_BlendMode sdlMode = mode == BlendMode::Screen ? m_screenBlend : m_normalBlend;
  if (texture)
    SDL_SetTextureBlendMode(texture, sdlMode);
  else
    SDL_SetRenderDrawBlendMode(m_renderer, sdlMode);
}

void Renderer::submit(const DrawList& list, std::uint32_t clearRgb) {
  drawWhole(list, verticesToDraw(list), clearRgb);
  SDL_RenderPresent(m_renderer);
  ++m_presentCount;
}

const std::vector<SDL_Vertex>& Renderer::verticesToDraw(const DrawList& list) {
  if (!m_premultiplied) return list.vertices();
  m_premultipliedVertices.assign(list.vertices().begin(), list.vertices().end());
  for (SDL_Vertex& v : m_premultipliedVertices) {
    v.color.r = times(v.color.r, v.color.a);
    v.color.g = times(v.color.g, v.color.a);
    v.color.b = times(v.color.b, v.color.a);
  }
  return m_premultipliedVertices;
}

void Renderer::drawWhole(const DrawList& list, const std::vector<SDL_Vertex>& vertices, std::uint32_t clearRgb) {
  SDL_SetRenderDrawColor(m_renderer, (clearRgb >> 16) & 0xFF, (clearRgb >> 8) & 0xFF, clearRgb & 0xFF, 0xFF);
  SDL_RenderClear(m_renderer);
  drawQuads(list, vertices, nullptr);
}

void Renderer::drawWithin(const DrawList& list, const std::vector<SDL_Vertex>& vertices, std::uint32_t clearRgb,
                          const PixelRect& area) {
  const SDL_Rect rect{area.left, area.top, area.width(), area.height()};
  SDL_RenderSetClipRect(m_renderer, &rect);
  // SDL_RenderClear ignores the clip rectangle; an opaque fill is the same clear within it.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_renderer, (clearRgb >> 16) & 0xFF, (clearRgb >> 8) & 0xFF, clearRgb & 0xFF, 0xFF);
  SDL_RenderFillRect(m_renderer, &rect);
  drawQuads(list, vertices, &area);
  SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Renderer::drawQuads(const DrawList& list, const std::vector<SDL_Vertex>& vertices, const PixelRect* within) {
  const auto& indices = list.indices();
  for (const DrawList::Batch& batch : list.batches()) {
    const int* first = indices.data() + batch.firstIndex;
    int count = batch.indexCount;
    if (within) {
      // Only the quads that reach into the area; each has six indices, in the order added.
      m_selectedIndices.clear();
      for (int i = batch.firstIndex; i + 5 < batch.firstIndex + batch.indexCount; i += 6)
        if (list.quadPixels(static_cast<std::size_t>(i / 6)).intersects(*within))
          m_selectedIndices.insert(m_selectedIndices.end(), indices.begin() + i, indices.begin() + i + 6);
      if (m_selectedIndices.empty()) continue;
      first = m_selectedIndices.data();
      count = static_cast<int>(m_selectedIndices.size());
    }
    SDL_Texture* texture = nullptr;
    if (batch.source) {
      texture = batch.source->textureFor(m_renderer, m_token, m_releasePixels, m_premultiplied);
      if (!texture) continue;
    }
    setBlend(texture, batch.blend);
    if (m_software) {
      tile(vertices, first, count);
      SDL_RenderGeometry(m_renderer, texture, m_tiledVertices.data(), static_cast<int>(m_tiledVertices.size()),
                         m_tiledIndices.data(), static_cast<int>(m_tiledIndices.size()));
    } else {
      SDL_RenderGeometry(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), first, count);
    }
  }
}

// SDL's software triangle filler reads past its texture on large triangles, so there every
// quad is cut into pieces of at most TILE pixels a side. The quads are parallelograms, so
// interpolating corners, texture coordinates and colours linearly is exact.
void Renderer::tile(const std::vector<SDL_Vertex>& vertices, const int* indices, int count) {
  constexpr float TILE = 256;
  m_tiledVertices.clear();
  m_tiledIndices.clear();
  for (int i = 0; i + 5 < count; i += 6) {
    const SDL_Vertex* q = &vertices[static_cast<std::size_t>(indices[i])];
    // Corners: q[0] top left, q[1] top right, q[2] bottom left, q[3] bottom right.
    const float across = std::hypot(q[1].position.x - q[0].position.x, q[1].position.y - q[0].position.y);
    const float down = std::hypot(q[2].position.x - q[0].position.x, q[2].position.y - q[0].position.y);
    const int nx = std::max(1, static_cast<int>(std::ceil(across / TILE)));
    const int ny = std::max(1, static_cast<int>(std::ceil(down / TILE)));
    const int base = static_cast<int>(m_tiledVertices.size());
    for (int y = 0; y <= ny; ++y) {
      for (int x = 0; x <= nx; ++x) {
        const float u = static_cast<float>(x) / nx, v = static_cast<float>(y) / ny;
        SDL_Vertex out = q[0];
        out.position.x = q[0].position.x + (q[1].position.x - q[0].position.x) * u + (q[2].position.x - q[0].position.x) * v;
        out.position.y = q[0].position.y + (q[1].position.y - q[0].position.y) * u + (q[2].position.y - q[0].position.y) * v;
        out.tex_coord.x = q[0].tex_coord.x + (q[1].tex_coord.x - q[0].tex_coord.x) * u;
        out.tex_coord.y = q[0].tex_coord.y + (q[2].tex_coord.y - q[0].tex_coord.y) * v;
        m_tiledVertices.push_back(out);
      }
    }
    for (int y = 0; y < ny; ++y) {
      for (int x = 0; x < nx; ++x) {
        const int a = base + y * (nx + 1) + x, b = a + 1, c = a + nx + 1, d = c + 1;
        for (int k : {a, b, c, b, d, c}) m_tiledIndices.push_back(k);
      }
    }
  }
}

bool Renderer::renderFrame(const DisplayObject& root, std::uint32_t clearRgb) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(m_renderer, &width, &height);
  const bool still = !root.hasPendingChange() && clearRgb == m_shownClear && width == m_shownWidth &&
                     height == m_shownHeight && !(m_redrawDue && m_rasterizes);
  if (still) return false;  // nothing to build: the tree says nothing changed
  m_list.clear();
  m_damage.clear();
  m_list.gatherDamage(&m_damage);
  root.render(m_list, Matrix{}, 1.0f, BlendMode::Normal);
  m_list.gatherDamage(nullptr);
  const bool changed = show(m_list, clearRgb, &m_damage, width, height);
  // m_list now holds the picture before: kept only for its room.
  return changed;
}

bool Renderer::renderList(const DrawList& list, std::uint32_t clearRgb) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(m_renderer, &width, &height);
  return show(list, clearRgb, nullptr, width, height);
}

bool Renderer::show(const DrawList& list, std::uint32_t clearRgb, const DamageRegion* damage, int width, int height) {
  const bool sizeChanged = width != m_shownWidth || height != m_shownHeight;
  const bool changed = clearRgb != m_shownClear || !list.drawsSameAs(m_shown);
  // Unrasterized, only the list is followed; the redraw waits until rasterizing is back.
  const bool draws = m_rasterizes && (changed || sizeChanged || m_redrawDue);
  if (!changed && !sizeChanged && !draws) return false;
  if (draws) {
    const PixelRect screen{0, 0, width, height};
    // Only the damage of a list that changed, drawn over a picture of the same size and clear
    // colour; anything else (a first frame, a resize, a lost picture) is drawn whole.
    const bool partial = damage && changed && !sizeChanged && !m_redrawDue && clearRgb == m_shownClear;
    std::vector<PixelRect> areas = partial ? damage->join(screen) : std::vector<PixelRect>{};
    if (areas.empty()) areas = {screen};  // nothing known of a changed list: all of it
    present(list, clearRgb, areas, width, height);
    m_redrawDue = false;
  }
  m_shownWidth = width;
  m_shownHeight = height;
  if (changed) {
    if (&list == &m_list)
      std::swap(m_shown, m_list);
    else
      m_shown = list;
    m_shownClear = clearRgb;
  }
  return changed || sizeChanged;
}

void Renderer::present(const DrawList& list, std::uint32_t clearRgb, const std::vector<PixelRect>& areas, int width,
                       int height) {
  const bool whole = areas.size() == 1 && areas.front() == PixelRect{0, 0, width, height};
  if (!keepPicture(width, height)) {
    submit(list, clearRgb);
    m_lastRedrawn = {{0, 0, width, height}};
    return;
  }
  m_lastRedrawn = areas;
  SDL_SetRenderTarget(m_renderer, m_kept);
  const std::vector<SDL_Vertex>& vertices = verticesToDraw(list);
  if (whole)
    drawWhole(list, vertices, clearRgb);
  else
    for (const PixelRect& area : areas) drawWithin(list, vertices, clearRgb, area);
  SDL_SetRenderTarget(m_renderer, nullptr);
  if (!m_software) {
    // A GPU's back buffer holds nothing from the frame before: the whole picture goes up.
    SDL_RenderCopy(m_renderer, m_kept, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
  } else {
    // The software renderer's output keeps its pixels: only the damage is copied, and only
    // the damage goes to the window.
    std::vector<SDL_Rect>& rects = m_presentedRects;
    rects.clear();
    for (const PixelRect& area : areas) rects.push_back({area.left, area.top, area.width(), area.height()});
    for (const SDL_Rect& rect : rects) SDL_RenderCopy(m_renderer, m_kept, &rect, &rect);
    SDL_RenderFlush(m_renderer);
    SDL_Window* window = m_target ? nullptr : SDL_RenderGetWindow(m_renderer);
    if (window) SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
  }
  ++m_presentCount;
}

bool Renderer::keepPicture(int width, int height) {
  if (m_keptRefused) return false;
  if (m_kept && m_keptWidth == width && m_keptHeight == height) return true;
  if (m_kept) SDL_DestroyTexture(m_kept);
  m_kept = nullptr;
  const char* refusal = nullptr;
  if (refusesRenderTargets() || !SDL_RenderTargetSupported(m_renderer)) {
    refusal = "render targets are not supported";
  } else {
    m_kept = SDL_CreateTexture(m_renderer, keptFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_kept || SDL_SetRenderTarget(m_renderer, m_kept) != 0) refusal = SDL_GetError();
    SDL_SetRenderTarget(m_renderer, nullptr);
  }
  if (refusal) {
    trace(std::string("[ Renderer ] : no render target to keep the picture in (") + refusal +
          "); every frame is drawn whole");
    if (m_kept) SDL_DestroyTexture(m_kept);
    m_kept = nullptr;
    m_keptRefused = true;
    return false;
  }
  SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m_kept, SDL_ScaleModeNearest);
  m_keptWidth = width;
  m_keptHeight = height;
  return true;
}

// The software renderer blends in the kept picture exactly as it did in its output when
// both have the same form.
Uint32 Renderer::keptFormat() const {
  if (m_target) return m_target->format->format;
  if (m_software)
    if (SDL_Window* window = SDL_RenderGetWindow(m_renderer))
      if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
  return SDL_PIXELFORMAT_ARGB8888;
}

void Renderer::renderTargetsLost() {
  if (m_kept) SDL_DestroyTexture(m_kept);
  m_kept = nullptr;
  m_redrawDue = true;
}

SDL_Surface* Renderer::readWholeRedraw(const DisplayObject& root, std::uint32_t clearRgb) {
  DrawList list;
  buildDrawList(root, list);
  const int w = outputWidth(), h = outputHeight();
  SDL_Texture* scratch = SDL_CreateTexture(m_renderer, keptFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
  if (!scratch) return nullptr;
  SDL_SetRenderTarget(m_renderer, scratch);
  drawWhole(list, verticesToDraw(list), clearRgb);
  SDL_Surface* pixels = readCurrentTarget(w, h);
  SDL_SetRenderTarget(m_renderer, nullptr);
  SDL_DestroyTexture(scratch);
  return pixels;
}

bool Renderer::presentsWithVsync() const {
  SDL_RendererInfo info{};
  return m_target == nullptr && SDL_GetRendererInfo(m_renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Renderer::setRasterizes(bool rasterizes) {
  // What was built meanwhile never reached the surface.
  if (rasterizes && !m_rasterizes) m_redrawDue = true;
  m_rasterizes = rasterizes;
}

SDL_Surface* Renderer::readPixels() const {
  const int w = outputWidth(), h = outputHeight();
  // A window's buffer is not to be read back after a present; the kept picture is what it shows.
  const bool fromKept = !m_target && m_kept && m_keptWidth == w && m_keptHeight == h;
  if (fromKept) SDL_SetRenderTarget(m_renderer, m_kept);
  SDL_Surface* out = readCurrentTarget(w, h);
  if (fromKept) SDL_SetRenderTarget(m_renderer, nullptr);
  return out;
}

SDL_Surface* Renderer::readCurrentTarget(int w, int h) const {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    trace(std::string("[ Renderer ] : cannot read pixels: ") + SDL_GetError());
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool Renderer::writePng(const std::string& path) const {
  SDL_Surface* pixels = readPixels();
  if (!pixels) return false;
  const bool ok = IMG_SavePNG(pixels, path.c_str()) == 0;
  if (!ok) trace("[ Renderer ] : cannot write \"" + path + "\": " + IMG_GetError());
  SDL_FreeSurface(pixels);
  return ok;
}

}  // namespace engine
