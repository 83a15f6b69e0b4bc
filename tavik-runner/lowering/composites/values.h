// Composite values of expressions: names of composite objects and their elements, slices and record fields,
// literals, aggregates, conversions, qualified expressions and calls with composite results.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"
#include "mir/operands.h"

namespace lowering::composites {

// The type that analysis recorded for an expression; none when it recorded none.
EntityRef expression_type(FunctionLowering& lowering, EntityRef expression);

// The result subtype of a function (aliases followed); none for other entities.
EntityRef function_result_type(environment::NodeStore& store, EntityRef function);
// Whether a type or subtype is an array or a record.
bool is_composite_type(FunctionLowering& lowering, EntityRef type);
// Whether an expression's value is an array or a record.
bool is_composite_expression(FunctionLowering& lowering, EntityRef expression);

// A part of an object that a name reaches: a composite place, or the address of a scalar element with its
// layout (the layout checks values stored there) and its storage.
struct NamedPart {
  mir::CompositeSource place;
  bool scalar = false;
  mir::AccessType access = mir::AccessType::U64;
};

// The part of a variable or constant of the function that a name denotes: the whole object, an element,
// a slice or a record field, at any depth.
LoweringResult<NamedPart> lower_name_part(FunctionLowering& lowering, EntityRef name);
// Lowers the index and slice-bound operands of a part name, from the innermost prefix outwards, into the
// statement's `part_operands` under the bindings in force, so that walks of the name through other views
// reuse those values.
LoweringResult<util::Unit> lower_part_operands(FunctionLowering& lowering, EntityRef name);

// Whether a name selects an element, a slice or a field of a composite object (rather than calling,
// converting or naming a whole object), or is the name of an alias of such a part, or of a composite
// object seen in its own index range, that the function did not bind.
bool is_element_name(FunctionLowering& lowering, EntityRef name);

// The position of the record element that a selected name selects; none for other names.
std::optional<std::uint32_t> selected_field_position(FunctionLowering& lowering, EntityRef name);

// Whether a name node is a dereference: `p.all` or an implicit one.
bool is_dereference(const vhdl_ast::Node* node);

// The scalar value of an element name: an indexed name of an array of scalars or a scalar record field.
LoweringResult<ScalarValue> lower_scalar_element(FunctionLowering& lowering, EntityRef name);

// The value of a composite expression. `context` is the layout of the place the value goes to, when known:
// aggregates with `others` take their index range from it.
LoweringResult<mir::CompositeSource> lower_composite(FunctionLowering& lowering, EntityRef expression,
                                                     std::optional<ScalarValue> context = std::nullopt);

// Whether names of a composite constant read the value that analysis knows, placed where lowering puts
// static data; otherwise elaboration computes and stores it.
bool reads_static_value(FunctionLowering& lowering, EntityRef constant);

// The value of the composite constant that elaboration stored under the scoped ID.
mir::CompositeSource lookup_constant(FunctionLowering& lowering, std::uint32_t constant);

// Temporary storage of `size` bytes for a value built by the statement: a frame buffer when the size is a
// small constant, else the temporary stack (`durable` keeps it past the statement).
mir::LocalIndex reserve_storage(FunctionLowering& lowering, ScalarValue size, bool durable);

// The element count and subtype checks of an assignment of the value to storage of the layout.
void push_assignment_checks(FunctionLowering& lowering, mir::CompositeSource value, ScalarValue layout);
// The value copied into the place, with the element count and subtype checks of an assignment.
void push_checked_copy(FunctionLowering& lowering, mir::CompositeSource value, mir::CompositeSource place);

}  // namespace lowering::composites
