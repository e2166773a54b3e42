/*
 * Wraps a cairo image surface that is created with the object and destroyed with it, and encodes
 * its pixels to a file. Both writers flush the surface first, so that pending drawing reaches the
 * pixels. PNG encoding is left to cairo, while for JPEG the 32-bit words are repacked as RGB bytes
 * and handed to libjpeg row by row.
 */
#include "Image.h"

#include <jpeglib.h>

#include <cstdio>
#include <vector>

namespace art {

Image::Image(int width, int height, bool opaque)
    : m_width(width),
      m_height(height),
      m_opaque(opaque),
      m_surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)) {}

Image::~Image() { cairo_surface_destroy(m_surface); }

std::string Image::writePng(const std::filesystem::path& file) const {
  cairo_surface_flush(m_surface);
  const cairo_status_t status = cairo_surface_write_to_png(m_surface, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) return file.string() + ": " + cairo_status_to_string(status);
  return {};
}

std::string Image::writeJpeg(const std::filesystem::path& file, int quality) const {
  cairo_surface_flush(m_surface);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return file.string() + ": cannot open for writing";

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(m_width);
  info.image_height = static_cast<JDIMENSION>(m_height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; quality and optimized coding
  // then override them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);

  // cairo keeps pixels as native-endian 32-bit words 0xAARRGGBB.
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  // The stride counts bytes and may exceed m_width * 4, so rows are located by it.
  const int stride = cairo_image_surface_get_stride(m_surface);
  std::vector<unsigned char> row(static_cast<std::size_t>(m_width) * 3);
  while (info.next_scanline < info.image_height) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < m_width; ++x) {
      row[x * 3 + 0] = static_cast<unsigned char>((pixels[x] >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<unsigned char>((pixels[x] >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<unsigned char>(pixels[x] & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // fclose writes out what is still buffered, so a late failure such as a full disk shows up here.
  const bool closed = std::fclose(out) == 0;
  return closed ? std::string() : file.string() + ": write failed";
}

}  // namespace art
