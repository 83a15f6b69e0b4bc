#include "vhdl/analyzer/resolve/resolve.h"

#include <algorithm>

#include "platform/stack.h"
#include "vhdl/analyzer/associations/conversion_constraints.h"
#include "vhdl/analyzer/associations/formal_conversions.h"
#include "vhdl/analyzer/associations/individual.h"
#include "vhdl/analyzer/calls/actual_classes.h"
#include "vhdl/analyzer/candidate_filters.h"
#include "vhdl/analyzer/chain_links.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/aggregates.h"
#include "vhdl/analyzer/resolve/argument_ties.h"
#include "vhdl/analyzer/resolve/call_facts.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/literals.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"
#include "vhdl/parser/parser.h"

namespace vhdl_analyzer::resolve {

using tracer::Tracer;
using tracer::TracerKind;

void write_slot(Context& context, NodeId node, EntityRef target) {
  context.current().node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) {
      payload.resolution.state = 1;
      payload.resolution.ref = target;
    }
  });
}

EntityRef bound_error(const Context& context, NodeId node) {
  EntityRef target = name_target(context, context.here(node));
  if (target.is_set() && context.kind(target) == NodeKind::Error) return target;
  EntityRef recorded;
  context.current().node(node).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      if (payload.resolution.state == 1) recorded = payload.resolution.ref;
  });
  return recorded.is_set() && context.kind(recorded) == NodeKind::Error ? recorded : EntityRef{};
}

namespace {

// The argument candidate that the scoring chose for an expectation: the best match, fewest casts first.
std::optional<std::size_t> chosen_argument(const Context& context, const Tracer& argument,
                                           const Expectation& expectation) {
  std::optional<std::size_t> chosen;
  std::uint32_t best = 0;
  for (std::size_t i = 0; i < argument.candidates.size(); ++i) {
    int degree = apply::expectation_match(context, expectation, argument.candidates[i].result);
    if (degree == 0) continue;
    std::uint32_t cost = argument.candidates[i].casts + (degree == 1 ? 1 : 0);
    if (!chosen || cost < best) {
      chosen = i;
      best = cost;
    }
  }
  return chosen;
}

// An indexed name: each index takes the type of its index subtype; the name has the element's type.
void apply_indexes(Context& context, Tracer& tracer, const Interpretation& candidate) {
  tracer::ApplicationRecord& record = *tracer.kind.application;
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, candidate.how.entity));
  for (std::size_t j = 0; j < record.arguments.size() && j < indexes.size(); ++j) {
    Tracer* argument = record.arguments[j].get();
    if (argument == nullptr || !base_type(context, indexes[j]).is_set() ||
        base_type_definition(context, indexes[j]).code == DefinitionCode::NotAType)
      continue;
    Expectation expectation = Expectation::value(indexes[j]);
    argument->constrain(context, std::span(&expectation, 1));
    if (std::optional<std::size_t> chosen = chosen_argument(context, *argument, expectation);
        chosen && !report_argument_tie(context, *argument, expectation))
      apply_candidate(context, *argument, *chosen);
  }
  if (candidate.result.tag == InterpretationResult::Tag::Value)
    write_slot(context, tracer.node, candidate.result.entity);
}

// Whether a conversion between the two types is surely not allowed: they are not closely related, and no
// incomplete or unknown type on the way leaves it open. A generic type seen where it is declared is a type
// of its own, related to no other.
bool surely_not_closely_related(const Context& context, EntityRef operand, EntityRef target) {
  auto open = [&](DefinitionCode code, EntityRef type) {
    return code == DefinitionCode::Incomplete || code == DefinitionCode::NotAType ||
           (code == DefinitionCode::Generic && !is_own_generic(context, type));
  };
  auto numeric = [](DefinitionCode code) {
    return code == DefinitionCode::Integer || code == DefinitionCode::Floating ||
           code == DefinitionCode::UniversalInteger || code == DefinitionCode::UniversalReal;
  };
  for (int level = 0; level < 64; ++level) {
    if (!operand.is_set() || !target.is_set() || base_type(context, operand) == base_type(context, target))
      return false;
    TypeDefinitionView first = base_type_definition(context, operand);
    TypeDefinitionView second = base_type_definition(context, target);
    if (open(first.code, operand) || open(second.code, target)) return false;
    if (numeric(first.code) && numeric(second.code)) return false;
    if (first.code != DefinitionCode::Array || second.code != DefinitionCode::Array) return true;
    if (first.dimensions != second.dimensions) return true;
    operand = first.element;
    target = second.element;
  }
  return false;
}

// The base type of index `k` of an array subtype of `count` indexes; none otherwise.
EntityRef part_index_type(const Context& context, EntityRef array, std::size_t count, std::size_t k) {
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, array));
  if (indexes.size() != count || k >= indexes.size()) return {};
  EntityRef type = base_type(context, indexes[k]);
  return type.is_set() && context.kind(type) != NodeKind::Error ? type : EntityRef{};
}

EntityRef resolve_formal_part(Context& context, NodeId at, const SignatureFormal& formal, int depth);

