// Attribute names: the prefix is resolved and committed, the predefined or user-defined attribute is
// decided with its result and the expectation of its parameter, and the commit resolves the parameter.
#include <algorithm>

#include "vhdl/analyzer/attribute_codes.h"
#include "vhdl/analyzer/declarations/object_constraints.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/specifications/attribute_specification.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::AttributeRecord;
using tracer::Collected;
using tracer::Tracer;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

// Predefined attribute codes, in the parser's order.
enum Code : std::uint8_t {
  Base = 0,
  Left = 1,
  Right = 2,
  High = 3,
  Low = 4,
  Ascending = 5,
  Image = 6,
  Value = 7,
  Pos = 8,
  Val = 9,
  Succ = 10,
  Pred = 11,
  Leftof = 12,
  Rightof = 13,
  Subtype = 14,
  RangeCode = 15,
  ReverseRange = 16,
  Length = 17,
  Element = 18,
  Delayed = 19,
  Stable = 20,
  Quiet = 21,
  Transaction = 22,
  Event = 23,
  Active = 24,
  LastEvent = 25,
  LastActive = 26,
  LastValue = 27,
  Driving = 28,
  DrivingValue = 29,
  SimpleName = 30,
  InstanceName = 31,
  PathName = 32,
  UserDefined = 255,
};

bool is_array_attribute(std::uint8_t code) {
  return (code >= Left && code <= Ascending) || code == RangeCode || code == ReverseRange || code == Length ||
         code == Element;
}
static_assert(is_signal_attribute_code(Delayed) && is_signal_attribute_code(DrivingValue) &&
                  !is_signal_attribute_code(Element) && !is_signal_attribute_code(SimpleName),
              "the signal attributes are DELAYED to DRIVING_VALUE");

// A decision of the attribute build: a record, an error, or nothing known (a silent error).
struct Outcome {
  AttributeRecord record;
  EntityRef error;
  bool decided = false;
};

Outcome unknown() { return Outcome{}; }
Outcome erroneous(EntityRef error) {
  Outcome outcome;
  outcome.error = error;
  return outcome;
}
Outcome yields(std::optional<InterpretationResult> result, std::optional<Expectation> parameter = {}) {
  Outcome outcome;
  outcome.decided = true;
  outcome.record.result = result;
  outcome.record.parameter = parameter;
  return outcome;
}

std::optional<InterpretationResult> value_of(EntityRef type, ValueKind kind = ValueKind::Value,
                                             bool convertible = false) {
  if (!type.unit.is_some()) return std::nullopt;
  return InterpretationResult::value(type, kind, convertible);
}

std::optional<Expectation> value_expected(EntityRef type) {
  if (!type.unit.is_some()) return std::nullopt;
  return Expectation::value(type);
}

// The dimension a resolved parameter selects: an integer literal, or an expression of a static integer
// value, where a value below 1 selects none (0); none when the value is not known here.
std::optional<std::uint64_t> static_dimension(Context& context, NodeId parameter) {
  const auto* literal = context.current().node(parameter).get_if<vhdl_ast::NumericLiteral>();
  if (literal != nullptr && literal->value.kind == vhdl_ast::AbstractValue::Kind::Integer)
    return literal->value.integer;
  StaticResult value = evaluate_static(context, context.here(parameter));
  if (!value.ok() || !value.value().is_scalar(ScalarKind::Integer)) return std::nullopt;
  std::int64_t number = value.value().scalar().number();
  return number < 1 ? 0 : static_cast<std::uint64_t>(number);
}

// The attribute declaration that a user-defined attribute's designator makes visible.
EntityRef visible_attribute(Context& context, names::Identifier name) {
  visibility::LookupResult found = visibility::lookup(context, Designator::of(name), false);
  for (EntityRef declaration : found.declarations)
    if (context.kind(declaration) == NodeKind::AttributeDeclaration) return declaration;
  return EntityRef{};
}

