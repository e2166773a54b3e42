#pragma once
// What a read of one stored value (a state file, a record) found. Only what is missing or
// damaged may be replaced: a value the system refused to read may be whole, and is left as
// it stands.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

enum class StoredStatus {
  Found,       // value holds it
  Missing,     // nothing is stored yet
  Damaged,     // something stands there that holds no usable value
  Unreadable,  // the system refused the read (permissions, an I/O error)
};

struct StoredValue {
  StoredStatus status = StoredStatus::Missing;
  nlohmann::json value;  // when Found
  std::string problem;   // when Damaged or Unreadable, for a trace
  bool found() const { return status == StoredStatus::Found; }
};

}  // namespace engine
