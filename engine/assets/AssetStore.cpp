/*
 * Queues files, folders, URLs and nested stores, loads them in batches and hands out the results
 * by name. loadQueue() empties the queue into a Batch of jobs; workers decode them, and each
 * result is posted to the main thread, where deliver() puts it into its target store through
 * add(). Failures take the same road, so that the count of finished items can reach the total. The
 * token m_alive ties the two sides together: batches hold it weakly and drop their results once it
 * expires. Lookups search a store's own maps first, then its nested stores.
 */
#include "engine/assets/AssetStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <exception>
#include <mutex>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/WorkerPool.h"
#include "engine/core/Guarded.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TestSeam.h"
#include "engine/core/Trace.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// User callbacks never break a batch: a throw is traced and loading goes on.
template <class F, class... Args>
void callGuarded(const F& callback, const char* what, Args&&... args) {
  if (!callback) return;
  guarded([what] { return std::string("[ AssetStore ] : ") + what + " callback threw"; },
          [&] { callback(std::forward<Args>(args)...); });
}

// What a throw becomes: the item's error, so that it still ends in one result.
std::string describeThrow(const char* what) {
  // Rethrows the exception being handled to learn its type, so this may be called only from inside
  // a catch block; elsewhere the bare throw would end the program.
  try {
    throw;
  } catch (const std::exception& e) {
    return std::string(what) + " threw: " + e.what();
  } catch (...) {
    return std::string(what) + " threw";
  }
}

// Called with an item's label on the worker just before decoding, inside the try block, so a throw
// from it becomes that item's error.
TestSeam<const std::string&> g_decodeFault;

}  // namespace

void AssetStore::setDecodeFaultForTests(DecodeFault fault) { g_decodeFault.set(std::move(fault)); }

// One loadQueue call: its items, its callbacks and its count. Shared by the tasks that
// carry its items between threads; it lives on the main thread except for abandoned(),
// which a worker asks to skip work nobody waits for.
class AssetStore::Batch {
 public:
  // Carries copies of the settings, so a worker never reads the store while the main thread
  // changes it. The plain target pointer may dangle: it is used only in deliver(), after
  // targetAlive has been checked.
  struct Job {
    QueuedItem item;
    AssetStore* target;  // the store the item lands in (this one or a nested one)
    std::weak_ptr<Token> targetAlive;
    fs::path root;
    DecodeSettings settings;
    std::shared_ptr<RemoteFetcher> fetcher;
  };

  Batch(const AssetStore& owner, CompleteCallback onComplete, ErrorCallback onError, ProgressCallback onProgress)
      : m_ownerAlive(owner.m_alive),
        m_onComplete(std::move(onComplete)),
        m_onError(std::move(onError)),
        m_onProgress(std::move(onProgress)) {}

  std::vector<Job> jobs;

  static void start(const std::shared_ptr<Batch>& batch);
  // True once the owner is destroyed, or disposed of, which replaces its token.
  bool abandoned() const { return m_ownerAlive.expired(); }
  void deliver(const Job& job, DecodedAsset& decoded);

 private:
  static void post(std::shared_ptr<Batch> batch, Job job, std::shared_ptr<DecodedAsset> decoded);
  static void decodeOnWorker(std::shared_ptr<Batch> batch, Job job, std::vector<std::uint8_t> fetched);
  static void postError(const std::shared_ptr<Batch>& batch, Job job, std::string error);
  void finishIfDone();

  std::weak_ptr<Token> m_ownerAlive;
  CompleteCallback m_onComplete;
  ErrorCallback m_onError;
  ProgressCallback m_onProgress;
  std::size_t m_total = 0;
  // Counts failed items as well as loaded ones; completion waits until it equals m_total.
  std::size_t m_done = 0;
};

void AssetStore::Batch::post(std::shared_ptr<Batch> batch, Job job, std::shared_ptr<DecodedAsset> decoded) {
  // DecodedAsset owns its surface through a unique_ptr and cannot be copied, so it travels behind
  // a shared_ptr. That also lets deliver() move parts out of it although the closure is const.
  MainThreadQueue::post([batch = std::move(batch), job = std::move(job), decoded = std::move(decoded)] {
    batch->deliver(job, *decoded);
  });
}

