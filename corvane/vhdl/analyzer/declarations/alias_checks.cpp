#include "vhdl/analyzer/declarations/alias_checks.h"

#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

void report(Context& context, NodeId at) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::InvalidAlias));
}

// Expressions whose value is not an object.
bool is_value_expression(NodeKind kind) {
  switch (kind) {
    case NodeKind::FunctionCall:
    case NodeKind::TypeConversion:
    case NodeKind::QualifiedExpression:
    case NodeKind::NumericLiteral:
    case NodeKind::PhysicalLiteral:
    case NodeKind::StringLiteral:
    case NodeKind::BitStringLiteral:
    case NodeKind::NullLiteral:
    case NodeKind::Aggregate:
    case NodeKind::ParenthesizedExpression:
    case NodeKind::UnaryOperation:
    case NodeKind::BinaryOperation:
    case NodeKind::Allocator:
      return true;
    default:
      return false;
  }
}

// Named entities that are neither objects nor values an object alias could denote.
bool is_nonobject(NodeKind kind) {
  switch (kind) {
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::SubprogramInstantiationDeclaration:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::InterfaceSubprogramDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::ComponentDeclaration:
    case NodeKind::EntityDeclaration:
    case NodeKind::EnumerationLiteral:
    case NodeKind::PhysicalUnit:
      return true;
    default:
      return false;
  }
}

// An indexed or sliced form whose prefix is a type mark (a conversion, a constrained subtype) or a function
// that does not return an access value (a call): its value is not an object.
bool is_call_or_conversion(const Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  NodeId applied;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) applied = apply->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) applied = slicing->prefix;
  if (!applied.is_some()) return false;
  EntityRef prefix = unalias(context, name_target(context, context.here(applied)));
  if (!prefix.is_set()) return false;
  NodeKind kind = context.kind(prefix);
  if (kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration) return true;
  if (kind == NodeKind::EnumerationLiteral || !is_overloadable(context, prefix)) return false;
  const TypeProfile& profile = cached_type_profile(context, prefix);
  return profile.complete && profile.result.is_set() &&
         base_type_definition(context, profile.result).code != DefinitionCode::Access &&
         !is_unknown(base_type_definition(context, profile.result).code);
}

}  // namespace

bool is_applied_type_mark(Context& context, NodeId name) {
  const Node& node = context.current().node(name);
  NodeId prefix;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) prefix = apply->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) prefix = slicing->prefix;
  if (!prefix.is_some()) return false;
  NodeKind kind = context.current().node(prefix).kind();
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return false;
  EntityRef mark = bind_name_by_lookup(context, prefix);
  if (!mark.is_set() || context.error_node(mark)) return false;
  // An alias is a type mark when it aliases a type; one of an object or of a part of one is not.
  if (context.kind(mark) == NodeKind::AliasDeclaration) mark = unalias(context, mark);
  return context.kind(mark) != NodeKind::AliasDeclaration && context.type_entity(mark).has_value();
}

namespace {

bool is_label(const Context& context, EntityRef entity) {
  return context.concurrent_statement(entity).has_value() || context.sequential_statement(entity).has_value();
}

// The declarations a simple name, operator symbol or character literal denotes here.
std::optional<Designator> designator_of(const Node& node) {
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) return Designator::of(simple->identifier);
  if (const auto* op = node.get_if<vhdl_ast::OperatorSymbol>()) return Designator::of_operator(op->op);
  if (const auto* character = node.get_if<vhdl_ast::CharacterLiteral>())
    return Designator::of_character(character->character);
  return std::nullopt;
}

// Several overloaded meanings and no signature to choose one.
void check_unselected(Context& context, NodeId name) {
  std::optional<Designator> designator = designator_of(context.current().node(name));
  if (!designator) return;
  Candidates candidates = visible_declarations(context, *designator);
  if (candidates.size() < 2) return;
  for (EntityRef candidate : candidates)
    if (!is_overloadable(context, candidate)) return;
  report(context, name);
}

