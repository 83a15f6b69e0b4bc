// The session's tables keyed by names: source files of a library by path, and the units that looked a name
// up in a library and missed it (or were superseded under it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "session/canonical_folders.h"
#include "session/unit_name.h"

namespace session {

using LibraryKey = ast_core::LibraryId;
using FileKey = ast_core::FileId;
using UnitKey = ast_core::UnitId;

// The form under which a path is a key: made absolute with its links resolved when the file exists, else
// as given without "." components and doubled separators.
std::filesystem::path canonical_path(const std::filesystem::path& path);
// The same form, the folders of the path resolved once for all the paths that share them.
std::filesystem::path canonical_path(const std::filesystem::path& path, CanonicalFolders& folders);

class SourcePathTable {
 public:
  // Enters the file under (library, path); answers the file stored before under an equal key, or 0.
  FileKey insert(LibraryKey library, const std::filesystem::path& path, FileKey file);
  // Enters the file under (library, canonical_path(path)), the path made canonical only when the library's
  // paths are first searched or added to: the files of a library read from an archive are rarely looked up,
  // and resolving their paths walks the file system.
  void insert_later(LibraryKey library, std::filesystem::path path, FileKey file);
  FileKey find(LibraryKey library, const std::filesystem::path& path) const;

 private:
  // Enters the library's paths of insert_later, in their order.
  void settle(LibraryKey library) const;

  using Key = std::pair<LibraryKey, std::filesystem::path>;
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return mix_hash(key.first.value, std::filesystem::hash_value(key.second));
    }
  };
  mutable std::unordered_map<Key, FileKey, Hash> files_;
  mutable std::unordered_map<std::uint32_t, std::vector<std::pair<std::filesystem::path, FileKey>>> later_;
};

// Per (library, design-unit name) a list of unit keys in the order they were recorded.
class UnitListTable {
 public:
  void record(LibraryKey library, const DesignUnitName& name, UnitKey unit);
  // Takes the list out of the table; empty when there is none.
  std::vector<UnitKey> take(LibraryKey library, const DesignUnitName& name);
  const std::vector<UnitKey>* get(LibraryKey library, const DesignUnitName& name) const;
  // Removes one unit from the list of (library, name), dropping an emptied list.
  void remove(LibraryKey library, const DesignUnitName& name, UnitKey unit);
  // Takes out every list of the library (of every library for 0) and appends their units to `out`.
  void drain(LibraryKey library, std::vector<UnitKey>& out);
  bool empty() const { return lists_.empty(); }

 private:
  using Key = std::pair<LibraryKey, DesignUnitName>;
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return mix_hash(key.first.value, hash_unit_name(key.second));
    }
  };
  std::unordered_map<Key, std::vector<UnitKey>, Hash> lists_;
};

}  // namespace session