// Whether the parameter of a user-defined attribute names a discrete range rather than an index: a range
// attribute, or a name that denotes a type or subtype.
bool names_range(Context& context, NodeId parameter) {
  const Node& node = context.current().node(parameter);
  if (const auto* attribute = node.get_if<vhdl_ast::AttributeName>())
    return attribute->attribute.predefined == RangeCode || attribute->attribute.predefined == ReverseRange;
  if (node.kind() != NodeKind::SimpleName && node.kind() != NodeKind::SelectedName) return false;
  for (EntityRef declaration : name_candidates(context, parameter))
    if (context.kind(declaration) != NodeKind::Error && context.type_entity(declaration)) return true;
  return false;
}

// The attribute name with a range parameter becomes a slice of the attribute name without it, which
// takes the node's place; the parameter is the slice's range, a type mark bound to its subtype.
void rewrite_as_attribute_slice(Context& context, NodeId node) {
  vhdl_ast::DesignUnit& unit = context.current();
  vhdl_ast::AttributeName whole = unit.node(node).get<vhdl_ast::AttributeName>();
  NodeId range = whole.expression;
  whole.expression = NodeId::none();
  NodeId attribute = unit.push(whole, unit.span(node));
  unit.set_node_slot(attribute, node.value);
  unit.set_node_slot(whole.prefix, attribute.value);
  if (whole.signature.is_some()) unit.set_node_slot(whole.signature, attribute.value);
  vhdl_ast::Slicing slicing{};
  slicing.prefix = attribute;
  slicing.range = range;
  unit.node_mut(node) = Node::from_payload(unit.arena(), slicing);
  if (unit.node(range).kind() != NodeKind::AttributeName) bind_type_mark(context, range);
}

// The prefix of a user-defined attribute that names overloaded subprograms or literals without a signature
// (`f'cost`, where `f` may also be a character literal): bound to the first of those given the attribute
// when they all take its value from the same specification, since the value is then the same whichever is
// meant. None when the name denotes other declarations; an Error node when none of them has a visible
// attribute of that name or their values differ.
EntityRef bind_overloaded_prefix(Context& context, NodeId at, NodeId prefix, names::Identifier name) {
  Candidates candidates = name_candidates(context, prefix);
  if (candidates.empty()) return EntityRef{};
  Candidates given;
  EntityRef specification;
  bool differ = false;
  for (EntityRef candidate : candidates) {
    if (!is_overloadable(context, candidate)) return EntityRef{};
    EntityRef value = specifications::find_attribute_value_by_name(context, candidate, name);
    if (!value.is_set()) continue;
    differ = differ || (specification.is_set() && value != specification);
    specification = value;
    given.push_back(candidate);
  }
  if (given.empty()) {
    if (!visible_attribute(context, name).is_set()) return EntityRef{};
    return context.report_error(context.node_span(at), VhdlDiagnosticKind::AttributeNotApplicable);
  }
  if (differ)
    return visibility::report_ambiguous(context, context.node_span(at),
                                        std::span(given.begin(), given.end()));
  set_name_target(context, prefix, given[0]);
  return given[0];
}

// The prefix of a name attribute must denote a named entity: an element, a slice, a call or a dereference
// denotes none, nor does a name selected through a generate, process, block or loop statement from outside
// it. The Error node of the diagnostic, or none.
EntityRef report_if_no_named_entity(Context& context, NodeId prefix) {
  const Node& node = context.current().node(prefix);
  switch (node.kind()) {
    case NodeKind::ApplyArguments:
    case NodeKind::Slicing:
    case NodeKind::CallFunction:
    case NodeKind::FunctionCall:
    case NodeKind::IndexedName:
    case NodeKind::SliceName:
    case NodeKind::TypeConversion:
    case NodeKind::Dereference:
      return context.report_error(context.node_span(prefix), VhdlDiagnosticKind::AttributeNotApplicable);
    case NodeKind::SelectedName: {
      const auto& selected = node.get<vhdl_ast::SelectedName>();
      if (EntityRef error = report_if_no_named_entity(context, selected.prefix); error.is_set()) return error;
      EntityRef construct = name_target(context, context.here(selected.prefix));
      if (!construct.is_set() || context.error_node(construct)) return EntityRef{};
      if (std::optional<VhdlDiagnosticKind> refused = selection_refused(context, construct))
        return context.report_error(context.node_span(prefix), *refused);
      // An element of a record object, or `.all`, is no named entity.
      Meanings meanings;
      declaration_meanings(context, unalias(context, construct), meanings);
      bool object = !meanings.empty() &&
                    std::all_of(meanings.begin(), meanings.end(),
                                [](const auto& meaning) { return meaning.second.tag == Tag::Value; });
      if (object || selected.suffix_all)
        return context.report_error(context.node_span(prefix), VhdlDiagnosticKind::AttributeNotApplicable);
      return EntityRef{};
    }
    default:
      return EntityRef{};
  }
}

