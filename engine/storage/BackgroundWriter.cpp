/*
 * Passes saves from the calling thread to a disk thread through two structures under one mutex: an
 * ordered line of paths and a map of each path's newest content. write() fills both and starts a
 * thread when none runs; run() takes paths off the line, writes them without holding the mutex and
 * ends when the line is empty. A path in the line has an entry in the map, erased only after its
 * write has succeeded or failed. flush() waits for m_running to fall, then joins the last thread.
 */
#include "engine/storage/BackgroundWriter.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/TestSeam.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"

namespace engine {
namespace {

constexpr const char* TRACE = "[ BackgroundWriter ] : ";

TestSeam<const std::string&> g_beforeWrite;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

void BackgroundWriter::setBeforeWriteForTests(BeforeWrite hook) { g_beforeWrite.set(std::move(hook)); }

BackgroundWriter::BackgroundWriter(std::shared_ptr<const FileStorage> storage) : m_storage(std::move(storage)) {}

BackgroundWriter::~BackgroundWriter() { flush(); }

void BackgroundWriter::write(const std::string& relativePath, std::vector<std::uint8_t> bytes) {
  // Shared and const, so pending() can hand out the same buffer the writer is reading, without a
  // copy.
  auto content = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  std::lock_guard lock(m_mutex);
  m_pending[relativePath] = std::move(content);
  if (std::find(m_line.begin(), m_line.end(), relativePath) == m_line.end()) m_line.push_back(relativePath);
  // A running loop clears m_running only under this mutex and with the line empty, so it is sure
  // to find the path just added.
  if (m_running) return;
  m_running = true;
  // The new thread joins the one before it, which has left its loop already: the caller
  // never waits for a thread to end.
  auto previous = std::make_shared<std::thread>(std::move(m_thread));
  try {
    m_thread = std::thread([this, previous] {
      if (previous->joinable()) previous->join();
      run();
    });
  } catch (const std::system_error& e) {
    // What waits is written by the next save that starts a thread, or by the next flush.
    m_thread = std::move(*previous);
    m_running = false;
    trace(TRACE + std::string("cannot start the writer's thread (") + e.what() + ")");
  }
}

// A file saved with zero bytes gives a pointer to an empty vector, not null.
BackgroundWriter::Content BackgroundWriter::pending(const std::string& relativePath) const {
  std::lock_guard lock(m_mutex);
  auto it = m_pending.find(relativePath);
  return it == m_pending.end() ? nullptr : it->second;
}

void BackgroundWriter::flush() {
  std::thread last;
  bool leftWaiting = false;
  {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running; });
    last = std::move(m_thread);
    // Only when no thread could be started: the flushing thread writes what waits itself.
    leftWaiting = !m_line.empty();
    // Claimed under the same lock, so a write() arriving now only queues and no second loop starts
    // beside this one.
    if (leftWaiting) m_running = true;
  }
  if (last.joinable()) last.join();
  if (leftWaiting) run();
}

void BackgroundWriter::run() {
  for (;;) {
    std::string path;
    Content content;
    {
      std::lock_guard lock(m_mutex);
      if (m_line.empty()) {
        m_running = false;
        m_idle.notify_all();
        return;
      }
      path = std::move(m_line.front());
      m_line.pop_front();
      content = m_pending[path];
    }
    // Stands when the write throws, so an exception counts as a failed write.
    FileResult written{FileStatus::Unwritable, "the write threw"};
    guarded([&] { return TRACE + std::string("writing ") + quoted(path) + " threw"; },
            [&] { written = writeNow(path, *content); });
    bool beginsTrouble = false;
    {
      std::lock_guard lock(m_mutex);
      // A newer save of the file came during the write: it waits in the line, still pending.
      auto it = m_pending.find(path);
      // Pointers are compared, not bytes: a newer save with equal bytes stays pending too.
      if (it != m_pending.end() && it->second == content) m_pending.erase(it);
      if (written.ok())
        m_troubled.erase(path);
      else
        beginsTrouble = m_troubled.insert(path).second;
    }
    if (beginsTrouble)
      trace(TRACE + std::string("cannot write ") + quoted(path) + " (" + written.reason +
            "); what stood there is unchanged, and the app goes on with what it holds in memory");
  }
}

FileResult BackgroundWriter::writeNow(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const {
  g_beforeWrite(relativePath);
  const FileResult written = m_storage->write(relativePath, bytes);
  // Only a folder in the way leads to a second try, and the result of that try is final.
  if (written.status != FileStatus::Folder) return written;
  const FileMove aside = m_storage->moveAside(relativePath);
  if (!aside.ok()) return {aside.status, "a folder stands there and " + aside.reason};
  trace(TRACE + std::string("a folder stood where a file is saved; it was set aside as ") + quoted(aside.newPath));
  return m_storage->write(relativePath, bytes);
}

}  // namespace engine
