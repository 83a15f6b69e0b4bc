// The local store of toolchains: where it is, the paths below its root and its settings.
#include "store/store.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <toml++/toml.h>

namespace store {
namespace {

const char* non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

util::Status<StoreError> Store::create_root() const {
  std::error_code error;
  std::filesystem::create_directories(root_, error);
  if (error)
    return util::Err(StoreError{"cannot create the directory " + root_.string() + ": " + error.message()});
  return util::Unit{};
}

void Store::record_use(std::string_view version) const {
  if (settings_.read_only) return;
  std::error_code error;
  std::filesystem::create_directories(usage_dir(), error);
  std::filesystem::path path = usage_dir() / std::string(version);
  { std::ofstream touched(path, std::ios::trunc); }
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), error);
}

Settings read_settings(const std::filesystem::path& path) {
  Settings settings;
  try {
    toml::table table = toml::parse_file(path.string());
    settings.read_only = table["read_only"].value_or(false);
  } catch (const toml::parse_error&) {
    // A missing or unreadable file counts as the defaults.
  }
  return settings;
}

util::Result<Store, StoreError> locate() {
  std::filesystem::path root;
  if (const char* home = non_empty_env("TAVIK_HOME")) {
    std::error_code error;
    root = std::filesystem::absolute(home, error);
    if (error) root = home;
  } else if (const char* data = non_empty_env("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    root = std::filesystem::path(data) / "tavik";
  } else if (const char* user_home = non_empty_env("HOME")) {
    root = std::filesystem::path(user_home) / ".local" / "share" / "tavik";
  } else {
    return util::Err(
        StoreError{"no home directory is known; set TAVIK_HOME to the directory of the Tavik store"});
  }
  Settings settings = read_settings(root / "store.toml");
  return Store(std::move(root), settings);
}

}  // namespace store
