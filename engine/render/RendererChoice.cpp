/*
 * Picks the window's renderer from evidence that is tested in order and stops at the first that
 * settles it: a recognised override, forced software GL, a missing device node, then the GL
 * driver's name. Reading the process and the file system is kept in readRendererEnvironment;
 * chooseWindowRenderer works only from that struct and a callback, so it can be run with made-up
 * values.
 */
#include "engine/render/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which bytes above 127 become in a signed char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Mesa's reading of a boolean variable: anything else leaves it off.
bool isOn(const char* value) {
  if (!value) return false;
  const std::string v = lowered(value);
  return v == "1" || v == "true" || v == "yes" || v == "y";
}

// Hardware GL on desktop Linux needs a device node: Mesa's DRM drivers, the NVIDIA driver,
// WSL's GPU. Without one every GL is a software rasterizer, and loading it only to read its
// name would leave its libraries mapped for the whole run.
bool gpuDeviceNodePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With an error code, a path that does not exist gives false, and a /dev/dri that cannot be
  // opened gives an end iterator, instead of an exception.
  std::error_code error;
  for (const char* node : {"/dev/nvidiactl", "/dev/dxg"})
    if (std::filesystem::exists(node, error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 matches only a prefix: "card0" and "renderD128" count, "by-path" does
    // not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

RendererEnvironment readRendererEnvironment() {
  RendererEnvironment environment;
  // A variable set to nothing counts as unset, so it raises no warning later.
  if (const char* forced = std::getenv("PELLOWIN_RENDERER"); forced && *forced) environment.forced = forced;
  environment.glForcedSoftware = isOn(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
  environment.gpuDevicePresent = gpuDeviceNodePresent();
  return environment;
}

bool isSoftwareRasterizer(std::string_view glRenderer) {
  const std::string name = lowered(glRenderer);
  for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast"})
    if (name.find(rasterizer) != std::string::npos) return true;
  return false;
}

RendererChoice chooseWindowRenderer(const RendererEnvironment& environment, const GlRendererName& glRendererName) {
  RendererChoice choice;
  if (environment.forced) {
    const std::string forced = lowered(*environment.forced);
    if (forced == "software" || forced == "gpu") {
      choice.renderer = forced == "software" ? WindowRenderer::Software : WindowRenderer::Gpu;
      choice.reason = "PELLOWIN_RENDERER is " + forced;
      return choice;
    }
    choice.warning = "PELLOWIN_RENDERER \"" + *environment.forced + "\" is neither software nor gpu, ignored";
  }
  // The struct starts as Gpu, so the early returns below depend on this line; only a hardware GL
  // name switches it back.
  choice.renderer = WindowRenderer::Software;
  if (environment.glForcedSoftware) {
    choice.reason = "LIBGL_ALWAYS_SOFTWARE is set";
    return choice;
  }
  if (!environment.gpuDevicePresent) {
    choice.reason = "no GPU device, so OpenGL could only be a software rasterizer";
    return choice;
  }
  // An empty callback is treated as no OpenGL, since calling it would throw.
  const std::optional<std::string> glRenderer = glRendererName ? glRendererName() : std::nullopt;
  if (!glRenderer || glRenderer->empty()) {
    choice.reason = "no OpenGL";
    return choice;
  }
  choice.reason = "OpenGL is " + *glRenderer;
  if (!isSoftwareRasterizer(*glRenderer)) choice.renderer = WindowRenderer::Gpu;
  return choice;
}

}  // namespace engine
