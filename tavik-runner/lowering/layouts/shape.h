// The shape of a type or subtype: a scalar, an array with the index ranges and element fixed so far, a record
// with its element subtypes, or a type without a value layout. Shapes name the nodes that carry the
// constraints; no bound is evaluated here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lowering/layouts/internal_error.h"

namespace lowering::layouts {

using ast_core::EntityRef;
using environment::NodeStore;

namespace shape {
struct Scalar {
  bool is_float = false;
  bool is_access = false;
  friend bool operator==(const Scalar&, const Scalar&) = default;
};
struct Array {
  std::vector<EntityRef> constraints;  // one index range per dimension fixed so far
  EntityRef element;
  std::uint64_t dimensions = 0;
  friend bool operator==(const Array&, const Array&) = default;
};
struct Record {
  std::vector<EntityRef> elements;  // the subtype of each element, in declaration order
  friend bool operator==(const Record&, const Record&) = default;
};
// A type without a value layout: "file type", "protected type" or "generic type".
struct Other {
  std::string_view name;
  friend bool operator==(const Other&, const Other&) = default;
};
}  // namespace shape

using Shape = std::variant<shape::Scalar, shape::Array, shape::Record, shape::Other>;

// "Scalar { float: false, access: true }", "Array { constraints: [u1:n3], element: u1:n4, dimensions: 1 }".
std::string to_text(const Shape& shape);

// The shape of the type or subtype that the node denotes.
Internal<Shape> resolve_shape(NodeStore& store, EntityRef node);
// The shape of a type definition; `constrained` says whether a constrained array's ranges count.
Internal<Shape> type_definition_shape(NodeStore& store, EntityRef definition, bool constrained);
// The shape of `base` narrowed by a constraint node.
Internal<Shape> constrain_shape(NodeStore& store, EntityRef base, EntityRef constraint);
// The element designators of the base record type of a record subtype.
Internal<std::vector<vhdl_ast::Designator>> record_base(NodeStore& store, EntityRef subtype);

// Array or record; false when the shape does not resolve.
bool shape_is_composite(NodeStore& store, EntityRef node);
// An access (or incomplete) type; false when the shape does not resolve.
bool shape_is_access(NodeStore& store, EntityRef node);
// Whether some index range, at any depth, is still open.
Internal<bool> is_unconstrained(NodeStore& store, EntityRef node);
// Whether some index range, at any depth, is fixed.
Internal<bool> has_index_constraint(NodeStore& store, EntityRef node);
// Whether the whole layout is known without running code; false when the shape does not resolve.
bool shape_is_static(NodeStore& store, EntityRef node);
bool shape_is_static(NodeStore& store, const Shape& shape);

}  // namespace lowering::layouts
