// The `version` of a toolchain's manifest.
#include "store/manifest.h"

#include <toml++/toml.h>

namespace store {

std::optional<std::string> manifest_version(const std::filesystem::path& toolchain_dir) {
  try {
    toml::table table = toml::parse_file((toolchain_dir / "toolchain.toml").string());
    std::optional<std::string> version = table["version"].value<std::string>();
    if (version && !version->empty()) return version;
  } catch (const toml::parse_error&) {
    // A missing or unreadable manifest names no version.
  }
  return std::nullopt;
}

}  // namespace store