// The element or slice of the array part `prefix` that the indexes of an applied or indexed name select,
// with the indexes resolved as values of the index types; none when they do not fit the array.
EntityRef resolve_part_indexes(Context& context, NodeId prefix, const vhdl_ast::NodeList& indexes,
                               const SignatureFormal& formal, int depth) {
  EntityRef array = resolve_formal_part(context, prefix, formal, depth + 1);
  if (!array.is_set()) return {};
  std::vector<NodeId> arguments;
  for (NodeId index : indexes) {
    if (const auto* association = context.current().node(index).get_if<vhdl_ast::AssociationElement>()) {
      if (association->formal.is_some() || !association->actual.is_some()) return {};
      index = association->actual;
    }
    arguments.push_back(index);
  }
  for (std::size_t k = 0; k < arguments.size(); ++k)
    if (!part_index_type(context, array, arguments.size(), k).is_set()) return {};
  bool slice =
      arguments.size() == 1 && context.current().node(arguments[0]).kind() == NodeKind::ExplicitRange;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    EntityRef type = part_index_type(context, array, arguments.size(), k);
    if (context.current().node(arguments[k]).kind() == NodeKind::ExplicitRange) {
      resolve_range(context, arguments[k], type);
      continue;
    }
    Expectation expectation = Expectation::value(type);
    resolve_expression(context, arguments[k], std::span(&expectation, 1));
  }
  return slice ? array : element_subtype_of(context, array);
}

// The slice of the array part that a formal part applying one type mark to it names (`v(low)`), which it
// is rewritten into, the mark bound to its subtype; none when the prefix names no array part.
EntityRef slice_by_type_mark(Context& context, NodeId at, const SignatureFormal& formal, int depth) {
  const auto& apply = context.current().node(at).get<vhdl_ast::ApplyArguments>();
  NodeId range = apply.arguments[0];
  EntityRef array = resolve_formal_part(context, apply.prefix, formal, depth + 1);
  EntityRef index = array.is_set() ? part_index_type(context, array, 1, 0) : EntityRef{};
  if (!index.is_set()) return {};
  rewrite_as_slice(context, at);
  check_slice_type_mark(context, range, index);
  return array;
}

// The formal part of an argument that names a part of its formal (`v(0)`, `r.a`, `v(3 downto 2)`): its
// root names the formal, its indexes and ranges are resolved against the formal's subtype, and the result is
// the subtype of the part; none for other formal parts, such as a conversion around the formal.
EntityRef resolve_formal_part(Context& context, NodeId at, const SignatureFormal& formal, int depth) {
  if (depth > 64) return {};
  const Node& node = context.current().node(at);
  if (const auto* simple = node.get_if<vhdl_ast::SimpleName>()) {
    if (depth == 0 || !same_designator(formal.name, Designator::of(simple->identifier))) return {};
    set_name_target(context, at, formal.declaration);
    return formal.type;
  }
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    EntityRef prefix = resolve_formal_part(context, selected->prefix, formal, depth + 1);
    if (!prefix.is_set()) return {};
    EntityRef element = record_element_by_name(context, prefix, selected->suffix);
    if (!element.is_set()) return {};
    EntityRef constrained = record_element_subtype(context, prefix, element);
    return constrained.is_set() ? constrained : object_subtype(context, element);
  }
  NodeId slice_prefix;
  NodeId range;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
    slice_prefix = slicing->prefix;
    range = slicing->range;
  } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
    slice_prefix = slice->prefix;
    range = slice->range;
  }
  if (slice_prefix.is_some()) {
    EntityRef array = resolve_formal_part(context, slice_prefix, formal, depth + 1);
    EntityRef index = array.is_set() ? part_index_type(context, array, 1, 0) : EntityRef{};
    if (!index.is_set()) return {};
    resolve_range(context, range, index);
    return array;
  }
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
    if (apply->arguments.size == 1 && bind_type_mark(context, apply->arguments[0]).is_set())
      return slice_by_type_mark(context, at, formal, depth);
    return resolve_part_indexes(context, apply->prefix, apply->arguments, formal, depth);
  }
  if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>())
    return resolve_part_indexes(context, indexed->prefix, indexed->indexes, formal, depth);
  return {};
}

// The formal or the part of it that a formal part written as a conversion converts; none for a formal
// part that is no conversion.
NodeId converted_operand(Context& context, NodeId at, const SignatureFormal& formal) {
  const auto* apply = context.current().node(at).get_if<vhdl_ast::ApplyArguments>();
  if (apply == nullptr) return NodeId{};
  auto names_formal = [&](NodeId name) {
    NodeId root = associations::root_simple_name(context, name);
    return root.is_some() &&
           same_designator(
               formal.name,
               Designator::of(context.current().node(root).get<vhdl_ast::SimpleName>().identifier));
  };
  NodeId converted = associations::converted_formal(context, at);
  if (names_formal(apply->prefix) || !converted.is_some() || !names_formal(converted)) return NodeId{};
  return converted;
}

