// SHA-256 digests (FIPS 180-4) through OpenSSL's libcrypto.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace util {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::span<const std::uint8_t> bytes);

// A digest taken in parts: the same as `sha256` of the parts one after the other.
class Sha256 {
 public:
  Sha256();
  Sha256(const Sha256&);
  Sha256& operator=(const Sha256&);
  ~Sha256();
  void add(std::span<const std::uint8_t> bytes);
  Sha256Digest finish() const;

 private:
  // The state of libcrypto's SHA256_CTX, kept opaque here.
  alignas(8) std::array<std::uint8_t, 112> state_;
};

// Lower-case hexadecimal form of a digest.
std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace util
