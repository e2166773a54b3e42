#pragma once
// The worker-thread half of loading: reads a file (or takes fetched bytes) and decodes it
// into something the main thread only has to wrap: RGBA32 pixels, a parsed JSON value, a
// decoded sound. Touches no store and no renderer, so it runs on any thread.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/audio/Sound.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct DecodedAsset {
  SurfaceHandle surface;                   // a texture's pixels, or an atlas's page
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
                                 int soundRate);
  // Decodes bytes that came from elsewhere (a fetched URL). Atlases are not accepted.
  static DecodedAsset decodeBytes(AssetKind kind, const std::vector<std::uint8_t>& bytes, const std::string& name,
                                  int soundRate);
};

}  // namespace engine
