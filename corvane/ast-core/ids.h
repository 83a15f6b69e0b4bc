// Typed keys of the front end and references to nodes of any design unit.
#pragma once

#include <cstdint>

#include "util/entity_key.h"

namespace ast_core {

struct NodeTag {
  static constexpr const char* PREFIX = "n";
};
struct UnitTag {
  static constexpr const char* PREFIX = "u";
};
struct DiagnosticTag {
  static constexpr const char* PREFIX = "d";
};
struct LibraryTag {
  static constexpr const char* PREFIX = "lib";
};
struct FileTag {
  static constexpr const char* PREFIX = "f";
};

using NodeId = entity_map::Key<NodeTag>;
using UnitId = entity_map::Key<UnitTag>;
using DiagnosticId = entity_map::Key<DiagnosticTag>;
using LibraryId = entity_map::Key<LibraryTag>;
using FileId = entity_map::Key<FileTag>;

// A node of any design unit; a unit id of 0 means none.
struct EntityRef {
  UnitId unit;
  NodeId node;

  bool is_set() const { return unit.is_some(); }
  friend bool operator==(EntityRef, EntityRef) = default;
};

}  // namespace ast_core
