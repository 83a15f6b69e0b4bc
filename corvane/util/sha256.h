// SHA-256 digests (FIPS 180-4) through OpenSSL's libcrypto.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace util {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);

// Lower-case hexadecimal form of a digest.
std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace util
