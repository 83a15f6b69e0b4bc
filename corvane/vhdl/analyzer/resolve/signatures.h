// The formals of a subprogram as resolution sees them, and the mapping of an association list onto them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/tracer.h"

namespace vhdl_analyzer::resolve {

struct SignatureFormal {
  Designator name;
  EntityRef type;  // the formal's subtype
  bool has_default = false;
  EntityRef declaration;  // the interface object or implicit parameter
};

struct SubprogramSignature {
  SmallList<SignatureFormal, 4> formals;
  EntityRef return_type;  // unit 0 for a procedure
  bool is_function = false;
  std::uint16_t operation = 0xFFFF;  // the predefined operation of an implicit subprogram
  bool anonymous_formals = false;    // a predefined operator: its formals cannot be named
};

// The signature of a subprogram entity (aliases followed); none for other entities.
std::optional<SubprogramSignature> signature_of(const Context& context, EntityRef subprogram);
// A map entry of an argument associated with part of its formal (`r.a => 1`, `v(0) => x`) or through a
// conversion (`to_int(f) => n`): the argument's type is not the formal's.
inline constexpr std::size_t PARTIAL_FORMAL = std::size_t{1} << 31;
inline std::size_t formal_of_entry(std::size_t entry) { return entry & ~PARTIAL_FORMAL; }
inline bool takes_formal_type(std::size_t entry) { return (entry & PARTIAL_FORMAL) == 0; }

// The subtype of the part of its formal that a formal part selects, indexes or slices (`r.a`, `v(0)`,
// `m(1, 2).f`), read from the formal's subtype without resolving indexes: unset when it is not known here (a
// conversion around the formal, a type not known, a single index that may be a subtype), none when the part
// cannot be one of that formal (`r.a` of an integer formal), which rules the subprogram out.
std::optional<EntityRef> formal_part_subtype(const Context& context, const SignatureFormal& formal,
                                             NodeId formal_part, int depth = 0);

// For each argument, the formal it is associated with; none when the list does not fit the formals.
// `open_formals` holds, per argument, the formal part of a named open actual (which has no tracer).
std::optional<FormalMap> map_associations(const Context& context, const SubprogramSignature& signature,
                                          std::span<const std::unique_ptr<tracer::Tracer>> arguments,
                                          std::span<const NodeId> open_formals = {});

}  // namespace vhdl_analyzer::resolve
