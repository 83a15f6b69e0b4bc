#include "util/sha256.h"

// The one-shot digest of the EVP layer first initialises the library and fetches the algorithm from its
// provider, about a millisecond at every start of the program; the direct SHA-256 functions need neither and
// use the same processor-specific code.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <new>

#include "util/fatal.h"

namespace util {

Sha256Digest sha256(std::span<const std::uint8_t> bytes) {
  Sha256Digest digest{};
  SHA256_CTX context;
  if (SHA256_Init(&context) != 1 || SHA256_Update(&context, bytes.data(), bytes.size()) != 1 ||
      SHA256_Final(digest.data(), &context) != 1)
    fatal("SHA-256 is always available from libcrypto");
  return digest;
}

static_assert(sizeof(SHA256_CTX) <= 112 && alignof(SHA256_CTX) <= 8,
              "the state of a digest taken in parts holds SHA256_CTX");

namespace {

SHA256_CTX* context_in(std::array<std::uint8_t, 112>& state) {
  return std::launder(reinterpret_cast<SHA256_CTX*>(state.data()));
}

}  // namespace

Sha256::Sha256() {
  if (SHA256_Init(new (state_.data()) SHA256_CTX{}) != 1) fatal("SHA-256 is always available from libcrypto");
}
Sha256::Sha256(const Sha256& other) {
  new (state_.data()) SHA256_CTX(*context_in(const_cast<Sha256&>(other).state_));
}
Sha256& Sha256::operator=(const Sha256& other) {
  *context_in(state_) = *context_in(const_cast<Sha256&>(other).state_);
  return *this;
}
Sha256::~Sha256() = default;

void Sha256::add(std::span<const std::uint8_t> bytes) {
  if (SHA256_Update(context_in(state_), bytes.data(), bytes.size()) != 1)
    fatal("SHA-256 is always available from libcrypto");
}

Sha256Digest Sha256::finish() const {
  SHA256_CTX context = *context_in(const_cast<Sha256*>(this)->state_);
  Sha256Digest digest{};
  if (SHA256_Final(digest.data(), &context) != 1) fatal("SHA-256 is always available from libcrypto");
  return digest;
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    text.push_back(DIGITS[b >> 4]);
    text.push_back(DIGITS[b & 15]);
  }
  return text;
}

}  // namespace util
