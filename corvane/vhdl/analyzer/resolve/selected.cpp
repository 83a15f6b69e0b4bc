// Selected names: elements of record values, declarations of protected-type objects, expanded names
// through libraries, packages and other named constructs, `.all` and implicit dereference.
#include <algorithm>

#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::Collected;
using tracer::SelectionRecord;
using tracer::Tracer;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

bool is_generate_statement(NodeKind kind) {
  return kind == NodeKind::ForGenerateStatement || kind == NodeKind::IfGenerateStatement ||
         kind == NodeKind::CaseGenerateStatement;
}

// A process, block or loop statement: its label selects its declarations only within the statement.
bool is_labelled_region(NodeKind kind) {
  return kind == NodeKind::ProcessStatement || kind == NodeKind::BlockStatement ||
         kind == NodeKind::LoopStatement;
}

// A statement whose label names no declarative region: nothing is selected through it.
bool is_regionless_statement(NodeKind kind) {
  return kind == NodeKind::IfStatement || kind == NodeKind::CaseStatement ||
         kind == NodeKind::WaitStatement || kind == NodeKind::AssertionStatement ||
         kind == NodeKind::ReportStatement || kind == NodeKind::ProcedureCallStatement ||
         kind == NodeKind::SimpleWaveformAssignment || kind == NodeKind::SimpleVariableAssignment ||
         kind == NodeKind::NullStatement || kind == NodeKind::ComponentInstantiationStatement ||
         kind == NodeKind::ConcurrentProcedureCallStatement ||
         kind == NodeKind::ConcurrentAssertionStatement ||
         kind == NodeKind::ConcurrentSimpleSignalAssignment ||
         kind == NodeKind::ConcurrentConditionalSignalAssignment ||
         kind == NodeKind::ConcurrentSelectedSignalAssignment;
}

// Whether a construct's declarations are all known, so that a designator it lacks is surely undeclared:
// libraries, a generate statement whose body encloses the name, a process, block or loop statement or an
// architecture or entity whose region is open, an entity of another unit named from outside it, and packages,
// protected types and subprograms whose name tables are open or stored; a package instance or formal package
// by the copy of the package made for it, and one of this unit whose copy is not made yet, within its own
// generic map, as having none.
bool declarations_known(Context& context, EntityRef construct, int depth = 0) {
  construct = unalias(context, construct);
  NodeKind kind = context.kind(construct);
  if (kind == NodeKind::LibraryReference || visibility::open_generate_body(context, construct) != nullptr)
    return true;
  // A process, block or loop is named by its label only from within, where its region is open; so is an
  // architecture by its name.
  if (is_labelled_region(kind) || kind == NodeKind::ArchitectureBody)
    return visibility::open_region_of(context, construct) != nullptr && lookup_is_complete(context);
  // So is an entity from within its architectures, where the architecture's region extends it.
  if (kind == NodeKind::EntityDeclaration && visibility::open_region_of(context, construct) != nullptr)
    return lookup_is_complete(context);
  // An entity of another unit named from outside it declares what its stored name table holds.
  if (kind == NodeKind::EntityDeclaration && construct.unit != context.unit_id() &&
      visibility::open_region_of(context, construct) == nullptr) {
    const vhdl_ast::DesignUnit* unit = context.unit(construct.unit);
    return unit != nullptr && construct.node.is_some() && construct.node.index() < unit->size() &&
           unit->declared_names(construct.node) != nullptr && lookup_is_complete(context);
  }
  if (kind == NodeKind::PackageInstantiationDeclaration || kind == NodeKind::InterfacePackageDeclaration) {
    if (generics::instance_in_progress(context, construct)) return true;
    EntityRef copy = generics::instance_root(context, construct);
    return depth == 0 && copy.is_set() && context.kind(copy) == NodeKind::PackageDeclaration &&
           declarations_known(context, copy, depth + 1);
  }
  if (kind != NodeKind::PackageDeclaration && kind != NodeKind::ProtectedTypeDeclaration &&
      kind != NodeKind::SubprogramDeclaration && kind != NodeKind::SubprogramBody)
    return false;
  if (context.regions().find_owned(construct) != nullptr) return true;
  const vhdl_ast::DesignUnit* unit = context.unit(construct.unit);
  return unit != nullptr && construct.node.is_some() && construct.node.index() < unit->size() &&
         unit->declared_names(construct.node) != nullptr;
}

