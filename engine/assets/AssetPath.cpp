/*
 * Sorts asset names by extension, cuts lookup names out of paths and URLs, and turns a queued path
 * into a canonical one that must lie inside its root. The name functions work on the text alone
 * and ignore case when they compare; only resolve() asks the file system. It hands its result to
 * isInside(), so the check sees the path after links and ".." are gone.
 */
#include "engine/assets/AssetPath.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string lower(std::string_view text) {
  std::string result(text);
  // The unsigned char keeps bytes above 127 from reaching tolower as negative values, which it
  // does not accept.
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

constexpr std::string_view ATLAS_SUFFIX = ".atlas.json";

// The last segment of a path or of a URL's path (query and fragment cut off).
std::string_view fileNameOf(std::string_view pathOrUrl) {
  if (AssetPath::isRemote(pathOrUrl)) pathOrUrl = pathOrUrl.substr(0, pathOrUrl.find_first_of("?#"));
  const auto slash = pathOrUrl.find_last_of('/');
  return slash == std::string_view::npos ? pathOrUrl : pathOrUrl.substr(slash + 1);
}

}  // namespace

bool AssetPath::isRemote(std::string_view item) {
  const std::string head = lower(item.substr(0, 8));
  return head.starts_with("http://") || head.starts_with("https://");
}

AssetKind AssetPath::kindOf(std::string_view fileName) {
  const std::string name = lower(fileNameOf(fileName));
  // Tested first, because "ui.atlas.json" also ends in ".json" and would pass for an Object below.
  if (name.ends_with(ATLAS_SUFFIX)) return AssetKind::Atlas;
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return AssetKind::None;
  const std::string_view ext = std::string_view(name).substr(dot + 1);
  if (ext == "png" || ext == "jpg" || ext == "jpeg") return AssetKind::Texture;
  if (ext == "json") return AssetKind::Object;
  if (ext == "wav" || ext == "ogg" || ext == "flac" || ext == "mp3") return AssetKind::Sound;
  return AssetKind::None;
}

std::string AssetPath::nameOf(std::string_view pathOrUrl) {
  const std::string_view file = fileNameOf(pathOrUrl);
  if (lower(file).ends_with(ATLAS_SUFFIX)) return std::string(file.substr(0, file.size() - ATLAS_SUFFIX.size()));
  // A name whose only dot comes first is kept whole: ".png" stays ".png" instead of becoming
  // empty.
  const auto dot = file.find_last_of('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

bool AssetPath::isInside(const fs::path& canonicalRoot, const fs::path& canonicalPath) {
  // Whole path elements are compared, not characters, so "/data" does not contain
  // "/database/a.png".
  auto root = canonicalRoot.begin();
  auto path = canonicalPath.begin();
  for (; root != canonicalRoot.end(); ++root, ++path) {
    if (root->empty()) continue;  // the trailing empty element of "dir/"
    if (path == canonicalPath.end() || *root != *path) return false;
  }
  return true;
}

fs::path AssetPath::resolve(const fs::path& root, std::string_view path, std::string& error) {
  std::error_code ec;
  const fs::path canonicalRoot = fs::canonical(root, ec);
  if (ec) {
    error = "root directory \"" + root.string() + "\" does not exist";
    return {};
  }
  const fs::path given(path);
  const fs::path joined = given.is_absolute() ? given : canonicalRoot / given;
  fs::path resolved = fs::weakly_canonical(joined, ec);
  if (ec) {
    error = "cannot resolve \"" + std::string(path) + "\": " + ec.message();
    return {};
  }
  if (!isInside(canonicalRoot, resolved)) {
    error = "\"" + std::string(path) + "\" leads outside \"" + canonicalRoot.string() + "\"";
    return {};
  }
  return resolved;
}

}  // namespace engine
