// Directories that only the current user may use.
#include "store/private_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace store {
namespace {

StoreError refused(const std::filesystem::path& directory, const std::string& why) {
  return StoreError{"the directory " + directory.string() + " " + why};
}

}  // namespace

util::Status<StoreError> ensure_private_dir(const std::filesystem::path& directory) {
  std::error_code error;
  if (directory.has_parent_path()) {
    std::filesystem::create_directories(directory.parent_path(), error);
    if (error) return util::Err(refused(directory.parent_path(), "cannot be created: " + error.message()));
  }
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST)
    return util::Err(refused(directory, std::string("cannot be created: ") + std::strerror(errno)));
  struct stat status {};
  if (::lstat(directory.c_str(), &status) != 0)
    return util::Err(refused(directory, std::string("cannot be read: ") + std::strerror(errno)));
  if (S_ISLNK(status.st_mode)) return util::Err(refused(directory, "is a symbolic link"));
  if (!S_ISDIR(status.st_mode)) return util::Err(refused(directory, "is not a directory"));
  if (status.st_uid != ::geteuid()) return util::Err(refused(directory, "belongs to another user"));
  if ((status.st_mode & 077) != 0) return util::Err(refused(directory, "is open to other users"));
  return util::Unit{};
}

std::filesystem::path fallback_simulators_dir() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime == '/') return std::filesystem::path(runtime) / "tavik" / "hdl-sim";
  std::error_code error;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) temporary = "/tmp";
  return temporary / ("hdl-sim-" + std::to_string(::geteuid()));
}

}  // namespace store
