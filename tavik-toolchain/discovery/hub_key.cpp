// The hub key of a program.
#include "discovery/hub_key.h"

#include <span>
#include <system_error>

#include "store/manifest.h"
#include "util/sha256.h"

namespace discovery {

std::string hub_key(const std::filesystem::path& executable) {
  std::filesystem::path directory = executable.parent_path();
  for (std::filesystem::path up : {directory.parent_path(), directory.parent_path().parent_path()})
    if (std::optional<std::string> version = store::manifest_version(up)) return *version;
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::canonical(directory, error);
  const std::string text = (error ? directory : canonical).string();
  util::Sha256Digest digest =
      util::sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return "dev-" + util::to_hex(std::span(digest).first(8));
}

}  // namespace discovery
