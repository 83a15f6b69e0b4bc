// The expanded body of an archive kept in a file beside it, so that an archive read by every session (the
// built-in libraries) is decompressed once rather than at each start. The kept body is taken only while the
// archive is the very file it was expanded from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace archive {

// The file beside the archive that holds its expanded body: the archive's name followed by ".expanded".
std::filesystem::path expanded_body_path(const std::filesystem::path& archive);

// Expands the archive (with every check of its header and compressed stream) and keeps the body beside
// it; false when it could not, which costs only the speed-up.
bool keep_expanded_body(const std::filesystem::path& archive);

// The kept body of the archive, when one was kept of the file now at the path; none otherwise.
std::optional<std::vector<std::uint8_t>> read_expanded_body(const std::filesystem::path& archive);

}  // namespace archive
