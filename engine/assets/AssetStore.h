#pragma once
// A store of textures, atlas regions, sounds and JSON objects, loaded asynchronously from
// folders and files under one root directory, from remote URLs, and from stores nested
// in it under a name. Items are looked up by base name; a look-up also searches the
// nested stores, own items first, then the nested stores in the order they were added.
//
// Loading: files are read and decoded on worker threads; results reach the store on the
// main thread through MainThreadQueue, where textures are created. Callbacks always come
// from a later drain of that queue, never from inside loadQueue. Each loadQueue call takes
// the queue as it stands, so two batches may run at once, each with its own callbacks.
// A store that is disposed or destroyed while a batch runs calls none of its callbacks.
//
// Textures and sounds are shared: whatever an image or a playing sound still holds stays
// valid after the store lets it go.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/assets/RemoteFetcher.h"
#include "engine/audio/Sound.h"
#include "engine/render/Texture.h"

namespace engine {

struct DecodedAsset;

class AssetStore {
 public:
  using CompleteCallback = std::function<void()>;
  // item: the path or URL as queued (a folder's files relative to the root).
  using ErrorCallback = std::function<void(const std::string& item, const std::string& message)>;
  using ProgressCallback = std::function<void(double ratio)>;  // 0..1, reaches 1 before completion

  // An image of n pixels becomes a texture n / scale units wide; where scale is above 1 its
  // pixels are shrunk when decoded to about n / scale (ImageScaler), since no more are ever
  // drawn. Local paths are resolved against rootDirectory and must stay inside it.
  AssetStore(float scale, std::filesystem::path rootDirectory);
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  float scale() const { return m_scale; }
  const std::filesystem::path& rootDirectory() const { return m_root; }
  // The rate sounds are decoded to (Sound::DEFAULT_RATE unless told).
  void setSoundRate(int rate);
  int soundRate() const { return m_soundRate; }
  // Off: sounds loaded from then on keep only their lengths, not their samples, for a mixer
  // that nobody hears. They are found and play (as silence) just the same. On unless told.
  void setDecodesSoundSamples(bool decodes) { m_soundSamples = decodes; }
  // Serves the store's remote URLs; without one they fail with a traced error.
  void setRemoteFetcher(std::shared_ptr<RemoteFetcher> fetcher) { m_fetcher = std::move(fetcher); }

  // A folder (every asset file in it and its sub-folders, in path order), a single file,
  // or an http(s) URL. Files of other types are skipped. A path that does not exist or
  // leads outside the root is queued as a failed item and reported by the next load.
  void enqueue(const std::string& pathOrUrl);
  // Nests a store under a name; its queue loads with this store's next batch, and from
  // then on look-ups search it. A store already nested under that name is replaced.
  void enqueue(std::shared_ptr<AssetStore> store, const std::string& name);
  // Items queued here and in the stores queued for nesting.
  std::size_t numQueuedAssets() const;
  // Loads the queue as it stands and empties it. Errors come per item, then progress,
  // and completion always last, also when items failed or the queue was empty.
  void loadQueue(CompleteCallback onComplete, ErrorCallback onError = {}, ProgressCallback onProgress = {});

  TexturePtr getTexture(const std::string& name) const;  // nullptr when absent
  // Textures whose names begin with prefix, loose ones and atlas regions together, sorted
  // by name (so a "smoke_0000", "smoke_0001", ... sequence is in frame order).
  std::vector<TexturePtr> getTextures(std::string_view prefix) const;
  std::vector<std::string> getTextureNames(std::string_view prefix = "") const;
  SoundPtr getSound(const std::string& name) const;  // nullptr when absent
  std::vector<std::string> getSoundNames(std::string_view prefix = "") const;
  std::shared_ptr<nlohmann::json> getObject(const std::string& name) const;  // nullptr when absent

  // Drops the nested store of that name (also one only queued for nesting); with dispose
  // it is disposed too. What its textures and sounds still show stays valid.
  void removeStore(const std::string& name, bool dispose = true);
  // Test seam: runs on the worker before each item is decoded, with the item's label; what
  // it throws fails that item as a throwing decoder would. Empty turns it off.
  using DecodeFault = std::function<void(const std::string& item)>;
  static void setDecodeFaultForTests(DecodeFault fault);

  // Lets go of every item, the queue and the nested stores (which are not disposed).
  // Batches already running still deliver into the store.
  void purge();
  // purge, disposes the nested stores, and abandons running batches: none of their
  // callbacks come. Idempotent; the store can be filled and loaded again afterwards.
  void dispose();

 private:
  struct QueuedItem {
    AssetKind kind = AssetKind::None;
    std::string label;                    // as reported to onError
    std::filesystem::path file;           // canonical, for local files
    std::string url;                      // for remote items
    std::string error;                    // refused at enqueue time
    std::shared_ptr<AssetStore> store;    // a store to nest
  };
  struct Token {};
  class Batch;

  void enqueueFolder(const std::filesystem::path& folder, const std::filesystem::path& canonicalRoot);
  // Collects a folder's asset files (path, is a symlink) and queues what cannot be listed.
  void listFolder(const std::filesystem::path& folder, const std::filesystem::path& canonicalRoot,
                  std::vector<std::pair<std::filesystem::path, bool>>& files);
  void queueFile(const std::filesystem::path& file, const std::filesystem::path& canonicalRoot);
  void queueRefused(const std::string& label, const std::string& error);
  static std::string labelOf(const std::filesystem::path& file, const std::filesystem::path& canonicalRoot);
  bool nests(const AssetStore* store) const;
  void nest(std::shared_ptr<AssetStore> store, const std::string& name);
  // Takes this store's queue and, recursively, the queues of the stores it nests now.
  void takeQueue(Batch& batch);
  // Registers a decoded item; returns an error for what could not be registered.
  std::string add(const QueuedItem& item, DecodedAsset& decoded);

  template <class Map>
  typename Map::mapped_type lookUp(Map AssetStore::*map, const std::string& name) const;
  template <class Map>
  void collectNames(Map AssetStore::*map, std::string_view prefix, std::set<std::string>& names) const;

  float m_scale;
  std::filesystem::path m_root;
  int m_soundRate = Sound::DEFAULT_RATE;
  bool m_soundSamples = true;
  std::shared_ptr<RemoteFetcher> m_fetcher;
  std::vector<QueuedItem> m_queue;
  std::map<std::string, TexturePtr, std::less<>> m_textures;
  std::map<std::string, std::filesystem::path> m_looseTextureFiles;  // which file a loose texture came from
  std::set<std::filesystem::path> m_atlasPages;                      // never registered as loose textures
  std::map<std::string, SoundPtr, std::less<>> m_sounds;
  std::map<std::string, std::shared_ptr<nlohmann::json>, std::less<>> m_objects;
  std::vector<std::pair<std::string, std::shared_ptr<AssetStore>>> m_stores;  // in the order added
  std::shared_ptr<Token> m_alive = std::make_shared<Token>();                 // replaced by dispose
};

using AssetStorePtr = std::shared_ptr<AssetStore>;

}  // namespace engine