void push_unique(tracer::Candidates& list, Interpretation candidate) {
  if (!contains(list, candidate)) list.push_back(std::move(candidate));
}

void note_found(SelectionRecord& record, EntityRef declaration) {
  if (std::find(record.declarations.begin(), record.declarations.end(), declaration) ==
      record.declarations.end())
    record.declarations.push_back(declaration);
}

// Offers the meanings of declarations found under the suffix as selections from prefix candidate i. The
// values that a package instance selects have the types its generic map gives: a generic constant of the
// package, which the instance does not copy, is of the actual of its generic type.
void offer_declarations(Context& context, SelectionRecord& record, std::size_t i, bool dereference,
                        std::span<const EntityRef> declarations, std::span<const Expectation> expectations,
                        tracer::Candidates& out, EntityRef instance = {}) {
  Meanings meanings;
  // Most declarations have one meaning, a subprogram two: itself and a call without arguments.
  meanings.reserve(declarations.size() * 2);
  for (EntityRef found : declarations) {
    // A generic package of a package instance is the package its generic map gives.
    EntityRef declaration = generics::package_seen_through_instance(context, instance, found);
    note_found(record, declaration);
    declaration_meanings(context, declaration, meanings);
  }
  for (auto& [meaning, result] : meanings) {
    if (result.tag == Tag::Value)
      result.entity = generics::seen_through_instance(context, instance, result.entity);
    Derivation how = Derivation::make(Derivation::Tag::Select, i, meaning.entity);
    how.dereference = dereference;
    how.call = meaning.tag == Derivation::Tag::NullaryCall;
    if (auto candidate = apply::fixed_candidate(context, expectations, how, result))
      push_unique(out, std::move(*candidate));
  }
}

// The designated subtype of an access type, an incomplete type replaced by its full declaration.
EntityRef completed_designated_subtype(const Context& context, EntityRef access) {
  EntityRef designated = designated_subtype(context, access);
  if (!designated.is_set() || base_type_definition(context, designated).code != DefinitionCode::Incomplete)
    return designated;
  EntityRef base = base_type(context, designated);
  const auto* declaration = base.is_set() ? context.node(base).get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  return declaration != nullptr && declaration->reference.is_set() ? declaration->reference : designated;
}

// The selections from a prefix value of subtype `type`.
void select_from_value(Context& context, SelectionRecord& record, std::size_t i, EntityRef type,
                       ValueKind kind, std::span<const Expectation> expectations, tracer::Candidates& out) {
  bool all = !record.suffix.is_some();
  bool dereference = false;
  if (base_type_definition(context, type).code == DefinitionCode::Access) {
    EntityRef designated = completed_designated_subtype(context, type);
    if (all) {
      if (!designated.is_set()) return;
      Derivation how = Derivation::make(Derivation::Tag::Dereference, i, designated);
      if (auto candidate = apply::fixed_candidate(
              context, expectations, how, InterpretationResult::value(designated, ValueKind::Variable)))
        out.push_back(std::move(*candidate));
      return;
    }
    if (!designated.is_set()) return;
    type = designated;
    kind = ValueKind::Variable;
    dereference = true;
  }
  DefinitionCode code = base_type_definition(context, type).code;
  // A generic type of its own (not one a formal package maps to an actual) is neither a record, a
  // protected type nor an access type: nothing is selected from its values, and none is dereferenced.
  if (code == DefinitionCode::Generic && is_own_generic(context, type)) {
    if (!all) record.not_selectable = true;
    return;
  }
  if (is_unknown(code)) {
    // Nothing is known of the type: the selection is left to match every expectation.
    out.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                 Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
    return;
  }
  if (all) return;
  if (is_scalar(code)) {
    record.not_selectable = true;
    return;
  }
  if (code == DefinitionCode::Record && record.suffix.kind == Designator::Kind::Identifier) {
    EntityRef element = record_element_by_name(context, type, record.suffix);
    if (!element.is_set()) return;
    note_found(record, element);
    const auto* declaration = context.node(element).get_if<vhdl_ast::ElementDeclaration>();
    if (declaration == nullptr || !declaration->subtype.is_some()) return;
    EntityRef subtype = record_element_subtype(context, type, element);
    if (!subtype.is_set()) subtype = EntityRef{element.unit, declaration->subtype};
    EntityRef base = base_type(context, subtype);
    InterpretationResult result = base.is_set() && context.kind(base) == NodeKind::Error
                                      ? InterpretationResult::of(Tag::Error)
                                      : InterpretationResult::value(subtype, kind);
    Derivation how = Derivation::make(Derivation::Tag::Select, i, element);
    how.dereference = dereference;
    if (auto candidate = apply::fixed_candidate(context, expectations, how, result))
      out.push_back(std::move(*candidate));
    return;
  }
  EntityRef protected_type = protected_type_of(context, type);
  if (!protected_type.is_set()) return;
  Candidates found = select_in_construct(context, protected_type, record.suffix);
  if (found.empty() && !declarations_known(context, protected_type)) {
    out.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                 Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
    return;
  }
  offer_declarations(context, record, i, dereference, found.items(), expectations, out);
}

