// How values of a subtype are stored: the narrowest access type of a scalar, the alignment of a value, the
// element storage of a vector; and the index subtypes and access constraints that layouts need.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "lowering/layouts/shape.h"
#include "mir/enums.h"

namespace lowering::layouts {

// The narrowest storage of the integer range low to high (low at most high).
mir::AccessType range_access_type(std::int64_t low, std::int64_t high);
// The storage of a scalar of the subtype, decided by its base type's range.
Internal<mir::AccessType> scalar_access_type(NodeStore& store, EntityRef subtype);
// The base-2 logarithm of the alignment of a value of the subtype.
Internal<std::uint8_t> alignment_log2(NodeStore& store, EntityRef subtype);
// The element storage of a one-dimensional array of non-access scalars; none for other subtypes.
Internal<std::optional<mir::AccessType>> vector_element_access_type(NodeStore& store, EntityRef subtype);
// The index subtype of dimension `index` (from 0) of the base array type of the subtype.
Internal<EntityRef> array_index_subtype(NodeStore& store, EntityRef subtype, std::uint64_t index);

// The designated subtype of an access subtype and the index or record constraint that it puts on it.
struct AccessConstraint {
  EntityRef designated;
  EntityRef constraint;
  friend bool operator==(const AccessConstraint&, const AccessConstraint&) = default;
};
Internal<std::optional<AccessConstraint>> access_constraint_of(NodeStore& store, EntityRef subtype);

// The alignment exponent and size in bytes of an access type's storage.
constexpr std::uint8_t access_alignment_log2(mir::AccessType access) {
  switch (access) {
    case mir::AccessType::U8:
    case mir::AccessType::I8:
      return 0;
    case mir::AccessType::U16:
    case mir::AccessType::I16:
      return 1;
    case mir::AccessType::U32:
    case mir::AccessType::I32:
      return 2;
    case mir::AccessType::U64:
      return 3;
  }
  return 3;
}

}  // namespace lowering::layouts
