#pragma once
// The work behind AnimationBundle::load. The worker half reads the manifest, the atlas
// descriptions and the timeline files, parses and checks the timelines and decodes the pages;
// the main-thread half (posted to MainThreadQueue) makes the textures, checks every
// timeline's regions and calls back. Pages decode as the stores' pictures do: PNG or JPEG
// within the size limits, shrunk to the pixels shown where more than one falls on a screen
// pixel, and measured in design pixels all the same. Problems found on the worker are traced
// on the main thread, since trace sinks are not thread-safe. Every file read stays inside the bundle
// folder, and a worker that throws fails the bundle, which still calls back.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "engine/assets/AssetDecoder.h"

namespace engine {

class BundleLoading {
 public:
  static void start(std::string folder, float pagePixelsPerScreenPixel, std::weak_ptr<void> owner,
                    AnimationBundle::OnLoaded onLoaded, AnimationBundle::OnError onError);
  // Loads whose worker has not yet posted its result: a driver that steps frames by hand waits
  // for none to be left, so that a result always reaches the same frame.
  static int readsUnderWay();

 private:
  struct AtlasFile {
    std::string name;
    std::string json;
    DecodedAsset page;
  };

  static int runWorker(void* held);
  void readOnWorker();
  bool readInside(const std::string& file, std::string& text, std::string& error) const;
  void finishOnMain();
  void problem(const std::string& what) { m_problems.push_back("[ AnimationBundle ] : \"" + m_folder + "\": " + what); }
  std::vector<std::string> namesOf(const char* key, const nlohmann::json& manifest);

  std::string m_folder;
  DecodeSettings m_pageSettings;  // imageScale: page pixels per screen pixel, only what the pages keep
  std::filesystem::path m_canonicalFolder;
  std::weak_ptr<void> m_owner;
  AnimationBundle::OnLoaded m_onLoaded;
  AnimationBundle::OnError m_onError;
  std::string m_failure;  // set when the bundle cannot load at all
  std::vector<std::string> m_problems;
  std::vector<AtlasFile> m_atlasFiles;
  std::vector<TimelinePtr> m_timelines;
};

}  // namespace engine