// Attributes of a named entity whose prefix is only bound, never resolved as an expression.
Outcome entity_attribute(Context& context, NodeId at, const vhdl_ast::AttributeName& attribute) {
  // A signature picks one of the subprograms or enumeration literals that the prefix names.
  if (!name_target(context, context.here(attribute.prefix)).is_set() &&
      !(attribute.signature.is_some() &&
        bind_name_by_signature(context, attribute.prefix, attribute.signature).is_set()) &&
      !bind_name_by_lookup(context, attribute.prefix).is_set()) {
    // A simple name that denotes nothing visible (a package named without its library, or declarations
    // of two used packages that hide each other) denotes no named entity.
    if (const auto* simple = context.current().node(attribute.prefix).get_if<vhdl_ast::SimpleName>()) {
      EntityRef error =
          report_if_hidden_or_undeclared(context, attribute.prefix, Designator::of(simple->identifier));
      if (error.is_set()) return erroneous(error);
    }
    // A selected name whose prefix denotes nothing visible is not declared either.
    if (name_candidates(context, attribute.prefix).empty())
      if (EntityRef error = report_if_names_nothing(context, attribute.prefix); error.is_set())
        return erroneous(error);
    // A name attribute of several subprograms or literals needs a signature to pick one of them.
    if (attribute.attribute.predefined != UserDefined && !attribute.signature.is_some()) {
      Candidates candidates = name_candidates(context, attribute.prefix);
      if (candidates.size() > 1 &&
          std::all_of(candidates.begin(), candidates.end(),
                      [&](EntityRef candidate) { return is_overloadable(context, candidate); }))
        return erroneous(
            visibility::report_ambiguous(context, context.node_span(attribute.prefix), candidates));
    }
  }
  // A name attribute gives a STRING; a parameter indexes one of its characters (`s'PATH_NAME(1)`).
  if (attribute.attribute.predefined != UserDefined) {
    if (EntityRef error = report_if_no_named_entity(context, attribute.prefix); error.is_set())
      return erroneous(error);
    return attribute.expression.is_some()
               ? yields(value_of(context.standard(StandardSlot::Character)),
                        Expectation::value(context.standard(StandardSlot::Positive)))
               : yields(value_of(context.standard(StandardSlot::String)));
  }
  if (!name_target(context, context.here(attribute.prefix)).is_set() && !attribute.signature.is_some()) {
    EntityRef bound = bind_overloaded_prefix(context, at, attribute.prefix, attribute.attribute.name);
    if (bound.is_set() && context.kind(bound) == NodeKind::Error) return erroneous(bound);
  }
  // The attribute that a specification gave the named entity, else the one its designator makes visible.
  EntityRef declaration = specifications::specified_attribute_named(
      context, name_target(context, context.here(attribute.prefix)), attribute.attribute.name);
  if (!declaration.is_set()) declaration = visible_attribute(context, attribute.attribute.name);
  // An attribute name (`s'subtype'a`) denotes no named entity that could have a user-defined attribute.
  if (declaration.is_set() && context.current().node(attribute.prefix).kind() == NodeKind::AttributeName)
    return erroneous(context.report_error(context.node_span(at), VhdlDiagnosticKind::AttributeNotApplicable));
  if (!declaration.is_set()) {
    // A designator that names nothing at all (`c'lenght`) is not declared; one that names something
    // else is left to the checks of attribute uses.
    Designator designator = Designator::of(attribute.attribute.name);
    visibility::LookupResult found = visibility::lookup(context, designator, false);
    if (found.outcome == visibility::LookupResult::Outcome::NotFound && !found.in_progress &&
        lookup_is_complete(context))
      return erroneous(context.report_error(context.node_span(at), VhdlDiagnosticKind::UndefinedName, {},
                                            vhdl_diagnostic::Name{owned_designator(designator)}));
  }
  if (!declaration.is_set()) return unknown();
  // The prefix must denote a named entity that was given the attribute.
  EntityRef entity = name_target(context, context.here(attribute.prefix));
  if (!specifications::may_have_attribute(context, entity, declaration))
    return erroneous(context.report_error(context.node_span(at), VhdlDiagnosticKind::AttributeNotApplicable));
  const auto& node = context.node(declaration).get<vhdl_ast::AttributeDeclaration>();
  EntityRef type = type_mark_entity(context, EntityRef{declaration.unit, node.type_mark});
  if (!type.is_set()) return unknown();
  Outcome outcome = yields(value_of(type, ValueKind::Constant));
  if (attribute.expression.is_some()) {
    // A parameter indexes the attribute's one-dimensional array value.
    TypeDefinitionView view = base_type_definition(context, type);
    if (is_unknown(view.code)) return unknown();
    // A value that is no one-dimensional array takes no parameter.
    if (view.code != DefinitionCode::Array || view.dimensions != 1) return yields(std::nullopt);
    SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, type));
    if (indexes.size() != 1 || !base_type(context, indexes[0]).is_set()) return unknown();
    outcome = yields(value_of(view.element, ValueKind::Constant), Expectation::value(indexes[0]));
  }
  outcome.record.declaration = declaration;
  return outcome;
}

