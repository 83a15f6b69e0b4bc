#include "session/lookup_tables.h"

#include <algorithm>
#include <system_error>

namespace session {

std::filesystem::path canonical_path(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::canonical(path, error);
  if (!error) return resolved;
  return path.lexically_normal();
}

std::filesystem::path canonical_path(const std::filesystem::path& path, CanonicalFolders& folders) {
  std::error_code error;
  std::filesystem::path resolved = folders.canonical(path, error);
  if (!error) return resolved;
  return path.lexically_normal();
}

FileKey SourcePathTable::insert(LibraryKey library, const std::filesystem::path& path, FileKey file) {
  settle(library);
  auto [it, inserted] = files_.try_emplace(Key{library, path}, file);
  if (inserted) return FileKey::none();
  return std::exchange(it->second, file);
}

void SourcePathTable::insert_later(LibraryKey library, std::filesystem::path path, FileKey file) {
  later_[library.value].emplace_back(std::move(path), file);
}

void SourcePathTable::settle(LibraryKey library) const {
  if (later_.empty()) return;
  auto it = later_.find(library.value);
  if (it == later_.end()) return;
  CanonicalFolders folders;
  for (auto& [path, file] : it->second) {
    files_.insert_or_assign(Key{library, canonical_path(path, folders)}, file);
  }
  later_.erase(it);
}

FileKey SourcePathTable::find(LibraryKey library, const std::filesystem::path& path) const {
  settle(library);
  if (files_.empty()) return FileKey::none();
  auto it = files_.find(Key{library, path});
  return it == files_.end() ? FileKey::none() : it->second;
}

void UnitListTable::record(LibraryKey library, const DesignUnitName& name, UnitKey unit) {
  lists_[Key{library, name}].push_back(unit);
}

std::vector<UnitKey> UnitListTable::take(LibraryKey library, const DesignUnitName& name) {
  if (lists_.empty()) return {};
  auto it = lists_.find(Key{library, name});
  if (it == lists_.end()) return {};
  std::vector<UnitKey> units = std::move(it->second);
  lists_.erase(it);
  return units;
}

const std::vector<UnitKey>* UnitListTable::get(LibraryKey library, const DesignUnitName& name) const {
  if (lists_.empty()) return nullptr;
  auto it = lists_.find(Key{library, name});
  return it == lists_.end() ? nullptr : &it->second;
}

void UnitListTable::remove(LibraryKey library, const DesignUnitName& name, UnitKey unit) {
  auto it = lists_.find(Key{library, name});
  if (it == lists_.end()) return;
  std::erase(it->second, unit);
  if (it->second.empty()) lists_.erase(it);
}

void UnitListTable::drain(LibraryKey library, std::vector<UnitKey>& out) {
  for (auto it = lists_.begin(); it != lists_.end();) {
    if (library && it->first.first != library) {
      ++it;
      continue;
    }
    out.insert(out.end(), it->second.begin(), it->second.end());
    it = lists_.erase(it);
  }
}

}  // namespace session