// The types around a conversion written on a formal part: of the converted value, which the actual meets,
// and of the formal or part that it converts, which a conversion around an inout actual yields (each none
// when it is not known).
struct FormalConversion {
  EntityRef result;
  EntityRef converted;
};

// The formal part of an argument written as a conversion around the formal or a part of it (`integer(r)`,
// `to_real(f)`, `to_integer(v(0))`): the converted name is bound to the formal, the function or type mark
// to the conversion; nothing for other formal parts. Such a conversion carries the formal's value out to a
// variable: a formal that is not written, or a signal formal, takes none.
std::optional<FormalConversion> resolve_formal_conversion(Context& context, NodeId at,
                                                          const SignatureFormal& formal) {
  NodeId converted = converted_operand(context, at, formal);
  if (!converted.is_some()) return std::nullopt;
  EntityRef converted_type;
  if (context.current().node(converted).kind() == NodeKind::SimpleName) {
    set_name_target(context, converted, formal.declaration);
    converted_type = formal.type;
  } else {
    converted_type = resolve_formal_part(context, converted, formal, 0);
  }
  const auto* object = context.node(formal.declaration).get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (object == nullptr || object->object_class == vhdl_ast::ObjectClass::Signal ||
      (object->mode != vhdl_ast::Mode::Out && object->mode != vhdl_ast::Mode::Inout))
    context.push_diagnostic(
        context.make_diagnostic(context.node_span(at), VhdlDiagnosticKind::InvalidConversion));
  EntityRef result = associations::bind_formal_conversion(
      context, at, context.current().node(at).get<vhdl_ast::ApplyArguments>().prefix, converted_type);
  return FormalConversion{result, converted_type};
}

// The formals of a call associated in parts: together, without `open`, each subelement once and, for
// records and arrays of bounds known here, all of them.
void check_call_parts(Context& context, const tracer::ApplicationRecord& record,
                      std::span<const std::size_t> entries, const SubprogramSignature& signature) {
  SmallList<associations::AssociationRecord, 4> records;
  bool in_parts = false;
  for (std::size_t j = 0; j < record.arguments.size() && j < entries.size(); ++j) {
    const Tracer* argument = record.arguments[j].get();
    NodeId formal_part = argument != nullptr              ? argument->formal
                         : j < record.open_formals.size() ? record.open_formals[j]
                                                          : NodeId{};
    if (formal_of_entry(entries[j]) >= signature.formals.size()) continue;
    // A conversion around the formal or a part of it counts as what it converts.
    bool partial = false;
    if (formal_part.is_some()) {
      NodeId converted =
          converted_operand(context, formal_part, signature.formals[formal_of_entry(entries[j])]);
      if (converted.is_some()) formal_part = converted;
      partial = !takes_formal_type(entries[j]) &&
                context.current().node(formal_part).kind() != NodeKind::SimpleName;
    }
    in_parts = in_parts || partial;
    records.push_back({j, formal_of_entry(entries[j]), formal_part, argument == nullptr, partial});
  }
  if (!in_parts) return;
  std::vector<associations::FormalSummary> summaries;
  for (const SignatureFormal& formal : signature.formals) {
    associations::FormalSummary summary;
    if (context.kind(formal.declaration) == NodeKind::InterfaceObjectDeclaration) {
      summary.designator = formal.name;
      summary.subtype = formal.type;
      summary.static_bounds_only = true;
    }
    summaries.push_back(summary);
  }
  associations::check_individual_associations(context, records.items(), summaries, false);
}

// How an argument of a call is applied: the expectation that its formal puts on it, the candidate that
// meets it (none when none does) and the conversion written on its formal part.
struct ArgumentChoice {
  Expectation expectation;
  std::optional<std::size_t> chosen;
  std::optional<FormalConversion> converted;
  // The type of the formal or part that a named formal part without conversion names, none when unknown.
  EntityRef named_part;
};

// The choice for the argument associated by map entry `entry`. Kept out of apply_application, which
// recurses into the arguments, so that the frame of each level of a deep expression stays small.
[[gnu::noinline]] ArgumentChoice choose_argument(Context& context, Tracer& argument, std::size_t entry,
                                                 const SubprogramSignature& signature) {
  ArgumentChoice choice;
  EntityRef part;
  // Around the actual of an inout formal or part that is converted, a conversion yields the type of what
  // the formal part converts.
  EntityRef converted_formal_type;
  if (!takes_formal_type(entry) && argument.formal.is_some() &&
      formal_of_entry(entry) < signature.formals.size()) {
    const SignatureFormal& formal = signature.formals[formal_of_entry(entry)];
    choice.converted = resolve_formal_conversion(context, argument.formal, formal);
    if (choice.converted) {
      part = choice.converted->result;
    } else {
      part = resolve_formal_part(context, argument.formal, formal, 0);
      choice.named_part = part;
    }
    const auto* object = context.node(formal.declaration).get_if<vhdl_ast::InterfaceObjectDeclaration>();
    if (choice.converted && object != nullptr && object->mode == vhdl_ast::Mode::Inout)
      converted_formal_type = choice.converted->converted;
  }
  choice.expectation = takes_formal_type(entry) ? Expectation::value(signature.formals[entry].type)
                       : part.is_set()          ? Expectation::value(part)
                                                : Expectation::of(Expectation::Tag::Any);
  argument.constrain(context, std::span(&choice.expectation, 1));
  choice.chosen = chosen_argument(context, argument, choice.expectation);
  if (!choice.chosen && converted_formal_type.is_set()) {
    choice.expectation = Expectation::value(converted_formal_type);
    argument.constrain(context, std::span(&choice.expectation, 1));
    choice.chosen = chosen_argument(context, argument, choice.expectation);
  }
  return choice;
}

