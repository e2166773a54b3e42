#pragma once
// The rating service's record as a state file in private storage ({"rating": record}), framed
// and written as the app's other state files. A file that is not of that shape reads as a
// damaged record.
#include "engine/rating/RatingRecordStore.h"

namespace game {

class RatingDataFile : public engine::RatingRecordStore {
 public:
  engine::StoredValue load() override;
  void save(const nlohmann::json& record) override;
};

}  // namespace game