// The prefix's single meaning, committed; an Error result when it has none or several.
InterpretationResult committed_prefix(Context& context, Tracer& prefix) {
  Expectation any = Expectation::of(Expectation::Tag::Any);
  prefix.constrain(context, std::span(&any, 1));
  if (prefix.candidates.size() > 1) {
    // A name that also denotes subprograms is taken for its other meaning, as in f'length of a call.
    tracer::Candidates kept;
    for (const Interpretation& candidate : prefix.candidates)
      if (candidate.result.tag != Tag::Subprogram) kept.push_back(candidate);
    if (kept.size() == 1) prefix.candidates = std::move(kept);
  }
  if (prefix.candidates.size() == 1) {
    apply_candidate(context, prefix, 0);
    check_name_prefix(context, prefix, 0);
    return prefix.candidates[0].result;
  }
  return commit(context, prefix);
}

// What a prefix of a type mark or value gives: its type, and whether it is a type mark.
struct PrefixMeaning {
  EntityRef type;
  bool type_mark = false;
  ValueKind kind = ValueKind::Value;
};

Outcome array_attribute(Context& context, std::uint8_t code, const PrefixMeaning& prefix, NodeId parameter) {
  std::uint64_t dimension = 1;
  if (parameter.is_some()) {
    Expectation integer = Expectation::of_class(TypeClass::Integer);
    resolve_expression(context, parameter, std::span(&integer, 1));
    std::optional<std::uint64_t> written = static_dimension(context, parameter);
    if (!written) return unknown();
    dimension = *written;
  }
  TypeDefinitionView view = base_type_definition(context, prefix.type);
  if (dimension == 0 || dimension > view.dimensions) return yields(std::nullopt);
  if (code == Element)
    return parameter.is_some() ? yields(std::nullopt)
                               : yields(InterpretationResult::of(Tag::Type, view.element));
  if (code == Length)
    return yields(value_of(context.standard(StandardSlot::UniversalInteger), ValueKind::Value, true));
  if (code == Ascending) return yields(value_of(context.standard(StandardSlot::Boolean)));
  SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, prefix.type));
  if (indexes.size() < dimension) return unknown();
  EntityRef index = indexes[dimension - 1];
  if (!index.is_set() || !base_type(context, index).is_set()) return unknown();
  if (code == RangeCode || code == ReverseRange) return yields(InterpretationResult::of(Tag::Range, index));
  return yields(value_of(index));
}

