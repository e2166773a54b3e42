#include "engine/display/DisposalQueue.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<void>>& kept() {
  static std::vector<std::shared_ptr<void>> objects;
  return objects;
}
}  // namespace

void DisposalQueue::keep(std::shared_ptr<void> object) {
  if (object) kept().push_back(std::move(object));
}

void DisposalQueue::flush() {
  std::vector<std::shared_ptr<void>> batch;
  batch.swap(kept());
  batch.clear();  // destructors may dispose further objects; they land in the next batch
}

std::size_t DisposalQueue::size() { return kept().size(); }

}  // namespace engine
