#pragma once
// How a queued item is understood: what kind of asset a file name stands for, the name it
// is looked up by, whether it is a remote address, and where a path really leads. Every
// local path stays inside the root directory it is resolved against, so that no queued
// text (a data file, a downloaded name) can make a store read elsewhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind { None, Texture, Atlas, Object, Sound };

class AssetPath {
 public:
  // By extension: .png/.jpg/.jpeg, "<name>.atlas.json", .json, .wav/.ogg/.flac/.mp3.
  static AssetKind kindOf(std::string_view fileName);
  // The base name without folder and extension: "assets/data/localization/en.json" -> "en",
  // "ui.atlas.json" -> "ui", "http://host/plw/versions.json?x=1" -> "versions".
  static std::string nameOf(std::string_view pathOrUrl);
  static bool isRemote(std::string_view item);  // http:// or https://

  // The canonical form of root / path (or of an absolute path), with symlinks followed and
  // repeated slashes read as one. Empty, with `error` set, when the root does not exist or
  // the result lies outside the root. The target itself need not exist. Thread-safe.
  static std::filesystem::path resolve(const std::filesystem::path& root, std::string_view path, std::string& error);
  // Whether a canonical path lies inside (or is) a canonical root.
  static bool isInside(const std::filesystem::path& canonicalRoot, const std::filesystem::path& canonicalPath);
};

}  // namespace engine
