// artgen: draws every picture of the game at build time with cairo and writes them into the
// installed asset tree: "<out>/<folder>/assets/<name>.png" (or .jpg), small pictures packed
// into one atlas per folder. The output depends only on the arguments and the font files,
// byte for byte. Files left over in those folders from an earlier run are removed.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Atlas.h"
#include "Catalog.h"
#include "Image.h"
#include "Text.h"
#include "common/GeneratorArgs.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

struct Options {
  std::string out;
  std::string stamp;
  FontFiles fonts;
  int threads = 0;
};

const char* usage() {
  return "usage: artgen --out <androidAssets folder> --sans-bold <ttf> --sans <ttf> --cjk-bold <ttc>\n"
         "              [--threads <n>] [--stamp <file>]\n";
}

void declareOptions(generator::GeneratorArgs& args, Options& o) {
  args.value("--out", o.out)
      .value("--stamp", o.stamp)
      .value("--sans-bold", o.fonts.sansBold)
      .value("--sans", o.fonts.sans)
      .value("--cjk-bold", o.fonts.cjkBold)
      .number("--threads", o.threads, 0, 64);
}

// What the options lack, or "" when complete.
std::string checkOptions(const Options& o) {
  if (o.out.empty() || o.fonts.sansBold.empty() || o.fonts.sans.empty() || o.fonts.cjkBold.empty())
    return "--out and the three fonts are required";
  for (const std::string& font : {o.fonts.sansBold, o.fonts.sans, o.fonts.cjkBold}) {
    if (!fs::is_regular_file(font)) return "font file not found: " + font;
  }
  return "";
}

fs::path assetsFolder(const fs::path& out, const std::string& folder) { return out / folder / "assets"; }

fs::path loosePath(const fs::path& out, const Picture& p) {
  return assetsFolder(out, p.folder) / (p.name + (p.storage == Storage::Jpeg ? ".jpg" : ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  Options options;
  generator::GeneratorArgs args("artgen", usage());
  declareOptions(args, options);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (const std::string missing = checkOptions(options); !missing.empty()) return args.usageError(missing);
  Text::configure(options.fonts);

  const std::vector<Picture> pictures = catalog();
  std::set<std::string> folders;
  for (const Picture& p : pictures) folders.insert(p.folder);
  // Folders a screen loads even though nothing in them is looked up must still exist.
  folders.insert("animals");
  for (const std::string& folder : folders) fs::create_directories(assetsFolder(options.out, folder));

  // Draw everything on a few threads; loose pictures are written at once, atlas pictures kept.
  std::vector<ImagePtr> kept(pictures.size());
  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  std::vector<std::string> errors;
  auto work = [&] {
    for (std::size_t i = next++; i < pictures.size(); i = next++) {
      const Picture& p = pictures[i];
      auto image = std::make_unique<Image>(p.width, p.height, p.opaque);
      cairo_t* cr = image->context();
      p.draw(cr);
      const cairo_status_t status = cairo_status(cr);
      cairo_destroy(cr);
      std::string failure;
      if (status != CAIRO_STATUS_SUCCESS) failure = p.name + ": " + cairo_status_to_string(status);
      else if (p.storage == Storage::Loose) failure = image->writePng(loosePath(options.out, p));
      else if (p.storage == Storage::Jpeg) failure = image->writeJpeg(loosePath(options.out, p), 88);
      else kept[i] = std::move(image);
      if (!failure.empty()) {
        std::lock_guard<std::mutex> lock(errorMutex);
        errors.push_back(failure);
      }
    }
  };
  unsigned threads = options.threads ? static_cast<unsigned>(options.threads) : std::thread::hardware_concurrency();
  threads = std::max(1u, std::min(threads, 8u));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  Text::releaseAll();

  // One atlas per folder, pages written in parallel with the other folders.
  std::map<std::string, std::vector<AtlasEntry>> atlasEntries;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (kept[i]) atlasEntries[pictures[i].folder].push_back({pictures[i].name, kept[i].get()});
  }
  std::map<std::string, int> atlasPages;
  for (const auto& entry : atlasEntries) atlasPages[entry.first] = 0;
  std::vector<std::thread> writers;
  for (auto& [folder, entries] : atlasEntries) {
    writers.emplace_back([&, folder = folder] {
      const std::string failure =
          Atlas::write(assetsFolder(options.out, folder), atlasBaseName(folder), entries, atlasPages.at(folder));
      if (!failure.empty()) {
        std::lock_guard<std::mutex> lock(errorMutex);
        errors.push_back(failure);
      }
    });
  }
  for (std::thread& t : writers) t.join();

  if (!errors.empty()) {
    for (const std::string& e : errors) args.fail(e);
    return 1;
  }

  // What this run did not write is stale: a renamed or dropped picture must not linger.
  std::set<fs::path> written;
  for (const Picture& p : pictures) {
    if (p.storage != Storage::Atlas) written.insert(loosePath(options.out, p));
  }
  for (const auto& [folder, pages] : atlasPages) {
    for (int page = 0; page < pages; ++page) {
      const fs::path base = assetsFolder(options.out, folder) / (atlasBaseName(folder) + std::to_string(page));
      written.insert(base.string() + ".png");
      written.insert(base.string() + ".atlas.json");
    }
  }
  for (const std::string& folder : folders) {
    const fs::path dir = assetsFolder(options.out, folder);
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string file = entry.path().filename().string();
      const bool ours = entry.path().extension() == ".png" || entry.path().extension() == ".jpg" ||
                        (file.size() > 11 && file.compare(file.size() - 11, 11, ".atlas.json") == 0);
      if (ours && !written.count(entry.path())) fs::remove(entry.path());
    }
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("artgen: %zu pictures in %zu folders, %.2f s on %u threads\n", pictures.size(), folders.size(), seconds,
              threads);
  if (!options.stamp.empty()) {
    std::ofstream stamp(options.stamp);
    stamp << pictures.size() << " pictures\n";
  }
  return 0;
}
