// bundlegen: draws the animals as puppets with cairo and writes the game's animation bundles
// (docs/bundle-format.md) at build time: one per animal location, the choice screen's and the
// intro's. The timeline names come from the data files, read as they stand, so the bundles
// always hold what the data asks for. Same data, same bytes.
//
//   bundlegen --data <assets/data folder> --out <androidAssets folder> [--stamp <file>]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "AnimalScene.h"
#include "MenuBundles.h"
#include "common/GeneratorArgs.h"

using namespace bundlegen;

namespace {

// Each name serves three ways: "cat" picks catData.json, is handed to AnimalScene, and names the
// output folder cat/bundle. A spelling changed here, capitals included, has to change in the data
// folder too.
const char* kAnimals[] = {"bee",     "butterfly", "cat",    "dog",    "fish",   "frog",  "hamster",
                          "ladybug", "mouse",     "pecker", "pigCow", "rabbit", "sheep", "spider"};

// Parsing runs with exceptions off, so bad syntax comes back as a discarded value and gets the
// same message as a valid file whose top level is not an object. The ordered type keeps keys in
// file order.
bool readJson(const std::string& path, nlohmann::ordered_json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  out = nlohmann::ordered_json::parse(in, nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    error = path + " is not a JSON object";
    return false;
  }
  return true;
}

// make runs on a worker thread, so it may touch only its arguments and what it captured. A
// std::exception it throws becomes that job's error.
struct Job {
  std::string name;  // the folder under the output, before "/bundle"
  std::string dataFile;
  std::function<void(const nlohmann::ordered_json&, BundleFolder&, std::vector<std::string>&)> make;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, outDir, stamp;
  generator::GeneratorArgs args("bundlegen",
                                "usage: bundlegen --data <assets/data> --out <androidAssets> [--stamp <file>]\n");
  args.value("--data", dataDir).value("--out", outDir).value("--stamp", stamp);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (dataDir.empty() || outDir.empty()) return args.usageError("--data and --out are required");
  const auto started = std::chrono::steady_clock::now();
  std::vector<Job> jobs;
  // The lambda copies the pointer, not a reference to the loop variable. It points to a string
  // literal, which is still there when a worker calls it later.
  for (const char* animal : kAnimals)
    jobs.push_back({animal, std::string(animal) + "Data.json",
                    [animal](const nlohmann::ordered_json& data, BundleFolder& out, std::vector<std::string>& undrawn) {
                      AnimalScene(animal, data).build(out, undrawn);
                    }});
  jobs.push_back({"choiceMenu", "choiceAnimalsData.json",
                  [](const nlohmann::ordered_json& data, BundleFolder& out, std::vector<std::string>&) {
                    buildChoiceBundle(data, out);
                  }});
  jobs.push_back({"introMovie", "introMovieData.json",
                  [](const nlohmann::ordered_json& data, BundleFolder& out, std::vector<std::string>&) {
                    buildIntroBundle(data, out);
                  }});

  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> errors, notes;
  auto work = [&] {
    // The index is claimed and advanced in one atomic step, so no two threads get the same job.
    // With 16 jobs, a thread that draws 16 or more stops. The list must not change once the
    // threads run.
    for (std::size_t i; (i = next++) < jobs.size();) {
      const Job& job = jobs[i];
      std::string error;
      nlohmann::ordered_json data;
      std::vector<std::string> undrawn;
      bool ok = readJson(dataDir + "/" + job.dataFile, data, error);
      if (ok) {
        // An exception leaving a thread's function would end the whole program, so it is turned
        // into an error here and the other jobs go on.
        try {
          BundleFolder bundle;
          job.make(data, bundle, undrawn);
          ok = bundle.write(outDir + "/" + job.name + "/bundle", error);
        } catch (const std::exception& e) {
          ok = false;
          error = job.name + ": " + e.what();
        }
      }
      // Reading and drawing happen outside the lock; only the merge into the shared lists is
      // serialised.
      std::lock_guard<std::mutex> guard(lock);
      if (!ok) errors.push_back(error);
      notes.insert(notes.end(), undrawn.begin(), undrawn.end());
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp then still starts one
  // thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < threads; ++k) pool.emplace_back(work);
  // After the joins no worker is left, so the lists are read below without the lock.
  for (auto& t : pool) t.join();

  // Threads finish in varying order; sorting keeps the messages in a stable order.
  std::sort(notes.begin(), notes.end());
  for (const auto& note : notes) std::fprintf(stderr, "bundlegen: note: %s\n", note.c_str());
  std::sort(errors.begin(), errors.end());
  for (const auto& e : errors) args.fail(e);
  if (!errors.empty()) return 1;
  // Reached only when no job failed, so a failed run leaves the stamp unwritten.
  if (!stamp.empty()) std::ofstream(stamp, std::ios::binary) << "bundles\n";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("bundlegen: %zu bundles in %.2f s\n", jobs.size(), seconds);
  return 0;
}
