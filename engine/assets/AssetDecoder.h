#pragma once
// The worker-thread half of loading: reads a file (or takes fetched bytes) and decodes it
// into something the main thread only has to wrap: RGBA32 pixels (shrunk to the size they
// are drawn at and in the renderer's pixel form), a parsed JSON value, a decoded sound. Touches no store and no renderer, so it runs on any thread.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/audio/Sound.h"
#include "engine/render/PixelForm.h"
#include "engine/render/Texture.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// How a store wants its items decoded.
struct DecodeSettings {
  int soundRate = Sound::DEFAULT_RATE;
  bool soundSamples = true;  // false: sounds keep only their length (Sound::measure)
  float imageScale = 1;      // pictures are shrunk to the pixels they are drawn at (ImageScaler)
  PixelForm pixelForm = PixelForm::Straight;
};

struct DecodedAsset {
  SurfaceHandle surface;                   // a texture's pixels, or an atlas's page (maybe shrunk)
  PixelForm form = PixelForm::Straight;    // of the surface's pixels
  SDL_Point imageSize{0, 0};               // the picture's own size, which the surface may hold shrunk
  std::shared_ptr<nlohmann::json> object;  // a data file
  SoundPtr sound;
  std::string atlasJson;                   // an atlas's description, cut against the page on the main thread
  std::size_t atlasRegionCount = 0;        // regions the description declares
  std::filesystem::path atlasPage;         // canonical path of the page
  std::string error;                       // empty on success
};

class AssetDecoder {
 public:
  // Reads and decodes one local file of the given kind. An atlas's page is resolved
  // against `root` like any queued path.
  static DecodedAsset decodeFile(AssetKind kind, const std::filesystem::path& file, const std::filesystem::path& root,
                                 const DecodeSettings& settings);
  // Decodes bytes that came from elsewhere (a fetched URL). Atlases are not accepted.
  static DecodedAsset decodeBytes(AssetKind kind, const std::vector<std::uint8_t>& bytes, const std::string& name,
                                  const DecodeSettings& settings);
  // On the main thread: the texture of decoded pixels (taken from `decoded`), which may be
  // shrunk, measured as the picture they came from, in screen units at `scale`.
  static TexturePtr textureOf(DecodedAsset& decoded, float scale);
};

}  // namespace engine