void AssetStore::Batch::postError(const std::shared_ptr<Batch>& batch, Job job, std::string error) {
  auto decoded = std::make_shared<DecodedAsset>();
  decoded->error = std::move(error);
  post(batch, std::move(job), std::move(decoded));
}

// Fetched bytes, or a local file when `fetched` is empty and the item has a file. The
// batch handle moves on into the posted task, so the user's callbacks are never released
// on a worker thread. A decoder that throws (std::bad_alloc included) fails its item: the
// result is made before the job runs, so even then the item is posted.
void AssetStore::Batch::decodeOnWorker(std::shared_ptr<Batch> batch, Job job, std::vector<std::uint8_t> fetched) {
  auto decoded = std::make_shared<DecodedAsset>();
  WorkerPool::shared().submit([batch = std::move(batch), job = std::move(job), fetched = std::move(fetched),
                               decoded = std::move(decoded)]() mutable {
    // An abandoned batch skips only the decoding. It is still posted, which takes its handle back
    // to the main thread, where deliver() drops the result.
    if (!batch->abandoned()) {
      const QueuedItem& item = job.item;
      try {
        g_decodeFault(item.label);
        *decoded = item.url.empty() ? AssetDecoder::decodeFile(item.kind, item.file, job.root, job.settings)
                                    : AssetDecoder::decodeBytes(item.kind, fetched, item.label, job.settings);
      } catch (...) {
        *decoded = DecodedAsset{};
        decoded->error = describeThrow("decoding");
      }
    }
    post(std::move(batch), std::move(job), std::move(decoded));
  });
}

void AssetStore::Batch::start(const std::shared_ptr<Batch>& batch) {
  // Set before the first job is handed over, because finishIfDone() compares m_done with it.
  batch->m_total = batch->jobs.size();
  if (batch->jobs.empty()) {
    // With no jobs, 0 of 0 counts as done: the caller still gets progress 1.0 and then completion,
    // through the queue like any other result.
    MainThreadQueue::post([batch] { batch->finishIfDone(); });
    return;
  }
  for (Job& job : batch->jobs) {
    if (!job.item.error.empty()) {
      // Copied before the job is moved: call arguments are evaluated in no fixed order, so the
      // move could empty job.item.error before it is read.
      std::string error = job.item.error;
      postError(batch, std::move(job), std::move(error));
    } else if (job.item.url.empty()) {
      decodeOnWorker(batch, std::move(job), {});
    } else if (!job.fetcher) {
      postError(batch, std::move(job), "no remote fetcher is set");
    } else {
      // URL and fetcher are copied out because the closure below takes the job, and both are still
      // needed for the call itself.
      const std::string url = job.item.url;
      auto fetcher = job.fetcher;
      // The fetcher has to answer exactly once. The first answer moves the job out of the closure,
      // and without an answer m_done stays below m_total and completion is never called.
      fetcher->fetch(url, [batch, job = std::move(job)](int status, std::vector<std::uint8_t> bytes) mutable {
        if (batch->abandoned()) return;
        // Only 200 to 299 leads to decoding; a 404 ends as the item error "HTTP status 404".
        if (status < 200 || status > 299) postError(batch, std::move(job), "HTTP status " + std::to_string(status));
        else decodeOnWorker(batch, std::move(job), std::move(bytes));
      });
    }
  }
  batch->jobs.clear();
}

void AssetStore::Batch::deliver(const Job& job, DecodedAsset& decoded) {
  if (abandoned()) return;
  std::string error = decoded.error;
  // A nested store released meanwhile simply does not receive its item.
  if (error.empty() && !job.targetAlive.expired()) {
    try {
      error = job.target->add(job.item, decoded);
    } catch (...) {
      error = describeThrow("registering");
    }
  }
  if (!error.empty()) {
    trace("[ AssetStore ] : \"" + job.item.label + "\": " + error);
    callGuarded(m_onError, "error", job.item.label, error);
    // The error callback may have disposed of the owner, and then no further callback may run.
    if (abandoned()) return;
  }
  // Reached also by failed items and by those whose nested store is gone; left uncounted, they
  // would keep the batch from completing.
  ++m_done;
  finishIfDone();
}

