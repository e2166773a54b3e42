#include "engine/assets/AssetDecoder.h"

#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/assets/DataFile.h"
#include "engine/assets/ImageLimits.h"
#include "engine/assets/ImageScaler.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// JSON data files and atlas descriptions are small: they are held to the data file limit.
bool isDataFile(AssetKind kind) { return kind == AssetKind::Object || kind == AssetKind::Atlas; }

// Only regular files are read: a folder or a device in an asset's place is refused here.
bool readFile(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error, bool dataFile = false) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "\"" + file.string() + "\" is not a regular file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    error = "cannot read \"" + file.string() + "\": " + ec.message();
    return false;
  }
  if (dataFile && !DataFile::fits(size, error)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read \"" + file.string() + "\"";
    return false;
  }
  // In one read of the size found: byte by byte, reading cost more than decoding. A file that
  // grew since is read up to that size, so the limit holds.
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = "cannot read \"" + file.string() + "\"";
    return false;
  }
  return true;
}

// Decoded and converted here, so that the main thread only wraps the pixels. Only PNG and
// JPEG: the image library would also try its other decoders (SVG, TGA, XPM ...) on any bytes.
// `opaque`: the file has no alpha channel and no transparent colour, so every pixel is the
// same premultiplied or not.
SurfaceHandle decodeImage(const std::vector<std::uint8_t>& bytes, std::string& error, bool& opaque) {
  opaque = false;
  if (!ImageLimits::bytesFit(bytes.data(), bytes.size(), error)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw && !IMG_isPNG(rw) && !IMG_isJPG(rw)) {
    SDL_RWclose(rw);
    error = "cannot decode image: neither PNG nor JPEG";
    return nullptr;
  }
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    error = std::string("cannot decode image: ") + IMG_GetError();
    return nullptr;
  }
  if (!ImageLimits::surfaceFits(surface, error)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  opaque = surface->format->Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
           !SDL_HasColorKey(surface);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) {
      error = std::string("cannot convert pixels: ") + SDL_GetError();
      return nullptr;
    }
  }
  return SurfaceHandle(surface);
}

// Shrinks the decoded picture to the pixels it is drawn at and leaves it in the wanted form:
// each pixel is converted once, here on the worker, never again at upload. A picture that
// cannot be shrunk keeps its full size.
// An opaque picture is in either form already, so its pixels are never converted.
void prepareImage(DecodedAsset& out, const DecodeSettings& settings, bool opaque) {
  SDL_Surface* image = out.surface.get();
  if (!image) return;
  out.imageSize = {image->w, image->h};
  const SDL_Point size = ImageScaler::storedSize(image->w, image->h, settings.imageScale);
  out.form = opaque ? settings.pixelForm : PixelForm::Straight;
  if (size.x != image->w || size.y != image->h) {
    if (!opaque) {
      pixelForm::premultiply(image);  // the filter averages premultiplied colours
      out.form = PixelForm::Premultiplied;
    }
    if (SurfaceHandle shrunk = ImageScaler::shrink(image, size.x, size.y)) out.surface = std::move(shrunk);
  }
  pixelForm::convert(out.surface.get(), out.form, settings.pixelForm);
  out.form = settings.pixelForm;
}

// A picture's bytes, decoded and prepared for the renderers, into `out` (or its error).
void decodePicture(const std::vector<std::uint8_t>& bytes, const DecodeSettings& settings, DecodedAsset& out) {
  bool opaque = false;
  out.surface = decodeImage(bytes, out.error, opaque);
  prepareImage(out, settings, opaque);
}

void decodeAtlas(const fs::path& file, const fs::path& root, const std::vector<std::uint8_t>& bytes,
                 const DecodeSettings& settings, DecodedAsset& out) {
  out.atlasJson.assign(bytes.begin(), bytes.end());
  const auto doc = nlohmann::json::parse(out.atlasJson, nullptr, false);
  if (!doc.is_object()) {
    out.error = "not a valid atlas description";
    return;
  }
  if (!doc.contains("image") || !doc["image"].is_string()) {
    out.error = "the atlas names no page image";
    return;
  }
  if (doc.contains("regions") && doc["regions"].is_array()) out.atlasRegionCount = doc["regions"].size();
  const fs::path page = AssetPath::resolve(root, (file.parent_path() / doc["image"].get<std::string>()).string(), out.error);
  if (page.empty()) return;
  std::vector<std::uint8_t> pageBytes;
  if (!readFile(page, pageBytes, out.error)) return;
  decodePicture(pageBytes, settings, out);
  if (out.surface) out.atlasPage = page;
  else out.error = "page \"" + page.filename().string() + "\": " + out.error;
}

}  // namespace

DecodedAsset AssetDecoder::decodeBytes(AssetKind kind, const std::vector<std::uint8_t>& bytes, const std::string& name,
                                       const DecodeSettings& settings) {
  DecodedAsset out;
  switch (kind) {
    case AssetKind::Texture:
      decodePicture(bytes, settings, out);
      break;
    case AssetKind::Object: {
      if (!DataFile::fits(bytes.size(), out.error)) break;
      auto value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (value.is_discarded()) out.error = "not valid JSON";
      else out.object = std::make_shared<nlohmann::json>(std::move(value));
      break;
    }
    case AssetKind::Sound:
      out.sound = settings.soundSamples ? Sound::decode(bytes, settings.soundRate, name)
                                        : Sound::measure(bytes, settings.soundRate, name);
      if (!out.sound) out.error = "cannot decode sound";
      break;
    case AssetKind::Atlas:
    case AssetKind::None:
      out.error = "unsupported asset type";
      break;
  }
  return out;
}

DecodedAsset AssetDecoder::decodeFile(AssetKind kind, const fs::path& file, const fs::path& root,
                                      const DecodeSettings& settings) {
  DecodedAsset out;
  std::vector<std::uint8_t> bytes;
  if (!readFile(file, bytes, out.error, isDataFile(kind))) return out;
  if (kind == AssetKind::Atlas) {
    decodeAtlas(file, root, bytes, settings, out);
    return out;
  }
  return decodeBytes(kind, bytes, file.filename().string(), settings);
}

TexturePtr AssetDecoder::textureOf(DecodedAsset& decoded, float scale) {
  auto source = std::make_shared<TextureSource>(decoded.surface.release(), decoded.form, decoded.imageSize);
  return std::make_shared<Texture>(std::move(source), scale);
}

}  // namespace engine