// An inout variable's value goes both ways: a conversion on one side of the association with none on the
// other leaves the unconverted side to take a value of another type. CONVERTED is the type of the
// converted formal or part, none when the formal is not converted; PART the type of the formal or part
// that the actual is associated with.
void check_inout_conversions(Context& context, NodeId actual, const SignatureFormal& formal,
                             EntityRef converted, EntityRef part) {
  if (context.kind(formal.declaration) != NodeKind::InterfaceObjectDeclaration) return;
  objects::AccessChecker checker(context);
  if (checker.interface_class(formal.declaration) != objects::ObjectClass::Variable ||
      checker.interface_mode(formal.declaration) != objects::Mode::Inout)
    return;
  NodeId operand = calls::conversion_operand(context, actual);
  if (operand.is_some() == converted.is_set()) return;
  EntityRef object_type = recorded_type(context, context.here(operand.is_some() ? operand : actual));
  EntityRef formal_type = converted.is_set() ? converted : part;
  if (!object_type.is_set() || !formal_type.is_set()) return;
  EntityRef object_base = base_type(context, object_type);
  EntityRef formal_base = base_type(context, formal_type);
  if (!object_base.is_set() || !formal_base.is_set() || object_base == formal_base) return;
  if (context.kind(object_base) == NodeKind::Error || context.kind(formal_base) == NodeKind::Error) return;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(actual), VhdlDiagnosticKind::InvalidConversion));
}

// The checks of an applied argument against its formal: the subtype that an aggregate takes from it, a
// conversion of several results, the class of the actual and the constraints around conversions.
[[gnu::noinline]] void check_applied_argument(Context& context, Tracer& argument, std::size_t entry,
                                              const SubprogramSignature& signature, EntityRef subprogram,
                                              bool operator_call, const ArgumentChoice& choice) {
  // Only a slice takes a subtype (`v(natural range 0 to 3)`); a parameter takes a value.
  if (context.current().node(argument.node).kind() == NodeKind::SubtypeIndication) {
    resolve_names(context, argument.node);
    context.report_error(context.node_span(argument.node), VhdlDiagnosticKind::NotAValue);
    return;
  }
  // An actual gives an aggregate only its formal's subtype: `f((others => '0'))` leaves the range open
  // when the formal is unconstrained, and `v = (others => '0')` also for a constrained array type, since a
  // predefined operator's formals are of its base type.
  if (choice.chosen && takes_formal_type(entry) &&
      context.current().node(argument.node).kind() == NodeKind::Aggregate)
    aggregates::check_others_subtype(
        context, argument.node, signature.formals[entry].type,
        operator_call && context.kind(unalias(context, subprogram)) == NodeKind::ImplicitSubprogram);
  // Functions of several results may convert the formal: the actual's object picks one.
  if (choice.converted && !choice.converted->result.is_set()) {
    NodeId object = calls::conversion_operand(context, argument.node);
    associations::bind_formal_conversion_by_result(
        context, argument.formal, choice.converted->converted,
        recorded_type(context, context.here(object.is_some() ? object : argument.node)));
  }
  if (formal_of_entry(entry) >= signature.formals.size()) return;
  const SignatureFormal& formal = signature.formals[formal_of_entry(entry)];
  std::size_t before = context.current().diagnostics().size();
  calls::check_actual_class(context, argument.node, formal.declaration);
  if (context.current().diagnostics().size() == before)
    check_inout_conversions(context, argument.node, formal,
                            choice.converted ? choice.converted->converted : EntityRef{},
                            takes_formal_type(entry) ? formal.type : choice.named_part);
  if (context.current().diagnostics().size() == before &&
      context.kind(formal.declaration) == NodeKind::InterfaceObjectDeclaration) {
    objects::AccessChecker checker(context);
    objects::ObjectClass formal_class = checker.interface_class(formal.declaration);
    associations::check_conversion_constraints(context, formal.type, argument.formal, argument.node,
                                               checker.interface_mode(formal.declaration),
                                               formal_class != objects::ObjectClass::Constant);
  }
}

// A call being applied: its candidate and the signature its arguments are applied for.
struct AppliedCall {
  Tracer* tracer;
  Interpretation candidate;
  // The call facts, kept or (for an entity of no unit) found here.
  std::unique_ptr<CallFacts> found;
  const CallFacts* facts;
  bool operator_call;
  // The choice for the first argument, once made.
  std::optional<ArgumentChoice> first;
  const SubprogramSignature& signature() const { return *facts->signature; }
};

