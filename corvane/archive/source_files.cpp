#include "archive/source_files.h"

#include <span>
#include <vector>

#include "archive/codec/wire.h"

namespace archive {

namespace {

bool is_text(const std::string& bytes) {
  return codec::is_utf8(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<FileLocation> absolute_location(const std::filesystem::path& path) {
  if (!is_text(path.native())) return std::nullopt;
  FileLocation location;
  location.kind = FileLocation::Kind::Absolute;
  location.text = path.native();
  return location;
}

}  // namespace

std::optional<FileLocation> relative_location(const std::filesystem::path& base,
                                              const std::filesystem::path& path) {
  std::vector<std::filesystem::path> base_parts(base.begin(), base.end());
  std::vector<std::filesystem::path> path_parts(path.begin(), path.end());
  std::size_t common = 0;
  while (common < base_parts.size() && common < path_parts.size() && base_parts[common] == path_parts[common])
    ++common;
  if (common == 0) return absolute_location(path);
  FileLocation location;
  location.kind = FileLocation::Kind::Relative;
  for (std::size_t i = common; i < base_parts.size(); ++i) location.components.push_back("..");
  for (std::size_t i = common; i < path_parts.size(); ++i) {
    const std::filesystem::path& part = path_parts[i];
    if (part == "." || part == ".." || part.has_root_name() || part.has_root_directory() || part.empty() ||
        !is_text(part.native()))
      return absolute_location(path);
    location.components.push_back(part.native());
  }
  return location;
}

std::filesystem::path resolve_file_location(const std::filesystem::path& archive_folder,
                                            const FileLocation& location) {
  switch (location.kind) {
    case FileLocation::Kind::Relative: {
      std::filesystem::path path = archive_folder;
      for (const std::string& component : location.components) {
        if (component == "..")
          path = path.parent_path();
        else
          path /= component;
      }
      return path;
    }
    case FileLocation::Kind::Absolute:
    case FileLocation::Kind::Builtin:
      break;
  }
  return std::filesystem::path(location.text);
}

bool same_source_name(const source::file::SourceName& a, const source::file::SourceName& b) {
  if (a.index() != b.index()) return false;
  if (const auto* path = std::get_if<source::file::PathName>(&a))
    return path->path == std::get<source::file::PathName>(b).path;
  if (const auto* builtin = std::get_if<source::file::BuiltinName>(&a))
    return builtin->name == std::get<source::file::BuiltinName>(b).name;
  return std::get<source::file::MemoryName>(a).name == std::get<source::file::MemoryName>(b).name;
}

}  // namespace archive
