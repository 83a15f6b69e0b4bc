// The formals of a subprogram as resolution sees them, and the mapping of an association list onto them.
#pragma once

#include <optional>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/tracer.h"

namespace vhdl_analyzer::resolve {

struct SignatureFormal {
  Designator name;
  EntityRef type;  // the formal's subtype
  bool has_default = false;
};

struct SubprogramSignature {
  std::vector<SignatureFormal> formals;
  EntityRef return_type;  // unit 0 for a procedure
  bool is_function = false;
  std::uint16_t operation = 0xFFFF;  // the predefined operation of an implicit subprogram
};

// The signature of a subprogram entity (aliases followed); none for other entities.
std::optional<SubprogramSignature> signature_of(const Context& context, EntityRef subprogram);
// For each argument, the formal it is associated with; none when the list does not fit the formals.
std::optional<FormalMap> map_associations(const Context& context, const SubprogramSignature& signature,
                                          const std::vector<std::unique_ptr<tracer::Tracer>>& arguments);

}  // namespace vhdl_analyzer::resolve