// Writes the subprogram of the call into its node; the call whose arguments are to be applied, or none
// when its subprogram has no signature.
std::optional<AppliedCall> open_call(Context& context, Tracer& tracer, const Interpretation& candidate) {
  EntityRef subprogram = candidate.how.entity;
  context.current().node_mut(tracer.node).visit([&](auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::UnaryOperation> || std::is_same_v<P, vhdl_ast::BinaryOperation>)
      payload.reference = subprogram;
  });
  write_slot(context, tracer.node, subprogram);
  AppliedCall call{&tracer, candidate, nullptr, kept_call_facts(context, subprogram), false, std::nullopt};
  if (call.facts == nullptr) {
    call.found = std::make_unique<CallFacts>();
    call.facts = &call_facts(context, subprogram, *call.found);
  }
  if (!call.facts->signature) return std::nullopt;
  NodeKind call_kind = context.current().node(tracer.node).kind();
  call.operator_call = call_kind == NodeKind::UnaryOperation || call_kind == NodeKind::BinaryOperation;
  return call;
}

// Chooses the candidate of argument j and applies it, or commits the argument when only a conversion
// around it fits; `descend` stops before applying a chosen candidate that is a call of an operator, which
// is then the answer, for the caller to apply.
Tracer* apply_call_argument(Context& context, AppliedCall& call, std::size_t j, ArgumentChoice& choice,
                            bool descend) {
  Tracer& argument = *call.tracer->kind.application->arguments[j];
  choice = choose_argument(context, argument, call.candidate.how.formals[j], call.signature());
  if (choice.chosen) {
    if (report_argument_tie(context, argument, choice.expectation)) return nullptr;
    if (descend && argument.kind.tag == TracerKind::Tag::Application &&
        argument.kind.application->form == 2 && *choice.chosen < argument.candidates.size() &&
        argument.candidates[*choice.chosen].how.tag == Derivation::Tag::Call)
      return &argument;
    apply_candidate(context, argument, *choice.chosen);
  } else if (choice.converted) {
    commit(context, argument);  // the actual meets neither the conversion's type nor the formal's
  }
  return nullptr;
}

// Checks the first argument, applies and checks the others, and checks the parts of the call.
void finish_call(Context& context, AppliedCall& call) {
  tracer::ApplicationRecord& record = *call.tracer->kind.application;
  const std::size_t count = std::min(record.arguments.size(), call.candidate.how.formals.size());
  const EntityRef subprogram = call.candidate.how.entity;
  for (std::size_t j = 0; j < count; ++j) {
    Tracer* argument = record.arguments[j].get();
    if (argument == nullptr) continue;
    ArgumentChoice choice;
    if (j == 0 && call.first)
      choice = std::move(*call.first);
    else
      apply_call_argument(context, call, j, choice, false);
    check_applied_argument(context, *argument, call.candidate.how.formals[j], call.signature(), subprogram,
                           call.operator_call, choice);
  }
  check_call_parts(context, record, call.candidate.how.formals, call.signature());
}

// Applies a call with its arguments. A chain of operator calls, nested through their first arguments, is
// applied in a loop rather than by recursion: each call is opened and its first argument chosen on the way
// down, the rest of each call applied on the way back up, in the order that applying each call in turn
// would give.
void apply_call(Context& context, Tracer& tracer, const Interpretation& candidate) {
  std::optional<AppliedCall> outer = open_call(context, tracer, candidate);
  if (!outer) return;
  ChainLinks<AppliedCall> calls(std::move(*outer));
  for (;;) {
    AppliedCall& call = calls.back();
    const tracer::ApplicationRecord& record = *call.tracer->kind.application;
    if (record.arguments.empty() || call.candidate.how.formals.empty() || record.arguments[0] == nullptr)
      break;
    call.first.emplace();
    Tracer* link = apply_call_argument(context, call, 0, *call.first, true);
    if (link == nullptr) break;
    std::optional<AppliedCall> inner = open_call(context, *link, link->candidates[*call.first->chosen]);
    if (!inner) break;
    calls.push(std::move(*inner));
  }
  for (;;) {
    finish_call(context, calls.back());
    if (calls.size() == 1) break;
    calls.pop();
  }
}

