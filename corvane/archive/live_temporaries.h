// The temporary files that this process is writing, so that a handler of a signal that ends it can remove
// them first: an interrupted analysis leaves no half-written file in the library's folder.
#pragma once

#include <cstddef>
#include <filesystem>

namespace archive {

// One temporary file's path, listed while the holder lives or until it is released.
class LiveTemporary {
 public:
  LiveTemporary() = default;
  // Lists the path; when every place of the list is taken the path goes unlisted.
  explicit LiveTemporary(const std::filesystem::path& path);
  LiveTemporary(LiveTemporary&& other) noexcept;
  LiveTemporary& operator=(LiveTemporary&& other) noexcept;
  LiveTemporary(const LiveTemporary&) = delete;
  LiveTemporary& operator=(const LiveTemporary&) = delete;
  ~LiveTemporary() { release(); }

  // Takes the path off the list: the file was renamed or removed.
  void release() noexcept;

 private:
  std::size_t slot_ = 0;
  char* path_ = nullptr;
};

// Removes every listed file; safe in a signal handler (no allocation, no lock).
void remove_live_temporaries() noexcept;

// Has SIGINT, SIGTERM and SIGHUP remove the listed files, then end the process by the signal as before.
void remove_live_temporaries_on_signals();

}  // namespace archive
