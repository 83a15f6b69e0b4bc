// Object access checks: reads of objects that may not be read, and assignment targets of the wrong class
// or that may not be written.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"

namespace vhdl_analyzer::objects {

enum class ObjectClass : std::uint8_t {
  Constant = 0,
  Signal = 1,
  Variable = 2,
  File = 3,
  Value = 4,
  None = 255
};
enum class Mode : std::uint8_t { In = 0, Out = 1, Inout = 2, Buffer = 3, Linkage = 4, None = 255 };

// Literals, operations, qualified expressions and allocators: expressions that never denote an object.
bool is_literal_or_operation(NodeKind kind);

// What the checks know of the units they read: the names already reported as not readable.
class AccessChecker {
 public:
  explicit AccessChecker(Context& context) : context_(context) {}

  // The class and mode of an interface object as its list gives them (ports are signals, generics
  // constants, parameters constants or variables by their mode).
  ObjectClass interface_class(EntityRef object);
  Mode interface_mode(EntityRef object) const;
  // The class of the object a declaration declares; None when it declares no object.
  ObjectClass entity_class(EntityRef entity);
  // The class of the object a target name denotes; None when there is nothing to check.
  ObjectClass target_class(EntityRef name);
  // An interface signal of a subprogram's parameter list.
  bool is_signal_parameter(EntityRef object);
  bool is_readable(EntityRef entity);
  bool is_writable(EntityRef name);

  // `not-readable` at every name under the node that reads an object that may not be read; with
  // `not_read` the node itself is written, and only the expressions nested in it are read.
  void check_reads(NodeId node, bool not_read);
  // `wrong-class` or `not-writable` for an assignment target; true when it passed.
  bool check_target(NodeId target, ObjectClass required);
  // The checks of every statement of the current unit.
  void check_unit(const unevaluated::ParentMap& parents);

 private:
  NodeId parent_in(EntityRef node);
  // A prefix of an access type: the selected, indexed or slice name denotes part of the designated object,
  // which is a variable whatever the prefix is.
  bool dereferences(EntityRef prefix);
  // Whether a name denotes a type or subtype, as the type mark of a conversion does.
  bool names_type(EntityRef name);
  // Whether a simple or selected name denotes a function, called there without arguments.
  bool names_function(EntityRef name);

  Context& context_;
  std::unordered_set<std::uint32_t> reported_;
};

}  // namespace vhdl_analyzer::objects