void apply_application(Context& context, Tracer& tracer, const Interpretation& candidate) {
  tracer::ApplicationRecord& record = *tracer.kind.application;
  if (record.prefix && candidate.how.prefix < record.prefix->candidates.size() &&
      candidate.how.tag != Derivation::Tag::Erroneous)
    apply_candidate(context, *record.prefix, candidate.how.prefix);
  if (record.prefix &&
      (candidate.how.tag == Derivation::Tag::Index || candidate.how.tag == Derivation::Tag::Slice))
    check_name_prefix(context, *record.prefix, candidate.how.prefix);
  if (candidate.how.tag == Derivation::Tag::Index) {
    apply_indexes(context, tracer, candidate);
    return;
  }
  if (candidate.how.tag == Derivation::Tag::Slice) {
    // The discrete subtype that slices the array is a type mark.
    Tracer* argument = record.arguments.empty() ? nullptr : record.arguments[0].get();
    Expectation type = Expectation::of(Expectation::Tag::Type);
    if (argument != nullptr && argument->constrain(context, std::span(&type, 1)) == ResolutionStatus::Ok)
      apply_candidate(context, *argument, 0);
    if (context.current().node(tracer.node).kind() == NodeKind::ApplyArguments) {
      rewrite_as_slice(context, tracer.node);
      // The subtype is one of the index type's.
      SmallList<EntityRef, 2> indexes =
          array_index_subtypes(context, base_type(context, candidate.result.entity));
      EntityRef index = indexes.size() == 1 ? base_type(context, indexes[0]) : EntityRef{};
      if (argument != nullptr && index.is_set() && !is_unknown(base_type_definition(context, index).code))
        check_slice_type_mark(context, argument->node, index);
    }
    write_slot(context, tracer.node, candidate.result.entity);
    return;
  }
  if (candidate.how.tag == Derivation::Tag::Conversion) {
    // The operand of a type conversion is resolved on its own: the target type does not help. The
    // conversion's value has the type of its type mark.
    write_slot(context, tracer.node, candidate.how.entity);
    Tracer* operand = record.arguments.empty() ? nullptr : record.arguments[0].get();
    if (operand == nullptr) return;
    if (reject_context_typed(context, operand->node)) return;
    Expectation any_value = Expectation::of_class(TypeClass::AnyValue);
    operand->constrain(context, std::span(&any_value, 1));
    InterpretationResult operand_result = commit(context, *operand);
    if (operand_result.tag == InterpretationResult::Tag::Value &&
        surely_not_closely_related(context, operand_result.entity, candidate.how.entity))
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(operand->node), VhdlDiagnosticKind::NotCloselyRelated));
    return;
  }
  if (candidate.how.tag == Derivation::Tag::Call) apply_call(context, tracer, candidate);
}

// A node is resolved once per analysis: one whose slot already holds a type (an initial value shared by
// several declared objects) or an error gives that again, without a second report.
std::optional<InterpretationResult> earlier_value(const Context& context, NodeId node) {
  std::optional<EntityRef> recorded;
  context.current().node(node).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; })
      if (payload.resolution.state == 1 && payload.resolution.ref.is_set()) recorded = payload.resolution.ref;
  });
  if (!recorded) return std::nullopt;
  if (context.kind(*recorded) == NodeKind::Error)
    return InterpretationResult::of(InterpretationResult::Tag::Error);
  if (!context.type_entity(*recorded) || context.kind(*recorded) == NodeKind::AliasDeclaration)
    return std::nullopt;
  bool universal = *recorded == context.standard(StandardSlot::UniversalInteger) ||
                   *recorded == context.standard(StandardSlot::UniversalReal);
  return InterpretationResult::value(*recorded, ValueKind::Value, universal);
}

// A part that has no meaning at all explains the failure of the whole: it is diagnosed instead, each
// such part once. The first part's error; none when every part has a meaning.
EntityRef diagnose_parts(Context& context, Tracer& tracer) {
  std::vector<Tracer*> parts;
  switch (tracer.kind.tag) {
    case TracerKind::Tag::Selection:
      parts.push_back(tracer.kind.selection->prefix.get());
      break;
    case TracerKind::Tag::Slice:
      parts.push_back(tracer.kind.slice->prefix.get());
      break;
    case TracerKind::Tag::Application:
      if (tracer.kind.application->prefix) parts.push_back(tracer.kind.application->prefix.get());
      for (const auto& argument : tracer.kind.application->arguments)
        if (argument) parts.push_back(argument.get());
      break;
    case TracerKind::Tag::Inner:
      parts.push_back(tracer.kind.inner.get());
      break;
    default:
      break;
  }
  EntityRef first;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  for (Tracer* part : parts) {
    // Literal-like parts take their meaning from the context, so without one they explain nothing.
    if (part->kind.tag == TracerKind::Tag::Literal || part->kind.tag > TracerKind::Tag::Inner) continue;
    if (part->constrain(context, std::span(&any, 1)) != ResolutionStatus::None) continue;
    commit(context, *part);
    if (!first.is_set()) first = bound_error(context, part->node);
  }
  return first;
}

// A "candidate" note at each subprogram that a call may name, when all of them are generic subprograms
// left uninstantiated; none otherwise.
std::vector<RelatedDeclaration> uninstantiated_callees(Context& context, tracer::ApplicationRecord& record) {
  std::vector<RelatedDeclaration> notes;
  if (!record.prefix) return notes;
  std::optional<std::vector<EntityRef>> subprograms = call_subprograms(context, record);
  if (!subprograms) return notes;
  for (EntityRef subprogram : *subprograms) {
    if (!is_uninstantiated_subprogram(context, subprogram)) return {};
    notes.push_back(RelatedDeclaration{subprogram, NoteLabel::Candidate});
  }
  return notes;
}