Outcome scalar_attribute(Context& context, std::uint8_t code, EntityRef type) {
  switch (code) {
    case Left:
    case Right:
    case High:
    case Low:
      return yields(value_of(type));
    case Ascending:
      return yields(value_of(context.standard(StandardSlot::Boolean)));
    case RangeCode:
    case ReverseRange:
      return yields(InterpretationResult::of(Tag::Range, type));
    case Image:
      return yields(value_of(context.standard(StandardSlot::String)), value_expected(type));
    case Value:
      if (!context.standard(StandardSlot::String).unit.is_some()) return unknown();
      return yields(value_of(type), value_expected(context.standard(StandardSlot::String)));
    case Pos:
      return yields(value_of(context.standard(StandardSlot::UniversalInteger), ValueKind::Value, true),
                    value_expected(type));
    case Val:
      return yields(value_of(type), Expectation::of_class(TypeClass::Integer));
    case Succ:
    case Pred:
    case Leftof:
    case Rightof:
      return yields(value_of(type), value_expected(type));
    default:
      return yields(std::nullopt);
  }
}

Outcome signal_attribute(Context& context, std::uint8_t code, const PrefixMeaning& prefix) {
  EntityRef time = context.standard(StandardSlot::Time);
  std::optional<Expectation> delay =
      time.unit.is_some() ? std::optional<Expectation>(Expectation::value(time)) : std::nullopt;
  EntityRef boolean = context.standard(StandardSlot::Boolean);
  switch (code) {
    case Delayed:
      return yields(value_of(prefix.type, ValueKind::Signal), delay);
    case Stable:
    case Quiet:
      return yields(value_of(boolean, ValueKind::Signal), delay);
    case Transaction:
      return yields(value_of(context.standard(StandardSlot::Bit), ValueKind::Signal));
    case Event:
    case Active:
    case Driving:
      return yields(value_of(boolean));
    case LastEvent:
    case LastActive:
      return yields(value_of(time));
    default:
      return yields(value_of(prefix.type));
  }
}

bool takes_parameter(std::uint8_t code) {
  return code == Image || code == Value || code == Pos || code == Val || code == Succ || code == Pred ||
         code == Leftof || code == Rightof || code == Delayed || code == Stable || code == Quiet;
}

// Whether a prefix is a simple or expanded name of a declared constant, an interface constant, or a
// parameter of a subprogram or a generic of an entity or component that is a constant by default.
bool names_constant(Context& context, NodeId prefix) {
  NodeKind kind = context.current().node(prefix).kind();
  if (kind != NodeKind::SimpleName && kind != NodeKind::SelectedName) return false;
  EntityRef target = name_target(context, context.here(prefix));
  if (!target.is_set()) return false;
  target = unalias(context, target);
  if (context.kind(target) == NodeKind::ConstantDeclaration) return true;
  const auto* object = context.node(target).get_if<vhdl_ast::InterfaceObjectDeclaration>();
  if (object == nullptr) return false;
  if (object->object_class == vhdl_ast::ObjectClass::Constant) return true;
  if (object->object_class != vhdl_ast::ObjectClass::Unspecified ||
      (object->mode != vhdl_ast::Mode::In && object->mode != vhdl_ast::Mode::Unspecified))
    return false;
  NodeId parent = context.lasting_parent(target);
  if (!parent.is_some()) return false;
  const Node& owner = context.node(EntityRef{target.unit, parent});
  if (owner.kind() == NodeKind::SubprogramDeclaration || owner.kind() == NodeKind::SubprogramBody)
    return true;
  auto among = [&](const vhdl_ast::NodeList& generics) {
    return std::find(generics.begin(), generics.end(), target.node) != generics.end();
  };
  if (const auto* entity = owner.get_if<vhdl_ast::EntityDeclaration>()) return among(entity->generics);
  if (const auto* component = owner.get_if<vhdl_ast::ComponentDeclaration>())
    return among(component->generics);
  return false;
}

// The range of the slice that a name is, directly or through aliases that give no subtype of their own;
// none for other names.
EntityRef sliced_range(const Context& context, EntityRef name) {
  for (int depth = 0; depth < 16 && name.is_set(); ++depth) {
    const Node& node = context.node(name);
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return EntityRef{name.unit, slicing->range};
    if (node.kind() != NodeKind::SimpleName && node.kind() != NodeKind::SelectedName) return {};
    EntityRef target = name_target(context, name);
    if (!target.is_set() || target == name) return {};
    const auto* alias = context.node(target).get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr || alias->subtype.is_some() || alias->signature.is_some() ||
        !alias->aliased_name.is_some())
      return {};
    name = EntityRef{target.unit, alias->aliased_name};
  }
  return {};
}