void AssetStore::Batch::finishIfDone() {
  // Progress comes before completion: with four items the calls give 0.25, 0.5, 0.75 and 1.0, and
  // completion follows the last.
  callGuarded(m_onProgress, "progress", m_total ? double(m_done) / double(m_total) : 1.0);
  // Asked again after the progress callback, which may have disposed of the owner.
  if (abandoned() || m_done < m_total) return;
  callGuarded(m_onComplete, "completion");
}

// A scale of zero, below zero or NaN fails the comparison and becomes 1.
AssetStore::AssetStore(float scale, fs::path rootDirectory)
    : m_scale(scale > 0 ? scale : 1), m_root(std::move(rootDirectory)) {
  // Loads the decoders once on the main thread rather than racing on first use in workers.
  static const int imageFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  (void)imageFormats;
}

// The token goes with the store, which is how running batches learn that nobody waits for them.
AssetStore::~AssetStore() = default;

void AssetStore::setSoundRate(int rate) {
  // Takes effect for queues taken from now on; jobs already in a batch keep the rate they were
  // given.
  if (rate > 0) m_soundRate = rate;
  else trace("[ AssetStore ] : ignoring sound rate " + std::to_string(rate));
}

std::string AssetStore::labelOf(const fs::path& file, const fs::path& canonicalRoot) {
  // "/data/ui/a.png" under "/data" gives "ui/a.png". The result is empty when no relative form
  // exists, and then the full path serves as label.
  const fs::path relative = file.lexically_relative(canonicalRoot);
  return relative.empty() ? file.generic_string() : relative.generic_string();
}

// Puts the refusal in the queue instead of reporting it at once, so it counts towards progress and
// reaches the error callback of the next load. The error must not be empty, since start() tells
// refused items by it.
void AssetStore::queueRefused(const std::string& label, const std::string& error) {
  QueuedItem item;
  item.label = label;
  item.error = error;
  m_queue.push_back(std::move(item));
}

void AssetStore::queueFile(const fs::path& file, const fs::path& canonicalRoot) {
  QueuedItem item;
  item.kind = AssetPath::kindOf(file.filename().string());
  item.label = labelOf(file, canonicalRoot);
  item.file = file;
  m_queue.push_back(std::move(item));
}

void AssetStore::enqueue(const std::string& pathOrUrl) {
  if (AssetPath::isRemote(pathOrUrl)) {
    const AssetKind kind = AssetPath::kindOf(pathOrUrl);
    // An atlas is refused here because decodeBytes() does not accept one: its page is looked up as
    // a local file. Skipped items are only traced and never enter the queue, so they cause no
    // error callback.
    if (kind == AssetKind::None || kind == AssetKind::Atlas) {
      trace("[ AssetStore ] : skipping \"" + pathOrUrl + "\": not a remote asset type");
      return;
    }
    QueuedItem item;
    item.kind = kind;
    item.label = pathOrUrl;
    item.url = pathOrUrl;
    m_queue.push_back(std::move(item));
    return;
  }
  std::string error;
  const fs::path resolved = AssetPath::resolve(m_root, pathOrUrl, error);
  if (resolved.empty()) return queueRefused(pathOrUrl, error);
  std::error_code ec;
  const fs::path canonicalRoot = fs::canonical(m_root, ec);
  const fs::file_status status = fs::status(resolved, ec);
  if (fs::is_directory(status)) return enqueueFolder(resolved, canonicalRoot);
  // resolve() accepts a target that does not exist, so a missing file is first noticed here.
  if (!fs::is_regular_file(status)) return queueRefused(pathOrUrl, "no such file or folder");
  if (AssetPath::kindOf(resolved.filename().string()) == AssetKind::None) {
    trace("[ AssetStore ] : skipping \"" + pathOrUrl + "\": not an asset type");
    return;
  }
  queueFile(resolved, canonicalRoot);
}