// Whether the node is `T'BASE(x)`: a conversion to a type mark that 'BASE may not be.
bool converts_with_base(Context& context, NodeId node) {
  const auto* attribute = context.current().node(node).get_if<vhdl_ast::AttributeName>();
  return attribute != nullptr && attribute->expression.is_some() &&
         attribute->attribute.predefined != names::USER_ATTRIBUTE &&
         names::predefined_attribute_name(attribute->attribute.predefined) == "base";
}

// Why a constrained tracer has no candidate. A part without meaning is reported at that part. Against one
// expected type: a value of exactly one other type is a `type-mismatch`, a type mark alone is
// `not-a-value`, a label, design unit or component `named-not-a-value` (also as an argument); otherwise the
// form tells (`undefined-name`, `not-selectable` of selected names, `attribute-not-applicable`), else
// `no-matching-overload`.
EntityRef diagnose_no_interpretation(Context& context, Tracer& tracer) {
  if (EntityRef error = diagnose_parts(context, tracer); error.is_set()) return error;
  source::file::Span span = context.node_span(tracer.node);
  if (tracer.kind.tag == TracerKind::Tag::Application)
    if (std::vector<RelatedDeclaration> generic = uninstantiated_callees(context, *tracer.kind.application);
        !generic.empty())
      return context.report_error(span, VhdlDiagnosticKind::UninstantiatedCall, generic);
  if (tracer.kind.tag == TracerKind::Tag::Application)
    if (Tracer* argument = type_mark_argument(context, *tracer.kind.application)) {
      EntityRef error =
          context.report_error(context.node_span(argument->node), VhdlDiagnosticKind::NotAValue);
      write_slot(context, argument->node, error);
      return error;
    }
  if (tracer.kind.tag == TracerKind::Tag::Application)
    if (EntityRef error = report_named_non_value_argument(context, *tracer.kind.application); error.is_set())
      return error;
  if (tracer.expectations.size() == 1 && tracer.expectations[0].tag == Expectation::Tag::Value) {
    EntityRef expected = tracer.expectations[0].type;
    EntityRef expected_base = base_type(context, expected);
    if (EntityRef error = erroneous_base_type(context, expected); error.is_set()) return error;
    if (EntityRef error = report_named_non_value(context, tracer); error.is_set()) return error;
    Expectation any = Expectation::of(Expectation::Tag::Any);
    tracer.constrain(context, std::span(&any, 1));
    std::vector<EntityRef> found;
    bool only_types = !tracer.candidates.empty();
    for (const Interpretation& candidate : tracer.candidates) {
      only_types = only_types && candidate.result.tag == InterpretationResult::Tag::Type;
      if (candidate.result.tag != InterpretationResult::Tag::Value) continue;
      EntityRef base = base_type(context, candidate.result.entity);
      if (base.is_set() && std::find(found.begin(), found.end(), base) == found.end()) found.push_back(base);
    }
    if (only_types)
      return context.report_error(span, converts_with_base(context, tracer.node)
                                            ? VhdlDiagnosticKind::TypeNotAllowed
                                            : VhdlDiagnosticKind::NotAValue);
    if (found.size() == 1 && expected_base.is_set() && found[0] != expected_base)
      return context.report_error(span, VhdlDiagnosticKind::TypeMismatch, {},
                                  vhdl_diagnostic::TypeMismatch{expected, found[0]});
  }
  if (tracer.kind.tag == TracerKind::Tag::Selection) return diagnose_selection(context, tracer);
  if (tracer.kind.tag == TracerKind::Tag::Attribute && !tracer.kind.attribute->result)
    return context.report_error(span, VhdlDiagnosticKind::AttributeNotApplicable);
  std::vector<RelatedDeclaration> notes;
  if (tracer.kind.tag == TracerKind::Tag::Application)
    for (EntityRef subprogram : call_candidates(context, *tracer.kind.application))
      notes.push_back(RelatedDeclaration{subprogram, NoteLabel::Candidate});
  return context.report_error(span, VhdlDiagnosticKind::NoMatchingOverload, notes);
}

void apply_candidate_now(Context& context, Tracer& tracer, std::size_t index) {
  if (index >= tracer.candidates.size()) return;
  Interpretation candidate = tracer.candidates[index];
  switch (tracer.kind.tag) {
    case TracerKind::Tag::Names:
      if (candidate.how.tag == Derivation::Tag::Denotes ||
          candidate.how.tag == Derivation::Tag::NullaryCall) {
        set_name_target(context, tracer.node, candidate.how.entity);
        write_slot(context, tracer.node, candidate.how.entity);
      }
      return;
    case TracerKind::Tag::Application:
      apply_application(context, tracer, candidate);
      return;
    case TracerKind::Tag::Inner:
      if (candidate.how.tag == Derivation::Tag::Inner)
        apply_candidate(context, *tracer.kind.inner, candidate.how.prefix);
      return;
    case TracerKind::Tag::Literal:
      if (candidate.result.tag == InterpretationResult::Tag::Value)
        write_slot(context, tracer.node, candidate.result.entity);
      return;
    case TracerKind::Tag::ContextTyped:
      literals::apply_literal(context, tracer, candidate);
      return;
    case TracerKind::Tag::Selection:
      apply_selection(context, tracer, candidate);
      return;
    case TracerKind::Tag::Slice:
      apply_slice(context, tracer, candidate);
      return;
    case TracerKind::Tag::Attribute:
      apply_attribute(context, tracer, candidate);
      return;
    case TracerKind::Tag::Fixed:
      return;
  }
}

