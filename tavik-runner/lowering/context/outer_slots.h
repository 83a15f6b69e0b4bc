// Objects of the frames around a nested subprogram. A subprogram declared in a process or in another
// subprogram receives the address of the frame around it in local 0 (a method in local 1); each frame around
// that one holds its own link there. The bindings of the frame around enter the nested function one level
// further out
// (`lowered::Outer`) and are loaded through the links where they are used.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "lowering/context/function_lowering.h"

namespace lowering {

// The package instantiation declaring a package instance, by the regions holding the instance's code.
using InstanceHomes = std::unordered_map<EntityRef, EntityRef, EntityRefHash>;

// The process statement or subprogram body whose frame encloses a subprogram body, and the number of frames
// around the body: 0 when no process or subprogram encloses it. The code of a package instance lies where its
// instantiation does. A method of a protected type declared in a process or subprogram is enclosed by that
// frame: it receives its object first and the link to the frame after it. A protected type body stands for
// the constructor of its type, which is linked the same way.
struct EnclosingFrame {
  EntityRef owner;
  std::uint32_t depth = 0;
  bool method = false;
};
EnclosingFrame enclosing_frame(environment::NodeStore& store, EntityRef body,
                               const InstanceHomes& homes = {});

// Whether the body or a body nested in it lies inside the process statement or subprogram body.
bool lies_inside(environment::NodeStore& store, EntityRef body, EntityRef frame,
                 const InstanceHomes& homes = {});

// Enters the bindings of the frame around a nested function into its bindings, one level further out.
void enter_enclosing_bindings(FunctionLowering& lowering, const Bindings& enclosing);

// The link that a call passes to a callee declared in the frame `owner`: the address of that frame, which is
// the current one or one around it; none when the current function lies outside it.
std::optional<ScalarValue> static_link(FunctionLowering& lowering, EntityRef owner);

// The value as the current frame reaches it. The locals of an object of an enclosing frame are loaded
// through the links; a scalar variable there becomes the word of its slot. Other values come back as they
// are, and nothing is emitted for them.
LoweredValue outer_slot_address(FunctionLowering& lowering, const LoweredValue& value);

// The binding of a declaration as the current frame reaches it, or none. A composite shared variable of the
// design is looked up as the composite it holds.
std::optional<LoweredValue> bound_value(FunctionLowering& lowering, EntityRef declaration);

// A binding as the frame that holds it sees it, for questions about its kind; emits nothing.
const LoweredValue& own_view(const LoweredValue& value);

}  // namespace lowering