// The selections from a named construct: a library, a package, a subprogram or another named entity.
void select_from_construct(Context& context, SelectionRecord& record, std::size_t i, EntityRef construct,
                           std::span<const Expectation> expectations, tracer::Candidates& out) {
  if (!record.suffix.is_some()) return;
  if (is_uninstantiated_package(context, construct)) {
    record.not_selectable = true;
    return;
  }
  if (std::optional<VhdlDiagnosticKind> refused = selection_refused(context, construct)) {
    (*refused == VhdlDiagnosticKind::OutsideGenerate ? record.outside_generate : record.not_selectable) =
        true;
    return;
  }
  if (const auto* library = context.node(unalias(context, construct)).get_if<vhdl_ast::LibraryReference>())
    record.library = library->library;
  Candidates found = select_in_construct(context, construct, record.suffix);
  if (found.empty() && !declarations_known(context, construct)) {
    out.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                 Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
    return;
  }
  EntityRef unaliased = unalias(context, construct);
  NodeKind kind = context.kind(unaliased);
  bool instance =
      kind == NodeKind::PackageInstantiationDeclaration || kind == NodeKind::InterfacePackageDeclaration;
  offer_declarations(context, record, i, false, found.items(), expectations, out,
                     instance ? unaliased : EntityRef{});
}

}  // namespace

std::optional<VhdlDiagnosticKind> selection_refused(Context& context, EntityRef construct) {
  NodeKind kind = context.kind(construct);
  if (is_generate_statement(kind) && visibility::open_generate_body(context, construct) == nullptr)
    return VhdlDiagnosticKind::OutsideGenerate;
  if (is_labelled_region(kind) && visibility::open_region_of(context, construct) == nullptr)
    return VhdlDiagnosticKind::NotSelectable;
  // `u.q` of an instance `u`: the instance declares nothing (a hierarchical reference is an external name);
  // nor are the ports of a component selected through its name.
  if (is_regionless_statement(kind) || kind == NodeKind::ComponentDeclaration)
    return VhdlDiagnosticKind::NotSelectable;
  return std::nullopt;
}

TracerKind build_selection(Context& context, NodeId node) {
  const auto& selected = context.current().node(node).get<vhdl_ast::SelectedName>();
  TracerKind kind;
  kind.tag = TracerKind::Tag::Selection;
  kind.selection = std::make_unique<SelectionRecord>();
  kind.selection->suffix = selected.suffix_all ? Designator::none() : selected.suffix;
  kind.selection->prefix = prefix_tracer(context, selected.prefix);
  return kind;
}

