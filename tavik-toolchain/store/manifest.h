// The `version` of a toolchain's manifest, `toolchain.toml` in the toolchain's directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace store {

// The manifest's `version` when the file reads and holds a non-empty one.
std::optional<std::string> manifest_version(const std::filesystem::path& toolchain_dir);

}  // namespace store
