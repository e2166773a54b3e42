#pragma once
// Where LocalRatingService keeps its record between runs: one JSON value, read whole and
// written whole. The app writes it as its other state files.
#include <nlohmann/json.hpp>

#include "engine/storage/StoredValue.h"

namespace engine {

class RatingRecordStore {
 public:
  virtual ~RatingRecordStore() = default;
  // The record as stored, or why there is none: missing, damaged, or unreadable.
  virtual StoredValue load() = 0;
  virtual void save(const nlohmann::json& record) = 0;
};

}  // namespace engine
