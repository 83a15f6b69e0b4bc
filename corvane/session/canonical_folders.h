// Canonical forms of many paths, each folder resolved once: a file that is no symbolic link is its
// folder's canonical form joined with its name.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_map>

namespace session {

class CanonicalFolders {
 public:
  // What std::filesystem::canonical answers for the path, with the same error when it fails.
  std::filesystem::path canonical(const std::filesystem::path& path, std::error_code& error);

 private:
  // The canonical form of each folder resolved so far, by the folder as written.
  std::unordered_map<std::string, std::filesystem::path> folders_;
};

}  // namespace session
