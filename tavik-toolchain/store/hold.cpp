// A shared hold on an installed toolchain.
#include "store/hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "store/manifest.h"

namespace store {
namespace {

StoreError file_error(const std::filesystem::path& path, int error) {
  return StoreError{"cannot lock " + path.string() + ": " + std::strerror(error)};
}

bool installed(const Store& store, std::string_view version) {
  std::optional<std::string> named = manifest_version(store.toolchains_dir() / std::string(version));
  return named && *named == version;
}

StoreError not_installed(std::string_view version) {
  return StoreError{"Tavik " + std::string(version) + " isn't installed"};
}

}  // namespace

ToolchainHold& ToolchainHold::operator=(ToolchainHold&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

ToolchainHold::~ToolchainHold() {
  if (fd_ >= 0) ::close(fd_);
}

util::Result<ToolchainHold, StoreError> lock_toolchain_shared(const Store& store, std::string_view version) {
  if (store.settings().read_only) {
    if (!installed(store, version)) return util::Err(not_installed(version));
    return ToolchainHold();
  }
  std::error_code created;
  std::filesystem::create_directories(store.locks_dir(), created);
  std::filesystem::path path = store.locks_dir() / (std::string(version) + ".lock");
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return util::Err(file_error(path, errno));
  ToolchainHold hold(fd);
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_SH);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) return util::Err(file_error(path, errno));
  if (!installed(store, version)) return util::Err(not_installed(version));
  return hold;
}

util::Result<std::optional<ToolchainHold>, StoreError> hold_toolchain_of(
    const Store& store, const std::filesystem::path& executable) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::canonical(executable, error);
  if (error) return std::optional<ToolchainHold>();
  std::filesystem::path toolchains = std::filesystem::canonical(store.toolchains_dir(), error);
  if (error) return std::optional<ToolchainHold>();
  std::filesystem::path relative = program.lexically_relative(toolchains);
  if (relative.empty() || *relative.begin() == "..") return std::optional<ToolchainHold>();
  std::string version = relative.begin()->string();
  if (version.empty() || version == "." || !installed(store, version)) return std::optional<ToolchainHold>();
  auto hold = lock_toolchain_shared(store, version);
  if (!hold) return util::Err(std::move(hold).error());
  store.record_use(version);
  return std::optional<ToolchainHold>(std::move(hold).value());
}

util::Result<std::filesystem::path, StoreError> current_executable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return util::Err(StoreError{"can't find the running executable: " + error.message()});
  return path;
}

util::Result<std::optional<ToolchainHold>, StoreError> hold_toolchain_in_use() {
  auto executable = current_executable();
  if (!executable) return util::Err(std::move(executable).error());
  auto located = locate();
  if (!located) return std::optional<ToolchainHold>();
  return hold_toolchain_of(*located, *executable);
}

}  // namespace store
