// std_logic_1164 operations on single values.
#include "lowering/calls/ieee_scalar_calls.h"

#include <string>
#include <vector>

#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/signals/signal_access.h"
#include "session/library_session.h"
#include "vhdl/ast/node.h"

namespace lowering::calls {

namespace {

// The simple name of a type mark node, in lower case; empty for other nodes.
std::string type_mark_text(environment::NodeStore& store, EntityRef mark) {
  const vhdl_ast::Node* node = store.vhdl_node(mark);
  if (node == nullptr) return {};
  if (const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>()) {
    if (indication->constraint.is_some() || indication->resolution_indication.is_some()) return {};
    return type_mark_text(store, EntityRef{mark.unit, indication->type_mark});
  }
  const auto* name = node->get_if<vhdl_ast::SimpleName>();
  return name != nullptr ? environment::identifier_text(name->identifier) : std::string();
}

std::string designator_text(const vhdl_ast::Designator& designator) {
  if (designator.kind == vhdl_ast::Designator::Kind::Operator)
    return std::string(names::spelling(designator.op));
  if (designator.kind == vhdl_ast::Designator::Kind::Identifier)
    return environment::identifier_text(designator.identifier);
  return {};
}

}  // namespace

std::optional<mir::ieee::Implementation> scalar_ieee_operation(LoweringContext& context,
                                                               EntityRef subprogram) {
  std::optional<mir::ieee::Implementation> found = ieee_operation(context, subprogram);
  using Kind = mir::ieee::Implementation::Kind;
  if (found &&
      (found->kind == Kind::Predefined1s || found->kind == Kind::Predefined2s || found->kind == Kind::Edge))
    return found;
  return std::nullopt;
}

namespace {

// A subprogram of std_logic_1164 or numeric_std by its designator and the simple type marks of its
// parameters and result (empty for a procedure).
struct IeeeSignature {
  mir::ieee::Package package = mir::ieee::Package::std_logic_1164;
  bool is_function = false;
  std::string name;
  std::vector<std::string> parameters;
  std::string result;
};

std::optional<IeeeSignature> ieee_signature(LoweringContext& context, EntityRef subprogram) {
  if (!context.ieee_builtins) return std::nullopt;
  environment::NodeStore& store = context.store;
  const session::LibrarySession& session = store.session();
  if (!session.unit_exists(subprogram.unit)) return std::nullopt;
  const session::UnitRecord& record = session.unit(subprogram.unit);
  if (!session.library(record.library).name.view().eq_ignore_case(names::Identifier::basic("ieee")))
    return std::nullopt;
  IeeeSignature signature;
  if (record.name.first.view().eq_ignore_case(names::Identifier::basic("numeric_std")))
    signature.package = mir::ieee::Package::numeric_std;
  else if (!record.name.first.view().eq_ignore_case(names::Identifier::basic("std_logic_1164")))
    return std::nullopt;
  const vhdl_ast::Node* node = store.vhdl_node(subprogram);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::SubprogramDeclaration>() : nullptr;
  if (declaration == nullptr) return std::nullopt;
  signature.is_function = declaration->is_function;
  signature.name = designator_text(declaration->name);
  for (ast_core::NodeId id : declaration->parameters) {
    const vhdl_ast::Node* parameter = store.vhdl_node(EntityRef{subprogram.unit, id});
    const auto* object =
        parameter != nullptr ? parameter->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
    if (object == nullptr) return std::nullopt;
    signature.parameters.push_back(type_mark_text(store, EntityRef{subprogram.unit, object->subtype}));
  }
  if (signature.is_function)
    signature.result = type_mark_text(store, EntityRef{subprogram.unit, declaration->return_type});
  return signature;
}

}  // namespace

namespace {

std::optional<mir::ieee::Implementation> find_ieee_operation(LoweringContext& context, EntityRef subprogram) {
  std::optional<IeeeSignature> signature = ieee_signature(context, subprogram);
  if (!signature || !signature->is_function) return std::nullopt;
  static const std::vector<mir::ieee::KnownOperation> rows = mir::ieee::known_operations();
  for (const mir::ieee::KnownOperation& row : rows) {
    if (row.package != signature->package || row.name != signature->name || row.result != signature->result ||
        row.parameters.size() != signature->parameters.size())
      continue;
    bool same = true;
    for (std::size_t i = 0; i < signature->parameters.size(); ++i)
      same = same && row.parameters[i] == signature->parameters[i];
    if (!same) continue;
    return row.implementation;
  }
  return std::nullopt;
}

}  // namespace

std::optional<mir::ieee::Implementation> ieee_operation(LoweringContext& context, EntityRef subprogram) {
  if (!context.ieee_builtins) return std::nullopt;
  auto found = context.ieee_operations.find(subprogram);
  if (found == context.ieee_operations.end())
    found = context.ieee_operations.emplace(subprogram, find_ieee_operation(context, subprogram)).first;
  return found->second;
}

bool is_ieee_vector_write(LoweringContext& context, EntityRef procedure) {
  std::optional<IeeeSignature> signature = ieee_signature(context, procedure);
  return signature && !signature->is_function && signature->package == mir::ieee::Package::std_logic_1164 &&
         signature->name == "write" &&
         signature->parameters == std::vector<std::string>{"line", "std_ulogic_vector", "side", "width"};
}

ScalarValue push_scalar_ieee_operation(FunctionLowering& lowering, const mir::ieee::Implementation& operation,
                                       std::span<const ScalarValue> operands) {
  mir::LocalIndex result = lowering.new_local();
  if (operation.kind == mir::ieee::Implementation::Kind::Predefined1s) {
    lowering.push(mir::ins::CallPredefined1sTo1s{operation.predefined1s, operands[0], result});
  } else {
    lowering.push(mir::ins::CallPredefined2sTo1s{operation.predefined2s, operands[0], operands[1], result});
  }
  return ScalarValue::local(result);
}

LoweringResult<ScalarValue> push_edge(FunctionLowering& lowering, bool rising, EntityRef signal_name) {
  std::optional<SignalSlot> slot = signals::signal_of_name(lowering, signal_name);
  if (!slot) return util::Err{lowering.not_supported(signal_name, "edge functions of signals of this kind")};
  mir::LocalIndex index = signals::signal_index(lowering, *slot);
  auto property = [&lowering, index](mir::SignalPropertyKind kind) {
    mir::LocalIndex result = lowering.new_local();
    lowering.push(mir::ins::SignalPropertyScalar{ScalarValue::local(index), kind, result});
    return ScalarValue::local(result);
  };
  ScalarValue event = property(mir::SignalPropertyKind::HasEvent);
  ScalarValue value = property(mir::SignalPropertyKind::Value);
  ScalarValue last = property(mir::SignalPropertyKind::LastValue);
  mir::LocalIndex edge = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{
      rising ? mir::Predefined2sTo1s::StdUlogicRisingEdge : mir::Predefined2sTo1s::StdUlogicFallingEdge,
      value, last, edge});
  // Both are 0 or 1: their minimum is their conjunction.
  mir::LocalIndex result = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::EnumMinimum, event,
                                               ScalarValue::local(edge), result});
  return ScalarValue::local(result);
}

}  // namespace lowering::calls
