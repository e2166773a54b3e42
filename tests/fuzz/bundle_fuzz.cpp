// A whole animation bundle folder, loaded as a scene loads its bundle: the manifest, the atlas
// descriptions and pages and the timelines it names, read on the loader's thread and put
// together on the main thread. The input is the folder's files one after another, each
// starting on a line "@@ <file name>"; the first file is bundle.json whether named or not.
// The folder also holds "page.png" (64 x 64), so that descriptions have a page to name.
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/anim/AnimationBundle.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
namespace fs = std::filesystem;

fs::path folder;
std::vector<fs::path> written;

bool plainName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && name.front() != '.' &&
         std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '.';
         });
}

void writeFolder(std::string_view input) {
  for (const fs::path& file : written) fs::remove(file);
  written.clear();
  std::string name = "bundle.json";
  for (;;) {
    const std::size_t next = input.find("\n@@ ");
    const std::string_view content = input.substr(0, next);
    if (plainName(name) && name != "page.png") {
      written.push_back(folder / name);
      fuzzing::writeFile(written.back(), content);
    }
    if (next == std::string_view::npos) return;
    input.remove_prefix(next + 4);
    const std::size_t end = input.find('\n');
    name = std::string(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  folder = fuzzing::scratchFolder() / "bundle";
  fs::create_directories(folder);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(page, nullptr, 0xFFFFFFFF);
  IMG_SavePNG(page, (folder / "page.png").c_str());
  SDL_FreeSurface(page);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  writeFolder(fuzzing::asText(data, size));
  const int threads = fuzzing::threadCount();
  auto owner = std::make_shared<int>(0);
  bool answered = false;
  engine::AnimationBundle::load(
      folder.string(), owner,
      [&answered](engine::AnimationBundlePtr bundle) {
        answered = true;
        for (const std::string& name : bundle->timelineNames()) bundle->createClip(name);
      },
      [&answered](const std::string&) { answered = true; });
  fuzzing::pumpUntil([&answered] { return answered; }, "a bundle's load");
  fuzzing::waitForThreads(threads, "a bundle's loader thread");
  return 0;
}
