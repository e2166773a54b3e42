#pragma once
// Writes whole files of one FileStorage on a thread of its own, so that the thread that saves
// (the game's) never waits on the disk.
//
// - write() hands over a file's new content and returns at once.
// - Files are written one at a time, in the order their saves were handed over. A file whose
//   earlier content still waits (its write has not begun) takes the newer content in the same
//   place in the line: the newest content of a file wins, and waiting content that a newer
//   save replaced is never written.
// - pending() gives the content last handed over for a file until it is on disk, waiting or
//   being written: a read that asks it first sees every save at once.
// - flush() waits until everything handed over before it is written or has failed. The app
//   flushes as it quits; tests that look at the disk flush first. The destructor flushes.
// - Each write is FileStorage::write: a temporary sibling written and synced, renamed into
//   place, its folder synced; a crash leaves the old file or the new one, whole. A folder
//   standing in a file's place is renamed aside first (FileStorage::moveAside, content and
//   all), so that the file can be saved again.
// - A failed write leaves what stood there. It is traced, once for each file until a write of
//   that file succeeds again; nothing else is reported back (no callback, no result).
// - The thread runs while there is work and ends when the line is empty; the next save starts
//   a new one, so a resting app keeps no thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/FileResult.h"

namespace engine {

class FileStorage;

class BackgroundWriter {
 public:
  using Content = std::shared_ptr<const std::vector<std::uint8_t>>;

  explicit BackgroundWriter(std::shared_ptr<const FileStorage> storage);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  const std::shared_ptr<const FileStorage>& storage() const { return m_storage; }

  void write(const std::string& relativePath, std::vector<std::uint8_t> bytes);
  // The content last handed over for that file while it is not yet on disk; null otherwise.
  Content pending(const std::string& relativePath) const;
  void flush();

  // Test seam: runs on the writer's thread before each file is written, with its path (a
  // slow or stalled disk). Empty turns it off.
  using BeforeWrite = std::function<void(const std::string& relativePath)>;
  static void setBeforeWriteForTests(BeforeWrite hook);

 private:
  void run();
  // Writes one file, setting aside a folder in its place.
  FileResult writeNow(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const;

  std::shared_ptr<const FileStorage> m_storage;
  mutable std::mutex m_mutex;
  std::condition_variable m_idle;
  std::deque<std::string> m_line;            // files whose write has not begun, in order
  std::map<std::string, Content> m_pending;  // the newest content of each file not yet on disk
  std::set<std::string> m_troubled;          // files whose last write failed (traced)
  bool m_running = false;
  std::thread m_thread;  // the latest thread; each one joins the one before it
};

}  // namespace engine
