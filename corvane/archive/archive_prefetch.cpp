#include "archive/archive_prefetch.h"

#include <sys/stat.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace archive {
namespace {

// What tells one file at a path from another: a file replaced or rewritten since it was read differs.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct Slot {
  bool started = false;
  bool done = false;
  // The file that was read, when it stayed the same while it was read.
  std::optional<FileIdentity> identity;
  std::optional<util::Result<ArchiveImage, ArchiveError>> reading;
};

struct Registry {
  std::mutex mutex;
  std::condition_variable finished;
  std::unordered_map<std::string, std::shared_ptr<Slot>> slots;  // by the path as given
};

// Never destroyed: a reading thread may still run while the process ends.
Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

// Enters a slot for each path that has none; the paths whose slots were entered now.
std::vector<std::filesystem::path> enter_slots(Registry& r, std::vector<std::filesystem::path> paths) {
  std::vector<std::filesystem::path> entered;
  for (std::filesystem::path& path : paths)
    if (r.slots.try_emplace(path.native(), std::make_shared<Slot>()).second)
      entered.push_back(std::move(path));
  return entered;
}

void read_ahead(std::deque<std::filesystem::path> queue, const PrefetchFollowUp& follow_up) {
  Registry& r = registry();
  while (!queue.empty()) {
    std::filesystem::path path = std::move(queue.front());
    queue.pop_front();
    std::shared_ptr<Slot> slot;
    {
      std::lock_guard lock(r.mutex);
      auto found = r.slots.find(path.native());
      // A caller took the path over before its reading began.
      if (found == r.slots.end() || found->second->started) continue;
      slot = found->second;
      slot->started = true;
    }
    std::optional<FileIdentity> before = identity_of(path);
    auto reading = read_archive_file_now(path, std::nullopt);
    std::optional<FileIdentity> after = identity_of(path);
    std::vector<std::filesystem::path> next;
    if (reading && follow_up) next = follow_up(*reading);
    {
      std::lock_guard lock(r.mutex);
      if (before && before == after) slot->identity = before;
      slot->reading.emplace(std::move(reading));
      slot->done = true;
      for (std::filesystem::path& entered : enter_slots(r, std::move(next)))
        queue.push_back(std::move(entered));
    }
    r.finished.notify_all();
  }
}

}  // namespace

void prefetch_archive_files(std::vector<std::filesystem::path> paths, PrefetchFollowUp follow_up) {
  Registry& r = registry();
  std::deque<std::filesystem::path> queue;
  {
    std::lock_guard lock(r.mutex);
    for (std::filesystem::path& entered : enter_slots(r, std::move(paths)))
      queue.push_back(std::move(entered));
  }
  if (queue.empty()) return;
  try {
    std::thread(read_ahead, std::move(queue), std::move(follow_up)).detach();
  } catch (const std::system_error&) {
    // Without the thread the paths are read when they are asked for: their slots have not begun.
  }
}

std::optional<util::Result<ArchiveImage, ArchiveError>> take_prefetched_archive(
    const std::filesystem::path& path) {
  Registry& r = registry();
  std::shared_ptr<Slot> slot;
  {
    std::unique_lock lock(r.mutex);
    if (r.slots.empty()) return std::nullopt;
    auto found = r.slots.find(path.native());
    if (found == r.slots.end()) return std::nullopt;
    slot = std::move(found->second);
    r.slots.erase(found);
    if (!slot->started) return std::nullopt;
    r.finished.wait(lock, [&] { return slot->done; });
  }
  if (!slot->identity || identity_of(path) != slot->identity) return std::nullopt;
  return std::move(slot->reading);
}

}  // namespace archive