void AssetStore::listFolder(const fs::path& folder, const fs::path& canonicalRoot,
                            std::vector<std::pair<fs::path, bool>>& files) {
  // Directory symlinks are not followed; file symlinks are resolved and checked by the caller.
  // A folder that cannot be listed is a failed item of its own, and its siblings still load.
  std::error_code ec;
  // Subfolders are collected and visited after the loop, when this folder's iterator is closed, so
  // a deep tree does not keep a directory open per level.
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, which ends the loop: one unreadable entry must not hide the rest of the
    // folder.
    std::error_code entryError;
    const bool link = it->is_symlink(entryError);
    // is_directory() follows links, so the link test has to come first; otherwise a link to a
    // parent folder could recurse without end.
    if (!link && it->is_directory(entryError)) folders.push_back(it->path());
    else if (it->is_regular_file(entryError) && AssetPath::kindOf(it->path().filename().string()) != AssetKind::None)
      files.emplace_back(it->path(), link);
  }
  if (ec) queueRefused(labelOf(folder, canonicalRoot), "cannot list the folder: " + ec.message());
  for (const fs::path& sub : folders) listFolder(sub, canonicalRoot, files);
}

void AssetStore::enqueueFolder(const fs::path& folder, const fs::path& canonicalRoot) {
  // The folder is canonical, so only entries that are symlinks can lead elsewhere.
  std::vector<std::pair<fs::path, bool>> files;  // path, is a symlink
  listFolder(folder, canonicalRoot, files);
  // Directory iteration has no set order; sorting queues the same folder in the same order each
  // time.
  std::sort(files.begin(), files.end());
  // "<name>.png" beside "<name>.atlas.json" is that atlas's page, not a texture of its own.
  std::set<fs::path> pages;
  for (const auto& [file, link] : files) {
    if (AssetPath::kindOf(file.filename().string()) != AssetKind::Atlas) continue;
    const std::string base = AssetPath::nameOf(file.filename().string());
    // For "ui.atlas.json" these are ui.png, ui.jpg and ui.jpeg in the same folder, whether they
    // exist or not. The atlas is not read here; a page with another name is sorted out in add().
    for (const char* ext : {".png", ".jpg", ".jpeg"}) pages.insert(file.parent_path() / (base + ext));
  }
  for (const auto& [file, link] : files) {
    if (pages.contains(file)) continue;
    if (!link) {
      queueFile(file, canonicalRoot);
      continue;
    }
    std::string error;
    // What gets queued is the link's target, so kind, label and lookup name come from the target
    // and not from the link.
    const fs::path resolved = AssetPath::resolve(canonicalRoot, file.string(), error);
    if (resolved.empty()) queueRefused(labelOf(file, canonicalRoot), error);
    else queueFile(resolved, canonicalRoot);
  }
}

// Searches loaded and queued stores at any depth, as a queued store becomes a nested one at the
// next load. The recursion ends because enqueue() refuses a store that would close a ring.
bool AssetStore::nests(const AssetStore* store) const {
  for (const auto& [name, nested] : m_stores)
    if (nested.get() == store || nested->nests(store)) return true;
  for (const QueuedItem& item : m_queue)
    if (item.store && (item.store.get() == store || item.store->nests(store))) return true;
  return false;
}

void AssetStore::enqueue(std::shared_ptr<AssetStore> store, const std::string& name) {
  if (!store || store.get() == this || store->nests(this)) {
    trace("[ AssetStore ] : cannot nest \"" + name + "\": " + (store ? "it would contain itself" : "no store"));
    return;
  }
  QueuedItem item;
  item.label = name;
  item.store = std::move(store);
  m_queue.push_back(std::move(item));
}

