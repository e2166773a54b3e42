// The run-time cost of the animal data checks: each data object is parsed into its record and
// checked once, at the first look-up of its scene. Here all fourteen shipped files, already
// loaded as JSON (the asset store's part), go through the checks and into records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/AnimalData.h"
#include "game/assets/AnimalDataCheck.h"
#include "game/configs/AnimalTable.h"

namespace {

std::vector<std::pair<std::string, nlohmann::json>> shippedFiles() {
  std::vector<std::pair<std::string, nlohmann::json>> files;
  const std::filesystem::path folder = std::filesystem::path(PELLOWIN_APP_DIR) / "assets" / "data";
  for (const game::AnimalRow& row : game::AnimalTable::rows()) {
    std::ifstream in(folder / (row.names.dataName + ".json"));
    files.emplace_back(row.names.dataName, nlohmann::json::parse(in));
  }
  return files;
}

void BM_ParseAndCheckFourteenFiles(benchmark::State& state) {
  const auto files = shippedFiles();
  for (auto _ : state)
    for (const auto& [name, data] : files) {
      auto record = game::AnimalData::parse(name, data);
      if (!record) state.SkipWithError("a shipped file was refused");
      benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ParseAndCheckFourteenFiles)->Unit(benchmark::kMicrosecond);

// The load check alone (what play needs), a part of the above.
void BM_CheckFourteenFiles(benchmark::State& state) {
  const auto files = shippedFiles();
  for (auto _ : state)
    for (const auto& [name, data] : files) {
      const game::AnimalRow* row = game::AnimalTable::byDataName(name);
      benchmark::DoNotOptimize(
          game::AnimalDataCheck::playProblems(data, name, row ? row->scene.requiredScenarios() : std::vector<std::string>{}));
    }
}
BENCHMARK(BM_CheckFourteenFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
