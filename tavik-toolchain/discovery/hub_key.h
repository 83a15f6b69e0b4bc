// The hub key of a program: which hub, and which runners' simulator directory, it belongs to.
#pragma once

#include <filesystem>
#include <string>

namespace discovery {

// The `version` of the `toolchain.toml` two directories above the executable (`<toolchain>/bin/<program>`),
// else three above; without one, "dev-" and 16 lower-case hexadecimal digits of the SHA-256 of the
// canonical path of the executable's directory, so that programs installed side by side share the key.
std::string hub_key(const std::filesystem::path& executable);

}  // namespace discovery
