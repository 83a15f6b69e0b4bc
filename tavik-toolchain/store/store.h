// The local store of toolchains: where it is, the paths below its root and its settings.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.h"

namespace store {

struct StoreError {
  std::string message;
  friend bool operator==(const StoreError&, const StoreError&) = default;
};

// `<root>/store.toml`; a missing or unreadable file gives the defaults.
struct Settings {
  bool read_only = false;
};

class Store {
 public:
  Store(std::filesystem::path root, Settings settings) : root_(std::move(root)), settings_(settings) {}

  const std::filesystem::path& root() const { return root_; }
  const Settings& settings() const { return settings_; }

  std::filesystem::path run_dir() const { return root_ / "run"; }
  std::filesystem::path toolchains_dir() const { return root_ / "toolchains"; }
  std::filesystem::path locks_dir() const { return root_ / "locks"; }
  std::filesystem::path usage_dir() const { return root_ / "usage"; }
  std::filesystem::path settings_path() const { return root_ / "store.toml"; }
  // `<root>/run/simulators/<hub key>`: where the runners of one hub key put their server markers.
  std::filesystem::path simulators_dir(std::string_view hub_key) const {
    return run_dir() / "simulators" / std::string(hub_key);
  }

  // Creates the root and its missing parents.
  util::Status<StoreError> create_root() const;
  // Marks a toolchain version as used now (`<root>/usage/<version>`); does nothing in a read-only store and
  // ignores every failure.
  void record_use(std::string_view version) const;

 private:
  std::filesystem::path root_;
  Settings settings_;
};

// The store: `TAVIK_HOME` when set and not empty (made absolute when possible), else `$XDG_DATA_HOME/tavik`,
// else `$HOME/.local/share/tavik`; its settings read from `store.toml`. No file-system effect.
util::Result<Store, StoreError> locate();

// The settings in a `store.toml` file; defaults when it is missing or does not read.
Settings read_settings(const std::filesystem::path& path);

}  // namespace store
