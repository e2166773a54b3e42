/*
 * Fetches a voice archive, unpacks it on a worker thread and reports the outcome through one
 * callback. Control runs from load() to onDownloaded(), then through the worker job to
 * onUnpacked(); every path ends in finish(). The worker job uses captured copies, not members, and
 * hops back to the main thread before the loader is touched.
 */
#include "game/tools/ZipLoader.h"

#include <span>

#include "engine/assets/WorkerPool.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "engine/zip/ArchiveUnpacker.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/tools/VoiceSoundRules.h"

namespace game {
namespace {
// One thread of its own: a long unpack never holds up the asset decoders.
engine::WorkerPool& unpackPool() {
  // Created on the first call; with a single worker, unpacks of several loaders run one after
  // another.
  static engine::WorkerPool pool(1);
  return pool;
}
}  // namespace

void ZipLoader::load(Params params) {
  m_params = std::move(params);
  auto client = ServerProcessor::httpClient();
  if (!client) {
    engine::trace("[ ZipLoader ] : ERROR LOAD SOUNDS FROM SERVER ");
    // Posted rather than called directly, so that the callback does not run inside load(). The
    // weak pointer expires with the loader, so a loader destroyed in the meantime is not touched.
    engine::MainThreadQueue::post([this, alive = std::weak_ptr<char>(m_alive)] {
      if (!alive.expired()) finish(false);
    });
    return;
  }
  client->get(m_params.path, ServerProcessor::archiveOptions(), m_alive, [this](engine::HttpResponse response) {
    onDownloaded(response.status, response.error == engine::HttpError::None, std::move(response.body),
                 response.errorText);
  });
}

void ZipLoader::onDownloaded(int status, bool whole, std::vector<std::uint8_t> bytes, const std::string& errorText) {
  // Both conditions are needed: a transfer can break off after a 200 status, and a complete
  // response can carry an error page.
  if (!whole || status != 200) {
    engine::trace("[ ZipLoader ] : ERROR LOAD SOUNDS FROM SERVER ");
    engine::trace("[ ZipLoader ] : \"" + m_params.path + "\": " +
                  (whole ? "HTTP status " + std::to_string(status) : errorText));
    finish(false);
    return;
  }
  std::shared_ptr<engine::FileStorage> storage = FileProcessor::storage();
  if (!storage) {
    engine::trace("[ ZipLoader ] : no private storage for \"" + m_params.pathToSave + "\"");
    finish(false);
    return;
  }
  const engine::UnpackLimits limits = VoiceSoundRules::unpackLimits(ServerProcessor::limits().archiveMaxBytes);
  unpackPool().submit([this, alive = std::weak_ptr<char>(m_alive), storage, limits, folder = m_params.pathToSave,
                       bytes = std::move(bytes)] {
    const engine::UnpackResult result = engine::ArchiveUnpacker::unpackFlat(std::span(bytes), *storage, folder, limits,
                                                                            VoiceSoundRules::entryRules());
    // A failed write or an unusable target says nothing about the archive, so those two do not
    // count as a refusal and skip the parse error trace.
    const bool refused = !result.ok && result.error != engine::UnpackError::WriteFailed &&
                         result.error != engine::UnpackError::TargetUnusable;
    engine::MainThreadQueue::post([this, alive, ok = result.ok, refused] {
      if (!alive.expired()) onUnpacked(ok, refused);
    });
  });
}

void ZipLoader::onUnpacked(bool ok, bool archiveRefused) {
  // The unpacker has traced the reason of a refusal or of a failed write.
  if (!ok && archiveRefused) engine::trace("[ ZipLoader ] : ERROR PARSE SOUNDS FROM SERVER ");
  finish(ok);
}

void ZipLoader::finish(bool archiveInPlace) {
  if (m_finished) return;
  // Set before the callback runs, so a nested call returns at once. It is not reset, so a second
  // load() on the same object would never report.
  m_finished = true;
  // The owner may drop this loader from its callback.
  std::function<void(bool)> callback = std::move(m_params.callback);
  if (callback) callback(archiveInPlace);
}

// Covers the worker's jobs only; results already posted to the main thread may still be waiting
// there.
void ZipLoader::waitIdle() { unpackPool().waitIdle(); }

}  // namespace game
