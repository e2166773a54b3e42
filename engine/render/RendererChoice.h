#pragma once
// Which SDL renderer draws the window. A software OpenGL driver (Mesa's llvmpipe, softpipe,
// swrast) costs a great deal of memory and start-up time for nothing SDL's own software
// renderer cannot draw, so there the window gets the software renderer; a real GPU keeps
// the GPU renderer. The decision is a pure function of what the environment says and, only
// when that leaves it open, of the GL renderer's name; reading that name costs a GL context,
// so it is asked for lazily and at most once. Making the renderers is Renderer's job.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class WindowRenderer { Software, Gpu };

// What the process environment says before any GL library is loaded.
struct RendererEnvironment {
  std::optional<std::string> forced;  // PELLOWIN_RENDERER, as set ("software" or "gpu")
  bool glForcedSoftware = false;      // LIBGL_ALWAYS_SOFTWARE is on
  bool gpuDevicePresent = true;       // a GPU device node exists (always so off desktop Linux)
};

struct RendererChoice {
  WindowRenderer renderer = WindowRenderer::Gpu;
  std::string reason;   // for the trace: "OpenGL is llvmpipe (...)"
  std::string warning;  // an override that was not understood, else empty
};

// The GL renderer's name, or nullopt where no GL context can be made.
using GlRendererName = std::function<std::optional<std::string>()>;

RendererEnvironment readRendererEnvironment();
// Asks glRendererName only when the environment leaves the choice open.
RendererChoice chooseWindowRenderer(const RendererEnvironment& environment, const GlRendererName& glRendererName);
// Whether a GL renderer's name is one of Mesa's software rasterizers.
bool isSoftwareRasterizer(std::string_view glRenderer);

}  // namespace engine