// A name of one declaration with one meaning, a value that meets the expectations, is bound as constraining
// and committing its tracer would bind it, without collecting candidates; none for other tracers.
std::optional<InterpretationResult> sole_meaning(Context& context, const Tracer& tracer,
                                                 std::span<const Expectation> expectations) {
  if (tracer.kind.tag != TracerKind::Tag::Names || tracer.kind.names.size() != 1) return std::nullopt;
  Meanings meanings;
  declaration_meanings(context, tracer.kind.names[0], meanings);
  if (meanings.size() != 1 || meanings[0].first.tag != Derivation::Tag::Denotes ||
      meanings[0].second.tag != InterpretationResult::Tag::Value)
    return std::nullopt;
  std::optional<Interpretation> candidate =
      apply::fixed_candidate(context, expectations, meanings[0].first, meanings[0].second);
  if (!candidate) return std::nullopt;
  set_name_target(context, tracer.node, candidate->how.entity);
  write_slot(context, tracer.node, candidate->how.entity);
  staticness::record_levels(context, tracer.node);
  return candidate->result;
}

}  // namespace

bool reject_context_typed(Context& context, NodeId node) {
  NodeKind kind = context.current().node(node).kind();
  if (kind != NodeKind::StringLiteral && kind != NodeKind::BitStringLiteral && kind != NodeKind::Aggregate &&
      kind != NodeKind::NullLiteral && kind != NodeKind::Allocator)
    return false;
  context.push_diagnostic(context.make_diagnostic(
      context.node_span(node), VhdlDiagnosticKind::InvalidConstruct, {},
      vhdl_diagnostic::InvalidConstruct{vhdl_parser::construct::NAME, vhdl_ast::NO_CONSTRUCT}));
  return true;
}

// Tracers nest as deep as the expression (a long operator chain): each level may move to a new stack segment.
void apply_candidate(Context& context, Tracer& tracer, std::size_t index) {
  platform::stack::guarded([&] { apply_candidate_now(context, tracer, index); });
}

InterpretationResult commit(Context& context, Tracer& tracer) {
  if (std::optional<std::uint32_t> fewest = tracer.fewest_casts()) tracer.retain_fewest_casts(*fewest);
  if (tracer.candidates.size() == 1) {
    apply_candidate(context, tracer, 0);
    staticness::record_levels(context, tracer.node);
    return tracer.candidates[0].result;
  }
  if (tracer.candidates.size() > 1) {
    // A meaning that is not known here (an erroneous or unanalysed declaration) explains the ambiguity.
    for (const Interpretation& candidate : tracer.candidates)
      if (candidate.result.tag == InterpretationResult::Tag::Error)
        return InterpretationResult::of(InterpretationResult::Tag::Error);
    // No ambiguity is reported against an erroneous or unknown expected type, which every candidate
    // matches; the name is bound to the type's error.
    for (const Expectation& expectation : tracer.expectations) {
      if (expectation.tag != Expectation::Tag::Value && expectation.tag != Expectation::Tag::Range) continue;
      if (!expectation.type.is_set() || base_type(context, expectation.type).is_set()) continue;
      if (EntityRef error = erroneous_base_type(context, expectation.type); error.is_set())
        write_slot(context, tracer.node, error);
      return InterpretationResult::of(InterpretationResult::Tag::Error);
    }
    if (report_inner_ambiguity(context, tracer) || report_prefix_ambiguity(context, tracer))
      return InterpretationResult::of(InterpretationResult::Tag::Error);
    std::vector<EntityRef> entities;
    for (const Interpretation& candidate : tracer.candidates)
      if (candidate.how.entity.is_set() &&
          std::find(entities.begin(), entities.end(), candidate.how.entity) == entities.end())
        entities.push_back(candidate.how.entity);
    EntityRef error = visibility::report_ambiguous(context, context.node_span(tracer.node), entities);
    write_slot(context, tracer.node, error);
  } else if (tracer.status == static_cast<std::uint8_t>(ResolutionStatus::None)) {
    write_slot(context, tracer.node, diagnose_no_interpretation(context, tracer));
  }
  return InterpretationResult::of(InterpretationResult::Tag::Error);
}

InterpretationResult resolve_expression(Context& context, NodeId node,
                                        std::span<const Expectation> expectations) {
  if (!node.is_some()) return InterpretationResult::of(InterpretationResult::Tag::Error);
  if (std::optional<InterpretationResult> earlier = earlier_value(context, node)) return *earlier;
  std::unique_ptr<Tracer> tracer = build_tracer(context, node);
  if (std::optional<InterpretationResult> sole = sole_meaning(context, *tracer, expectations)) return *sole;
  tracer->constrain(context, expectations);
  return commit(context, *tracer);
}

}  // namespace vhdl_analyzer::resolve
