// A shared hold on an installed toolchain: while a program of the toolchain runs, it cannot be removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "store/store.h"
#include "util/result.h"

namespace store {

// A shared lock on `<root>/locks/<version>.lock` (none in a read-only store); released when dropped.
class ToolchainHold {
 public:
  ToolchainHold() = default;
  explicit ToolchainHold(int fd) : fd_(fd) {}
  ToolchainHold(ToolchainHold&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ToolchainHold& operator=(ToolchainHold&& other) noexcept;
  ToolchainHold(const ToolchainHold&) = delete;
  ToolchainHold& operator=(const ToolchainHold&) = delete;
  ~ToolchainHold();

  bool locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Takes the shared lock of an installed version (waiting while an exclusive one is held) and checks that
// the version is still installed.
util::Result<ToolchainHold, StoreError> lock_toolchain_shared(const Store& store, std::string_view version);

// The hold of the toolchain that contains `executable` (its canonical path below `<root>/toolchains/<v>`,
// whose manifest names `v`), recording the version's use; nothing when it lies in no toolchain.
util::Result<std::optional<ToolchainHold>, StoreError> hold_toolchain_of(
    const Store& store, const std::filesystem::path& executable);

// The same for the running executable in the located store; nothing to hold without a known store root.
util::Result<std::optional<ToolchainHold>, StoreError> hold_toolchain_in_use();

// The path of the running executable.
util::Result<std::filesystem::path, StoreError> current_executable();

}  // namespace store
