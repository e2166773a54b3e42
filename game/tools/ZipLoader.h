#pragma once
// Downloads one voice archive and unpacks it into a folder of private storage. One new
// object per download.
//
// load(params) returns at once. The archive is fetched with the server's archive limits
// (ServerProcessor), then unpacked off the game thread by ArchiveUnpacker: only an archive
// of exactly VOICE_SOUNDS_AMOUNTS flat files that are all voice sounds (VoiceSoundRules)
// replaces the folder, whole; anything else (a failed transfer, a status other than 200,
// bytes that are no archive, hostile names, too many or too large entries, an entry that is
// no voice sound, a failed write) leaves the folder as it was. The callback comes exactly
// once, on the main thread, on success and on failure alike, and tells which: true once the
// new folder is in place. Unless the loader is destroyed first (then never).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class ZipLoader {
 public:
  struct Params {
    std::string path;        // the archive's address
    std::string pathToSave;  // target folder relative to private storage, ending in "/"
    std::function<void(bool archiveInPlace)> callback;
  };

  void load(Params params);

  // Blocks until no unpack runs (tests, before their storage folder goes).
  static void waitIdle();

 private:
  void onDownloaded(int status, bool whole, std::vector<std::uint8_t> bytes, const std::string& errorText);
  void onUnpacked(bool ok, bool archiveRefused);
  void finish(bool archiveInPlace);

  Params m_params;
  bool m_finished = false;
  std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace game