// The subtype that `x'SUBTYPE` denotes: that of its prefix; for a slice `a(r)` or an alias of one, a new
// subtype of the prefix's type whose index range is r.
EntityRef attribute_subtype(Context& context, const vhdl_ast::AttributeName& attribute,
                            const PrefixMeaning& prefix) {
  if (prefix.type_mark || !prefix.type.is_set() ||
      base_type_definition(context, prefix.type).code != DefinitionCode::Array)
    return prefix.type;
  EntityRef origin = context.here(attribute.prefix);
  EntityRef range = sliced_range(context, origin);
  if (!range.is_set()) return prefix.type;
  vhdl_ast::SliceSubtype subtype{{prefix.type}, {range}, {origin}};
  return context.here(context.current().push(subtype, context.node_span(attribute.prefix)));
}

// The attribute applied to a prefix that is a type mark or a value.
Outcome typed_attribute(Context& context, const vhdl_ast::AttributeName& attribute, PrefixMeaning prefix) {
  std::uint8_t code = attribute.attribute.predefined;
  NodeId parameter = attribute.expression;
  if (code == Base)
    return prefix.type_mark ? yields(InterpretationResult::of(Tag::Type, base_type(context, prefix.type)))
                            : yields(std::nullopt);
  // SUBTYPE is an attribute of objects only.
  if (code == Subtype)
    return prefix.type_mark
               ? yields(std::nullopt)
               : yields(InterpretationResult::of(Tag::Type, attribute_subtype(context, attribute, prefix)));
  DefinitionCode definition = base_type_definition(context, prefix.type).code;
  // Within its own unit a generic type is private: no array or scalar attribute applies to it.
  if (definition == DefinitionCode::Generic && !is_signal_attribute_code(code) &&
      is_own_generic(context, prefix.type))
    return yields(std::nullopt);
  // The signal attributes of a signal of a generic type are known; its other attributes are not.
  if (is_unknown(definition) && !(definition == DefinitionCode::Generic && is_signal_attribute_code(code)))
    return unknown();
  if (is_signal_attribute_code(code)) {
    if (prefix.type_mark) return yields(std::nullopt);
    // A prefix that is surely no signal; the class of other objects is left to the object checks.
    if (prefix.kind != ValueKind::Signal)
      return prefix.kind == ValueKind::Variable || names_constant(context, attribute.prefix)
                 ? yields(std::nullopt)
                 : unknown();
    Outcome outcome = signal_attribute(context, code, prefix);
    if (!parameter.is_some() || takes_parameter(code)) return outcome;
    // A parameter of an attribute that takes none indexes its one-dimensional array value.
    const std::optional<InterpretationResult>& result = outcome.record.result;
    if (!result || result->tag != Tag::Value) return yields(std::nullopt);
    TypeDefinitionView view = base_type_definition(context, result->entity);
    SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, result->entity));
    if (view.code != DefinitionCode::Array || view.dimensions != 1 || indexes.size() != 1)
      return yields(std::nullopt);
    if (!base_type(context, indexes[0]).is_set()) return unknown();
    return yields(value_of(view.element, result->kind), Expectation::value(indexes[0]));
  }
  if (is_array_attribute(code) && !prefix.type_mark && definition == DefinitionCode::Access) {
    EntityRef designated = designated_subtype(context, prefix.type);
    if (designated.is_set() && base_type_definition(context, designated).code == DefinitionCode::Array) {
      prefix.type = designated;
      prefix.kind = ValueKind::Variable;
      definition = DefinitionCode::Array;
    }
  }
  if (definition == DefinitionCode::Array && is_array_attribute(code))
    return array_attribute(context, code, prefix, parameter);
  if (!is_scalar(definition)) return yields(std::nullopt);
  // The bounds and operations of a scalar type belong to its type mark, not to a scalar value.
  if (!prefix.type_mark) return yields(std::nullopt);
  if (parameter.is_some() && !takes_parameter(code)) return yields(std::nullopt);
  if (!parameter.is_some() && takes_parameter(code)) return yields(std::nullopt);
  return scalar_attribute(context, code, prefix.type);
}