// The subtype indication of an object alias names a type of the aliased object's base type:
// `type-mismatch` at the aliased name when `named`, the subtype of what it names, is of another type.
// Types not known here match anything.
void check_named_type(Context& context, NodeId name, NodeId subtype, EntityRef named) {
  EntityRef expected = context.here(subtype);
  EntityRef wanted = base_type(context, expected);
  EntityRef found = base_type(context, named);
  if (!wanted.is_set() || !found.is_set() || wanted == found) return;
  for (EntityRef type : {wanted, found}) {
    if (context.error_node(type) || !context.type_entity(type)) return;
    DefinitionCode code = base_type_definition(context, type).code;
    if (is_unknown(code) || code == DefinitionCode::Generic || code == DefinitionCode::Incomplete) return;
  }
  EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::TypeMismatch, {},
                                         vhdl_diagnostic::TypeMismatch{expected, found});
  set_name_target(context, name, error);
}

// The check above for a declared object.
void check_object_type(Context& context, NodeId name, NodeId subtype, EntityRef object) {
  NodeKind kind = context.kind(object);
  if (kind != NodeKind::SignalDeclaration && kind != NodeKind::ConstantDeclaration &&
      kind != NodeKind::VariableDeclaration && kind != NodeKind::InterfaceObjectDeclaration)
    return;
  check_named_type(context, name, subtype, object_subtype(context, object));
}

// The check above for a part of an object (an element, a slice, a record element) or an external name,
// which resolution typed as an expression.
void check_part_type(Context& context, NodeId name, NodeId subtype) {
  if (subtype.is_some()) check_named_type(context, name, subtype, recorded_type(context, context.here(name)));
}

}  // namespace

void check_alias(Context& context, NodeId alias_node, bool lookup_name, EntityRef bound) {
  const auto& alias = context.current().node(alias_node).get<vhdl_ast::AliasDeclaration>();
  const NodeId name = alias.aliased_name;
  const NodeId subtype = alias.subtype;
  const NodeId signature = alias.signature;
  const Designator::Kind designator = alias.name.kind;
  if (!name.is_some()) return;
  if (subtype.is_some() && signature.is_some()) report(context, signature);
  if (!lookup_name) {
    if (is_value_expression(context.current().node(name).kind()) || is_call_or_conversion(context, name))
      report(context, name);
    else
      check_part_type(context, name, subtype);
    return;
  }
  if (report_if_selects_in_uninstantiated_package(context, name)) return;
  if (!bound.is_set()) {
    if (std::optional<Designator> named = designator_of(context.current().node(name));
        named && report_if_undeclared(context, name, *named).is_set())
      return;
    if (context.current().node(name).kind() == NodeKind::SelectedName &&
        name_candidates(context, name).empty()) {
      report_if_names_nothing(context, name);
      check_part_type(context, name, subtype);
      return;
    }
    if (!signature.is_some()) check_unselected(context, name);
    return;
  }
  EntityRef entity = unalias(context, bound);
  if (!entity.is_set()) return;
  NodeKind kind = context.kind(entity);
  if (kind == NodeKind::Error) return;
  if (kind == NodeKind::ParameterSpecification || is_label(context, entity)) {
    report(context, name);
    return;
  }
  if (subtype.is_some()) {
    if (is_nonobject(kind))
      report(context, name);
    else
      check_object_type(context, name, subtype, entity);
    return;
  }
  const bool overloadable = is_overloadable(context, bound);
  if (overloadable != signature.is_some()) {
    report(context, overloadable ? name : signature);
    return;
  }
  if (designator == Designator::Kind::Character && kind != NodeKind::EnumerationLiteral)
    report(context, name);
  else if (designator == Designator::Kind::Operator && !overloadable)
    report(context, name);
}

}  // namespace vhdl_analyzer::declarations
