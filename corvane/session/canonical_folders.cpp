#include "session/canonical_folders.h"

namespace session {

std::filesystem::path CanonicalFolders::canonical(const std::filesystem::path& path, std::error_code& error) {
  std::filesystem::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return std::filesystem::canonical(path, error);
  std::error_code status;
  std::filesystem::file_status kind = std::filesystem::symlink_status(path, status);
  if (status || !std::filesystem::exists(kind) || std::filesystem::is_symlink(kind))
    return std::filesystem::canonical(path, error);
  std::filesystem::path parent = path.parent_path();
  if (parent.empty()) parent = ".";
  auto found = folders_.find(parent.native());
  if (found == folders_.end()) {
    std::filesystem::path resolved = std::filesystem::canonical(parent, status);
    if (status) return std::filesystem::canonical(path, error);
    found = folders_.emplace(parent.native(), std::move(resolved)).first;
  }
  error.clear();
  return found->second / name;
}

}  // namespace session