// Whether a prefix is written as a simple or selected name (a type mark), not as an attribute such as
// `x'SUBTYPE`, whose subtype may take its bounds from the object.
bool names_type_mark(const Context& context, NodeId prefix) {
  NodeKind kind = context.current().node(prefix).kind();
  return kind == NodeKind::SimpleName || kind == NodeKind::SelectedName;
}

Outcome decide(Context& context, NodeId node) {
  const auto& attribute = context.current().node(node).get<vhdl_ast::AttributeName>();
  std::uint8_t code = attribute.attribute.predefined;
  if (code == UserDefined || code == SimpleName || code == InstanceName || code == PathName)
    return entity_attribute(context, node, attribute);
  if (attribute.signature.is_some()) return unknown();
  std::unique_ptr<Tracer> prefix = prefix_tracer(context, attribute.prefix);
  InterpretationResult result = committed_prefix(context, *prefix);
  switch (result.tag) {
    case Tag::Type:
      // The bounds of an array type mark are those of its index constraint; an unbounded one has none.
      if (is_array_attribute(code) && code != Element && names_type_mark(context, attribute.prefix) &&
          declarations::surely_index_unconstrained(context, result.entity))
        return erroneous(
            context.report_error(context.node_span(node), VhdlDiagnosticKind::AttributeNotApplicable));
      return typed_attribute(context, attribute, PrefixMeaning{result.entity, true, ValueKind::Value});
    case Tag::Value:
      return typed_attribute(context, attribute, PrefixMeaning{result.entity, false, result.kind});
    case Tag::Error: {
      EntityRef error = bound_error(context, attribute.prefix);
      return error.is_set() ? erroneous(error) : unknown();
    }
    default:
      return yields(std::nullopt);
  }
}

}  // namespace

TracerKind build_attribute(Context& context, NodeId node) {
  const auto& attribute = context.current().node(node).get<vhdl_ast::AttributeName>();
  if (attribute.attribute.predefined == UserDefined && attribute.expression.is_some() &&
      names_range(context, attribute.expression)) {
    rewrite_as_attribute_slice(context, node);
    return build_slice(context, node);
  }
  Outcome outcome = decide(context, node);
  if (outcome.error.is_set()) {
    write_slot(context, node, outcome.error);
    return TracerKind::fixed(outcome.error, InterpretationResult::of(Tag::Error));
  }
  if (!outcome.decided) return TracerKind::fixed({}, InterpretationResult::of(Tag::Error));
  TracerKind kind;
  kind.tag = TracerKind::Tag::Attribute;
  kind.attribute = std::make_unique<AttributeRecord>(std::move(outcome.record));
  if (kind.attribute->parameter)
    kind.attribute->parameter_node = context.current().node(node).get<vhdl_ast::AttributeName>().expression;
  return kind;
}

Collected collect_attribute(Context& context, const AttributeRecord& record,
                            std::span<const Expectation> expectations) {
  Collected collected;
  if (!record.result) return collected;
  if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), *record.result))
    collected.candidates.push_back(std::move(*candidate));
  return collected;
}

void apply_attribute(Context& context, Tracer& tracer, const Interpretation& candidate) {
  const AttributeRecord& record = *tracer.kind.attribute;
  if (record.parameter && record.parameter_node.is_some()) {
    resolve_expression(context, record.parameter_node, std::span(&*record.parameter, 1));
    // The delay of an implicit signal is fixed when the signal is elaborated.
    std::uint8_t code =
        context.current().node(tracer.node).get<vhdl_ast::AttributeName>().attribute.predefined;
    if ((code == Delayed || code == Stable || code == Quiet) &&
        !staticness::slot_level_at_least(context, record.parameter_node, staticness::GLOBALLY_STATIC))
      context.push_diagnostic(
          context.make_diagnostic(context.node_span(record.parameter_node), VhdlDiagnosticKind::NotStatic));
  }
  auto& attribute = context.current().node_mut(tracer.node).get<vhdl_ast::AttributeName>();
  attribute.attribute_resolution.state = 1;
  attribute.attribute_resolution.ref = record.declaration;
  const InterpretationResult& result = candidate.result;
  if (result.tag == Tag::Value || result.tag == Tag::Type || result.tag == Tag::Range)
    write_slot(context, tracer.node, result.entity);
}

}  // namespace vhdl_analyzer::resolve