void AssetStore::nest(std::shared_ptr<AssetStore> store, const std::string& name) {
  // A store of the same name is replaced in place, which keeps its position in the search order of
  // lookUp().
  for (auto& [existing, nested] : m_stores) {
    if (existing == name) {
      nested = std::move(store);
      return;
    }
  }
  m_stores.emplace_back(name, std::move(store));
}

std::size_t AssetStore::numQueuedAssets() const {
  std::size_t count = 0;
  // A nested store counts as the items it has queued, not as one: three files and a store holding
  // two make 5, the number of jobs takeQueue() would produce.
  for (const QueuedItem& item : m_queue) count += item.store ? item.store->numQueuedAssets() : 1;
  return count;
}

void AssetStore::takeQueue(Batch& batch) {
  std::vector<QueuedItem> queue;
  // Leaves the member queue empty, so anything queued from now on waits for the next loadQueue().
  queue.swap(m_queue);
  for (QueuedItem& item : queue) {
    if (item.store) {
      // Nested before its items are loaded, so lookups reach the store at once and find its items
      // as they land.
      nest(item.store, item.label);
      item.store->takeQueue(batch);
    } else {
      // Filled by position, so the order must follow the fields of DecodeSettings. In the
      // recursive call these are the nested store's own rate, scale and root.
      const DecodeSettings settings{m_soundRate, m_soundSamples, m_scale, pixelForm::preferred()};
      batch.jobs.push_back({std::move(item), this, m_alive, m_root, settings, m_fetcher});
    }
  }
}

void AssetStore::loadQueue(CompleteCallback onComplete, ErrorCallback onError, ProgressCallback onProgress) {
  auto batch = std::make_shared<Batch>(*this, std::move(onComplete), std::move(onError), std::move(onProgress));
  takeQueue(*batch);
  // A nested store without a fetcher of its own fetches through the store that loads it.
  for (Batch::Job& job : batch->jobs)
    if (!job.fetcher) job.fetcher = m_fetcher;
  Batch::start(batch);
}

std::string AssetStore::add(const QueuedItem& item, DecodedAsset& decoded) {
  // Folders do not count: "ui/ok.png" and "menu/ok.png" are both "ok", and the one that lands
  // later replaces the other. Kinds have separate maps, so a sound "ok" does not clash.
  const std::string name = AssetPath::nameOf(item.label);
  switch (item.kind) {
    case AssetKind::Texture:
      // Workers finish in any order. This covers an atlas that landed before its page was
      // delivered as a loose texture; the erase_if in the atlas case covers the reverse.
      if (m_atlasPages.contains(item.file)) return "";
      m_textures[name] = AssetDecoder::textureOf(decoded, m_scale);
      if (!item.file.empty()) m_looseTextureFiles[name] = item.file;
      else m_looseTextureFiles.erase(name);
      return "";
    case AssetKind::Atlas: {
      auto atlas = TextureAtlas::fromJson(decoded.atlasJson, AssetDecoder::textureOf(decoded, m_scale), item.label);
      m_atlasPages.insert(decoded.atlasPage);
      std::erase_if(m_looseTextureFiles, [&](const auto& entry) {
        if (entry.second != decoded.atlasPage) return false;
        m_textures.erase(entry.first);
        return true;
      });
      const std::vector<std::string> names = atlas->names();
      for (const std::string& region : names) {
        m_textures[region] = atlas->texture(region);
        // The name now belongs to the region, so the loose file's record goes; otherwise an atlas
        // using that file as its page would erase the region.
        m_looseTextureFiles.erase(region);
      }
      // The regions that were cut stay registered even though an error is returned: with 10
      // declared and 8 cut it reads "2 of 10 regions could not be cut from the page".
      if (names.size() < decoded.atlasRegionCount)
        return std::to_string(decoded.atlasRegionCount - names.size()) + " of " +
               std::to_string(decoded.atlasRegionCount) + " regions could not be cut from the page";
      return "";
    }
    case AssetKind::Object:
      m_objects[name] = std::move(decoded.object);
      return "";
    case AssetKind::Sound:
      m_sounds[name] = std::move(decoded.sound);
      return "";
    case AssetKind::None:
      break;
  }
  return "unsupported asset type";
}

