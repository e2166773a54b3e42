#pragma once
// One picture in memory (a cairo surface) and the two ways it leaves the generator: PNG, with
// an alpha channel only where the picture is not opaque, and baseline JPEG.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace art {

class Image {
 public:
  // Opaque pictures are drawn on RGB24 surfaces and written without an alpha channel.
  Image(int width, int height, bool opaque);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool opaque() const { return m_opaque; }
  cairo_surface_t* surface() const { return m_surface; }
  // A fresh context on the surface; the caller destroys it.
  cairo_t* context() const { return cairo_create(m_surface); }

  // Both return an error text, empty on success. The bytes depend only on the pixels.
  std::string writePng(const std::filesystem::path& file) const;
  std::string writeJpeg(const std::filesystem::path& file, int quality) const;

 private:
  int m_width;
  int m_height;
  bool m_opaque;
  cairo_surface_t* m_surface;
};

using ImagePtr = std::unique_ptr<Image>;

}  // namespace art
