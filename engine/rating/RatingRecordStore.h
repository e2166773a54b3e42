#pragma once
// Where LocalRatingService keeps its record between runs: one JSON value, read whole and
// written whole. The app writes it as its other state files.
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

class RatingRecordStore {
 public:
  virtual ~RatingRecordStore() = default;
  // Nothing when there is no record or it cannot be read.
  virtual std::optional<nlohmann::json> load() = 0;
  virtual void save(const nlohmann::json& record) = 0;
};

}  // namespace engine