template <class Map>
typename Map::mapped_type AssetStore::lookUp(Map AssetStore::*map, const std::string& name) const {
  // The member pointer selects which map to search, here and in the nested stores. An own entry
  // hides nested ones of the same name; among nested stores the first match wins, depth first.
  const Map& own = this->*map;
  if (auto it = own.find(name); it != own.end()) return it->second;
  for (const auto& [storeName, nested] : m_stores)
    if (auto found = nested->lookUp(map, name)) return found;
  return nullptr;
}

template <class Map>
void AssetStore::collectNames(Map AssetStore::*map, std::string_view prefix, std::set<std::string>& names) const {
  const Map& own = this->*map;
  // Names with a common prefix stand together in a sorted map, so the walk starts at the first
  // candidate and stops at the first mismatch. An empty prefix yields every name.
  for (auto it = own.lower_bound(prefix); it != own.end() && it->first.starts_with(prefix); ++it)
    names.insert(it->first);
  for (const auto& [storeName, nested] : m_stores) nested->collectNames(map, prefix, names);
}

TexturePtr AssetStore::getTexture(const std::string& name) const { return lookUp(&AssetStore::m_textures, name); }

std::vector<std::string> AssetStore::getTextureNames(std::string_view prefix) const {
  std::set<std::string> names;
  collectNames(&AssetStore::m_textures, prefix, names);
  // The set merges names found in several stores and sorts them as text, so "walk10" comes before
  // "walk2".
  return {names.begin(), names.end()};
}

std::vector<TexturePtr> AssetStore::getTextures(std::string_view prefix) const {
  std::vector<TexturePtr> textures;
  // Each name is looked up afresh, so where stores share a name the result is the same texture
  // getTexture() returns.
  for (const std::string& name : getTextureNames(prefix)) textures.push_back(getTexture(name));
  return textures;
}

SoundPtr AssetStore::getSound(const std::string& name) const { return lookUp(&AssetStore::m_sounds, name); }

std::vector<std::string> AssetStore::getSoundNames(std::string_view prefix) const {
  std::set<std::string> names;
  collectNames(&AssetStore::m_sounds, prefix, names);
  return {names.begin(), names.end()};
}

std::shared_ptr<nlohmann::json> AssetStore::getObject(const std::string& name) const {
  return lookUp(&AssetStore::m_objects, name);
}

void AssetStore::removeStore(const std::string& name, bool dispose) {
  // Holds the stores until both lists have been cleaned, so that dispose() runs only after they
  // are detached. Without dispose they are merely let go, and other holders can keep using them.
  std::vector<std::shared_ptr<AssetStore>> removed;
  std::erase_if(m_stores, [&](auto& entry) {
    if (entry.first != name) return false;
    removed.push_back(entry.second);
    return true;
  });
  std::erase_if(m_queue, [&](QueuedItem& item) {
    if (!item.store || item.label != name) return false;
    removed.push_back(item.store);
    return true;
  });
  if (dispose)
    for (auto& store : removed) store->dispose();
}

void AssetStore::purge() {
  m_queue.clear();
  m_textures.clear();
  m_looseTextureFiles.clear();
  // Has to be cleared along with the textures: a remembered page would make add() drop the same
  // file when it is loaded later as a loose texture.
  m_atlasPages.clear();
  m_sounds.clear();
  m_objects.clear();
  m_stores.clear();
}

void AssetStore::dispose() {
  // Taken out first, because purge() clears m_stores and the nested stores still have to be
  // disposed of.
  auto nested = std::move(m_stores);
  purge();
  for (auto& [name, store] : nested) store->dispose();
  // The fresh token leaves the store usable: later loads tie themselves to it. purge() alone keeps
  // the old token, so batches still running would go on delivering into the emptied store.
  m_alive = std::make_shared<Token>();  // running batches see their token expire
}

}  // namespace engine
