// Objects that elaboration creates outside processes and subprograms, as lowered code reaches them (shared
// variables and protected objects by the scoped IDs of their variable entries), and the slot plans of
// protected types.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/node_store.h"

namespace lowering {

// A shared variable of an instance: the scoped ID of its entry in the instance's variable table, whose
// address is the variable's word (a scalar) or the protected object's block.
struct SharedVariableSlot {
  std::uint32_t scoped_id = 0;
  std::uint64_t subtype = 0;    // layout of a scalar variable's subtype
  environment::EntityRef type;  // the protected type body's type declaration; none for a scalar
  bool composite = false;       // an array or record, whose entry holds its value's layout
};

// A field of a protected object. A scalar takes its value word and the word of its subtype's layout after
// it, or, when the subtype's range is known only at run time, the words of its direction, left and right
// bound as the object was made; a scalar subtype declared with such a range takes an unused word and the
// same three; a composite takes the allocation ID of its value and an unused word, and so does a composite
// type or subtype, whose value, made with the bounds the object was made with, is kept for its layout (no
// allocation when the bounds are static); a file takes its file ID; a nested protected object lies in the
// block, taking its own type's slot count.
struct ProtectedField {
  enum class Kind : std::uint8_t { Scalar, Composite, File, Object, Subtype, Layout };
  Kind kind = Kind::Scalar;
  std::uint32_t slot = 0;
  std::uint64_t subtype = 0;    // a scalar's read-only heap address of the layout
  environment::EntityRef type;  // a nested object's protected type body declaration
};

// The block of 8-byte slots of a protected type's objects: slot 0 links the object to its instance scope,
// the fields follow in declaration order, then the path name and the instance name (the allocation ID of
// each STRING and an unused word).
struct ProtectedLayout {
  environment::EntityRef body;  // the type declaration whose definition is the protected type body
  std::unordered_map<environment::EntityRef, ProtectedField, environment::EntityRefHash> fields;
  std::uint32_t path_name_slot = 0;
  std::uint32_t instance_name_slot = 0;
  std::uint32_t slot_count = 0;
  std::optional<std::uint32_t> constructor;  // the function that initialises the fields, once lowered
};

}  // namespace lowering