Collected collect_selection(Context& context, SelectionRecord& record,
                            std::span<const Expectation> expectations) {
  Collected collected;
  record.declarations.clear();
  record.not_selectable = false;
  record.outside_generate = false;
  record.library = LibraryId{};
  Expectation any = Expectation::of(Expectation::Tag::Any);
  record.prefix->constrain(context, std::span(&any, 1));
  for (std::size_t i = 0; i < record.prefix->candidates.size(); ++i) {
    const InterpretationResult& prefix = record.prefix->candidates[i].result;
    switch (prefix.tag) {
      case Tag::Value:
        select_from_value(context, record, i, prefix.entity, prefix.kind, expectations, collected.candidates);
        break;
      case Tag::Type:
        record.not_selectable = true;
        break;
      case Tag::Subprogram:
      case Tag::Entity:
        select_from_construct(context, record, i, prefix.entity, expectations, collected.candidates);
        break;
      case Tag::Error:
        collected.candidates.push_back(Interpretation{
            InterpretationResult::of(Tag::Error), Derivation::make(Derivation::Tag::Erroneous, i, {}), 0});
        break;
      case Tag::Range:
      case Tag::Procedure:
        break;
    }
  }
  return collected;
}

void apply_selection(Context& context, Tracer& tracer, const Interpretation& candidate) {
  SelectionRecord& record = *tracer.kind.selection;
  Expectation any = Expectation::of(Expectation::Tag::Any);
  record.prefix->constrain(context, std::span(&any, 1));
  const Derivation& how = candidate.how;
  if (how.prefix < record.prefix->candidates.size()) apply_candidate(context, *record.prefix, how.prefix);
  if (how.tag == Derivation::Tag::Select || how.tag == Derivation::Tag::Dereference)
    check_name_prefix(context, *record.prefix, how.prefix);
  switch (how.tag) {
    case Derivation::Tag::Select: {
      set_name_target(context, tracer.node, how.entity);
      bool element = context.kind(how.entity) == NodeKind::ElementDeclaration;
      if (candidate.result.tag == Tag::Value && (element || how.call))
        write_slot(context, tracer.node, candidate.result.entity);
      else
        write_slot(context, tracer.node, how.entity);
      return;
    }
    case Derivation::Tag::Dereference:
      write_slot(context, tracer.node, candidate.result.entity);
      return;
    case Derivation::Tag::Erroneous: {
      EntityRef error = bound_error(context, record.prefix->node);
      if (error.is_set()) {
        set_name_target(context, tracer.node, error);
        write_slot(context, tracer.node, error);
      }
      return;
    }
    default:
      return;
  }
}

EntityRef diagnose_selection(Context& context, Tracer& tracer) {
  SelectionRecord& record = *tracer.kind.selection;
  source::file::Span span = context.node_span(tracer.node);
  if (record.declarations.empty()) {
    if (record.outside_generate) return context.report_error(span, VhdlDiagnosticKind::OutsideGenerate);
    if (record.not_selectable || !record.suffix.is_some())
      return context.report_error(span, VhdlDiagnosticKind::NotSelectable);
    if (record.library.is_some() && record.suffix.kind == Designator::Kind::Identifier)
      return report_unit_not_found(context, tracer.node, record.library, record.suffix);
    return report_undefined_name(context, tracer.node, record.suffix);
  }
  bool only_types = !tracer.expectations.empty();
  for (EntityRef declaration : record.declarations)
    only_types = only_types && context.type_entity(declaration).has_value() &&
                 context.kind(declaration) != NodeKind::Error;
  bool value_expected = true;
  for (const Expectation& expectation : tracer.expectations)
    value_expected =
        value_expected &&
        (expectation.tag == Expectation::Tag::Any || expectation.tag == Expectation::Tag::Value ||
         expectation.tag == Expectation::Tag::Class || expectation.tag == Expectation::Tag::Subarray);
  if (only_types && value_expected) return context.report_error(span, VhdlDiagnosticKind::NotAValue);
  return context.report_error(span, VhdlDiagnosticKind::NoMatchingOverload);
}

}  // namespace vhdl_analyzer::resolve
