// An animal data file ("catData.json"): parsed as the asset store parses a data file, then
// checked and read into its typed record. The input's first line is the data object's name,
// which picks the rules: one of the fourteen animals' ("catData"), or the shared rules of any
// other name; the rest is the file.
#include <nlohmann/json.hpp>

#include "game/assets/AnimalData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  const std::string_view input = fuzzing::asText(data, size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos || newline > 32) return 0;
  const std::string dataName(input.substr(0, newline));
  const auto json = nlohmann::json::parse(input.substr(newline + 1), nullptr, false);
  if (json.is_discarded()) return 0;
  if (const auto record = game::AnimalData::parse(dataName, json)) {
    for (const auto& scenario : record->scenarios) record->scenario(scenario.name);
    record->helpSpot("sleep");
  }
  return 0;
}
