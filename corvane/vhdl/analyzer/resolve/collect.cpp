#include <algorithm>
#include <array>
#include <bit>

#include "vhdl/analyzer/attribute_functions.h"
#include "vhdl/analyzer/candidate_filters.h"
#include "vhdl/analyzer/chain_links.h"
#include "vhdl/analyzer/eval/operation_codes.h"
#include "vhdl/analyzer/generics/instance_queries.h"
#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/call_facts.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/literals.h"
#include "vhdl/analyzer/resolve/matching.h"
#include "vhdl/analyzer/resolve/operator_rows.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/resolve/signatures.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unit_facts.h"
#include "vhdl/ast/statement_kinds.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::Collected;
using tracer::Tracer;
using tracer::TracerKind;
using Tag = InterpretationResult::Tag;

// The most prefixes followed from a name to the object or external name it starts with.
constexpr int MAX_STEPS = 64;

bool holds(const vhdl_ast::NodeList& list, NodeId node) {
  for (NodeId item : list)
    if (item == node) return true;
  return false;
}

// The class of an interface object: the written one, else the default of its list (ports are signals,
// generics constants, parameters constants for mode `in` and variables otherwise); constant when the list
// is not one of an open region.
ValueKind interface_value_kind(Context& context, EntityRef object,
                               const vhdl_ast::InterfaceObjectDeclaration& formal) {
  switch (formal.object_class) {
    case vhdl_ast::ObjectClass::Signal:
      return ValueKind::Signal;
    case vhdl_ast::ObjectClass::Variable:
      return ValueKind::Variable;
    case vhdl_ast::ObjectClass::File:
      return ValueKind::File;
    case vhdl_ast::ObjectClass::Constant:
      return ValueKind::Constant;
    case vhdl_ast::ObjectClass::Unspecified:
      break;
  }
  // The interface list that holds the object belongs to one of the open regions' owners.
  ValueKind kind = ValueKind::Constant;
  for (const DeclarativeRegion& region : context.regions().regions())
    for (EntityRef owner : region.owners) {
      if (owner.unit != object.unit) continue;
      context.node(owner).visit([&](const auto& payload) {
        if constexpr (requires { payload.ports; })
          if (holds(payload.ports, object.node)) kind = ValueKind::Signal;
        if constexpr (requires { payload.parameters; })
          if (holds(payload.parameters, object.node))
            kind = formal.mode == vhdl_ast::Mode::In || formal.mode == vhdl_ast::Mode::Unspecified
                       ? ValueKind::Constant
                       : ValueKind::Variable;
      });
    }
  return kind;
}

// The type declaration two parents above an enumeration literal or physical unit.
EntityRef enclosing_type(const Context& context, EntityRef item) {
  std::optional<EntityRef> definition = context.parent_of(item);
  std::optional<EntityRef> declaration = definition ? context.parent_of(*definition) : std::nullopt;
  if (!declaration || context.kind(*declaration) != NodeKind::TypeDeclaration) return EntityRef{};
  return *declaration;
}

// Whether a declaration declares a type or subtype.
bool names_type(const Context& context, EntityRef declaration) {
  NodeKind kind = context.kind(declaration);
  return kind == NodeKind::TypeDeclaration || kind == NodeKind::SubtypeDeclaration ||
         kind == NodeKind::InterfaceTypeDeclaration;
}

// Whether the declaration is a library, a package or a package instance, which an alias of it (`alias p is
// work.pkg;`) stands for in expanded names.
bool names_design_construct(const Context& context, EntityRef declaration) {
  NodeKind kind = context.kind(declaration);
  return kind == NodeKind::LibraryReference || kind == NodeKind::PackageDeclaration ||
         kind == NodeKind::PackageInstantiationDeclaration;
}

// The prefix of an indexed name, a slice or a name with arguments; none for other nodes.
NodeId part_prefix(const Node& node) {
  switch (node.kind()) {
    case NodeKind::ApplyArguments:
      return node.get<vhdl_ast::ApplyArguments>().prefix;
    case NodeKind::IndexedName:
      return node.get<vhdl_ast::IndexedName>().prefix;
    case NodeKind::Slicing:
      return node.get<vhdl_ast::Slicing>().prefix;
    case NodeKind::SliceName:
      return node.get<vhdl_ast::SliceName>().prefix;
    default:
      return NodeId{};
  }
}

// The object whose name an aliased name starts with: the object itself, or the prefix of its elements and
// slices; none for other names.
EntityRef aliased_object(const Context& context, EntityRef name) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(name);
    NodeId prefix;
    switch (node.kind()) {
      case NodeKind::SimpleName:
      case NodeKind::SelectedName: {
        EntityRef target = name_target(context, name);
        // A selected record element leads to the record that its prefix names.
        if (target.is_set() && context.kind(target) != NodeKind::Error &&
            context.kind(target) != NodeKind::ElementDeclaration)
          return target;
        if (node.kind() == NodeKind::SimpleName) return EntityRef{};
        prefix = node.get<vhdl_ast::SelectedName>().prefix;
        break;
      }
      default:
        prefix = part_prefix(node);
        if (!prefix.is_some()) return EntityRef{};
        break;
    }
    name = EntityRef{name.unit, prefix};
  }
  return EntityRef{};
}

}  // namespace

namespace {

// The external name at the root of the prefixes of a part, `<<signal .tb.s : t>>(3 downto 0)`; none for
// other names and for the external name itself.
const vhdl_ast::ExternalName* external_root(const Context& context, EntityRef name) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(name);
    NodeId prefix =
        node.kind() == NodeKind::SelectedName ? node.get<vhdl_ast::SelectedName>().prefix : part_prefix(node);
    if (!prefix.is_some()) return nullptr;
    EntityRef next{name.unit, prefix};
    if (const auto* external = context.node(next).get_if<vhdl_ast::ExternalName>()) return external;
    name = next;
  }
  return nullptr;
}

// The kind of value that an external name of the class denotes.
ValueKind external_value_kind(const vhdl_ast::ExternalName& external) {
  return external.object_class == vhdl_ast::ObjectClass::Signal     ? ValueKind::Signal
         : external.object_class == vhdl_ast::ObjectClass::Variable ? ValueKind::Variable
                                                                    : ValueKind::Constant;
}

// An alias of an object denotes a value of the object's class, of the alias's subtype or else of the
// aliased name's type; none when the aliased name denotes no object of a known type.
std::optional<InterpretationResult> alias_object_meaning(Context& context, EntityRef alias) {
  const auto* declaration = context.node(alias).get_if<vhdl_ast::AliasDeclaration>();
  if (declaration == nullptr || !declaration->aliased_name.is_some() || declaration->signature.is_some())
    return std::nullopt;
  EntityRef name{alias.unit, declaration->aliased_name};
  if (const vhdl_ast::ExternalName* external = external_root(context, name)) {
    EntityRef type = declaration->subtype.is_some() ? EntityRef{alias.unit, declaration->subtype}
                                                    : recorded_type(context, name);
    if (!type.is_set()) return std::nullopt;
    return InterpretationResult::value(type, external_value_kind(*external));
  }
  // An implicit signal of a signal (`s'stable(1 ns)`, 'DELAYED, 'QUIET, 'TRANSACTION) is a signal of the
  // attribute's result type.
  if (const auto* attribute = context.node(name).get_if<vhdl_ast::AttributeName>()) {
    constexpr std::uint8_t DELAYED = 19;
    constexpr std::uint8_t TRANSACTION = 22;
    std::uint8_t code = attribute->attribute.predefined;
    EntityRef type = declaration->subtype.is_some() ? EntityRef{alias.unit, declaration->subtype}
                                                    : recorded_type(context, name);
    if (code < DELAYED || code > TRANSACTION || !type.is_set()) return std::nullopt;
    return InterpretationResult::value(type, ValueKind::Signal);
  }
  EntityRef object = aliased_object(context, name);
  if (!object.is_set() || object == alias) return std::nullopt;
  Meanings meanings;
  declaration_meanings(context, object, meanings);
  if (meanings.size() != 1 || meanings[0].second.tag != Tag::Value) return std::nullopt;
  const InterpretationResult& aliased = meanings[0].second;
  EntityRef type;
  if (declaration->subtype.is_some())
    type = EntityRef{alias.unit, declaration->subtype};
  else if (name_target(context, name) == object)
    type = aliased.entity;
  else
    type = recorded_type(context, name);
  if (!type.is_set()) return std::nullopt;
  return InterpretationResult::value(type, aliased.kind);
}

// Whether a subprogram is a method: declared in a protected type declaration.
bool is_method(const Context& context, EntityRef subprogram) {
  NodeId owner = context.lasting_parent(subprogram);
  return owner.is_some() &&
         context.kind(EntityRef{subprogram.unit, owner}) == NodeKind::ProtectedTypeDeclaration;
}

}  // namespace

void declaration_meanings(Context& context, EntityRef declaration, Meanings& out) {
  const Node& node = context.node(declaration);
  auto add = [&](Derivation how, InterpretationResult result) { out.emplace_back(std::move(how), result); };
  Derivation denotes = Derivation::denotes(declaration);
  switch (node.kind()) {
    case NodeKind::ConstantDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::ConstantDeclaration>().subtype},
                       ValueKind::Constant));
      return;
    case NodeKind::SignalDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::SignalDeclaration>().subtype},
                       ValueKind::Signal));
      return;
    // The GUARD of a guarded block is a BOOLEAN signal, so its implicit signals have types too.
    case NodeKind::ImplicitSignal:
      add(denotes,
          InterpretationResult::value(node.get<vhdl_ast::ImplicitSignal>().type.ref, ValueKind::Signal));
      return;
    case NodeKind::VariableDeclaration:
      add(denotes, InterpretationResult::value(
                       EntityRef{declaration.unit, node.get<vhdl_ast::VariableDeclaration>().subtype},
                       ValueKind::Variable));
      return;
    case NodeKind::FileDeclaration:
      add(denotes,
          InterpretationResult::value(
              EntityRef{declaration.unit, node.get<vhdl_ast::FileDeclaration>().subtype}, ValueKind::File));
      return;
    case NodeKind::InterfaceObjectDeclaration: {
      const auto& formal = node.get<vhdl_ast::InterfaceObjectDeclaration>();
      add(denotes, InterpretationResult::value(EntityRef{declaration.unit, formal.subtype},
                                               interface_value_kind(context, declaration, formal)));
      return;
    }
    case NodeKind::ParameterSpecification:
      add(denotes,
          InterpretationResult::value(loop_parameter_type(context, declaration), ValueKind::Constant));
      return;
    case NodeKind::EnumerationLiteral:
    case NodeKind::PhysicalUnit: {
      EntityRef type = enclosing_type(context, declaration);
      add(denotes, type.is_set() ? InterpretationResult::value(type, ValueKind::Value)
                                 : InterpretationResult::of(Tag::Error));
      return;
    }
    case NodeKind::TypeDeclaration:
    case NodeKind::SubtypeDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
      add(denotes, InterpretationResult::of(Tag::Type, declaration));
      return;
    case NodeKind::ImplicitAlias:
    case NodeKind::AliasDeclaration:
      // An alias of an external name denotes an object of the external name's subtype.
      if (const auto* alias = node.get_if<vhdl_ast::AliasDeclaration>();
          alias != nullptr && alias->aliased_name.is_some() &&
          context.kind(EntityRef{declaration.unit, alias->aliased_name}) == NodeKind::ExternalName) {
        const auto& external =
            context.node(EntityRef{declaration.unit, alias->aliased_name}).get<vhdl_ast::ExternalName>();
        add(denotes, InterpretationResult::value(EntityRef{declaration.unit, external.subtype},
                                                 external_value_kind(external)));
        return;
      }
      // An alias of a subprogram or enumeration literal (written with a signature, or implicit: the literals
      // and operations of an aliased type, TO_HEX_STRING and the like) or of a type means what it stands for.
      if (EntityRef target = unalias(context, declaration);
          target != declaration && (is_overloadable(context, declaration) || names_type(context, target) ||
                                    names_design_construct(context, target))) {
        std::size_t first = out.size();
        declaration_meanings(context, target, out);
        // A name of an alias of a method keeps the alias, whose aliased name tells the object called; the
        // method may be an instance, which means the declaration that analysis made in it.
        if (is_method(context, target))
          for (std::size_t i = first; i < out.size(); ++i)
            if (EntityRef meant = out[i].first.entity;
                meant == target ||
                (meant.unit == target.unit && context.lasting_parent(meant) == target.node))
              out[i].first.entity = declaration;
      } else if (std::optional<InterpretationResult> object = alias_object_meaning(context, declaration))
        add(denotes, *object);
      else
        add(denotes, InterpretationResult::of(Tag::Error));
      return;
    case NodeKind::SubprogramInstantiationDeclaration:
      if (EntityRef instance = generics::instantiated_subprogram(context, declaration);
          instance != declaration)
        declaration_meanings(context, instance, out);
      else
        add(denotes, InterpretationResult::of(Tag::Error));
      return;
    case NodeKind::SubprogramDeclaration:
    case NodeKind::SubprogramBody:
    case NodeKind::ImplicitSubprogram:
    case NodeKind::InterfaceSubprogramDeclaration: {
      add(denotes, InterpretationResult::of(Tag::Subprogram, declaration));
      CallFacts scratch;
      const std::optional<SubprogramSignature>& signature =
          call_facts(context, declaration, scratch).signature;
      if (!signature) return;
      bool callable = true;
      for (const SignatureFormal& formal : signature->formals) callable = callable && formal.has_default;
      if (!callable) return;
      if (signature->is_function)
        add(Derivation::nullary_call(declaration),
            InterpretationResult::value(signature->return_type, ValueKind::Value));
      else
        add(Derivation::nullary_call(declaration), InterpretationResult::of(Tag::Procedure));
      return;
    }
    // A value attribute that a package instance declares as its generic function is that function.
    case NodeKind::AttributeName:
      add(denotes, attribute_function(context, declaration)
                       ? InterpretationResult::of(Tag::Subprogram, declaration)
                       : InterpretationResult::of(Tag::Error));
      return;
    case NodeKind::LibraryReference:
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageInstantiationDeclaration:
    case NodeKind::InterfacePackageDeclaration:
    case NodeKind::EntityDeclaration:
    case NodeKind::ArchitectureBody:
    case NodeKind::ComponentDeclaration:
    // An attribute is named as the designator of attribute names and specifications, never as a value.
    case NodeKind::AttributeDeclaration:
      add(denotes, InterpretationResult::of(Tag::Entity, declaration));
      return;
    default:
      // Statement labels name statements, never values.
      if (vhdl_ast::is_statement(node.kind())) {
        add(denotes, InterpretationResult::of(Tag::Entity, declaration));
        return;
      }
      // Meanings established by checks not made here (aliases, attributes of names) match every
      // expectation.
      add(denotes, InterpretationResult::of(Tag::Error));
      return;
  }
}

namespace {

// A type whose definition is known here: not a range node or error standing for an index subtype, an
// interface type, an incomplete type or a type of an interface package.
bool is_known_type(const Context& context, EntityRef type) {
  if (!type.is_set()) return false;
  // One walk finds the base type and its definition.
  BaseAndDefinition found = base_type_and_definition(context, type);
  if (!found.base.is_set()) return false;
  DefinitionCode code = found.view.code;
  return code != DefinitionCode::NotAType && code != DefinitionCode::Generic &&
         code != DefinitionCode::Incomplete;
}

// Whether a formal part written as a conversion around the formal or a part of it (`to_integer(v) => n`)
// can convert that formal: the part fits it and the function name, when it denotes functions only, has one
// of a single parameter of the part's type. A type mark, a name not known here or a part whose type is not
// known fits.
bool conversion_fits(Context& context, const SignatureFormal& formal, NodeId formal_part) {
  const auto* apply = context.current().node(formal_part).get_if<vhdl_ast::ApplyArguments>();
  if (apply == nullptr || apply->arguments.size != 1) return true;
  const auto* function = context.current().node(apply->prefix).get_if<vhdl_ast::SimpleName>();
  if (function == nullptr || same_designator(formal.name, Designator::of(function->identifier))) return true;
  NodeId converted = *apply->arguments.begin();
  if (const auto* association = context.current().node(converted).get_if<vhdl_ast::AssociationElement>()) {
    if (association->formal.is_some()) return true;
    converted = association->actual;
  }
  if (!converted.is_some()) return true;
  std::optional<EntityRef> part = formal_part_subtype(context, formal, converted);
  if (!part) return false;
  if (!is_known_type(context, *part)) return true;
  EntityRef parameter = base_type(context, *part);
  Candidates candidates = visible_declarations(context, Designator::of(function->identifier));
  if (candidates.empty()) return true;
  for (EntityRef candidate : candidates) {
    if (!is_overloadable(context, candidate)) return true;
    const TypeProfile& profile = cached_type_profile(context, candidate);
    if (!profile.complete) return true;
    if (profile.result.is_set() && profile.parameters.size() == 1 && profile.parameters[0] == parameter)
      return true;
  }
  return false;
}

void find_call_facts(const Context& context, EntityRef subprogram, CallFacts& facts) {
  facts.signature = signature_of(context, subprogram);
  if (!facts.signature) return;
  const SubprogramSignature& signature = *facts.signature;
  facts.result_unknown = signature.is_function && !is_known_type(context, signature.return_type);
  facts.formal_unknown.clear();
  for (const SignatureFormal& formal : signature.formals)
    facts.formal_unknown.push_back(!is_known_type(context, formal.type));
  facts.universal_quotient =
      signature.is_function && signature.operation == op::DIVIDE && !signature.formals.empty() &&
      base_type_definition(context, signature.return_type).code == DefinitionCode::UniversalInteger &&
      base_type_definition(context, signature.formals[0].type).code == DefinitionCode::Physical;
  facts.required_formals = 0;
  for (const SignatureFormal& formal : signature.formals) facts.required_formals += !formal.has_default;
  facts.generic = is_generic_subprogram(context, subprogram);
}

}  // namespace

namespace {

// The lasting facts of a loaded unit other than the one analysed; null for that one.
UnitFacts* lasting_facts(const Context& context, ast_core::UnitId unit) {
  if (unit == context.unit_id()) return nullptr;
  const vhdl_ast::DesignUnit* owner = context.unit(unit);
  return owner == nullptr ? nullptr : &UnitFacts::of(*owner);
}

// Facts whose types are all known stay so in every analysis that loads the subprogram's unit, which
// brings the units of those types with it.
bool holds_everywhere(const CallFacts& facts) {
  if (!facts.signature || facts.result_unknown) return false;
  for (std::uint8_t unknown : facts.formal_unknown.items())
    if (unknown != 0) return false;
  return true;
}

}  // namespace

const CallFacts* kept_call_facts(const Context& context, EntityRef subprogram) {
  if (!subprogram.unit.is_some()) return nullptr;
  if (const auto* known = context.call_facts_cache().find(subprogram)) return *known;
  const CallFacts* found = nullptr;
  if (UnitFacts* lasting = lasting_facts(context, subprogram.unit))
    found = lasting->call_facts(subprogram.node);
  if (found == nullptr) {
    // Found before the entry is made: finding them may load units, which empties the cache.
    CallFacts facts;
    find_call_facts(context, subprogram, facts);
    UnitFacts* lasting = holds_everywhere(facts) ? lasting_facts(context, subprogram.unit) : nullptr;
    found = lasting != nullptr ? &lasting->keep_call_facts(subprogram.node, facts)
                               : &context.call_facts_pool().add(std::move(facts));
  }
  auto [at, added] = context.call_facts_cache().try_emplace(subprogram);
  if (added) *at = found;
  return *at;
}

const CallFacts& call_facts(const Context& context, EntityRef subprogram, CallFacts& scratch) {
  if (const CallFacts* kept = kept_call_facts(context, subprogram)) return *kept;
  find_call_facts(context, subprogram, scratch);
  return scratch;
}

namespace {

// The collects of names and literals, which do not recurse, are kept out of collect_by_kind, which does, so
// that its frame stays small.
[[gnu::noinline]] Collected collect_names(Context& context, const TracerKind& kind,
                                          std::span<const Expectation> expectations) {
  Collected collected;
  Meanings meanings;
  // Most declarations have one meaning, a subprogram two: itself and a call without arguments.
  meanings.reserve(kind.names.size() * 2);
  for (EntityRef declaration : kind.names) declaration_meanings(context, declaration, meanings);
  for (auto& [how, result] : meanings)
    if (auto candidate = apply::fixed_candidate(context, expectations, how, result))
      collected.candidates.push_back(std::move(*candidate));
  return collected;
}

[[gnu::noinline]] Collected collect_literal(Context& context, const TracerKind& kind,
                                            std::span<const Expectation> expectations) {
  Collected collected;
  EntityRef type =
      context.standard(kind.category == 1 ? StandardSlot::UniversalReal : StandardSlot::UniversalInteger);
  InterpretationResult result = type.unit.is_some()
                                    ? InterpretationResult::value(type, ValueKind::Value, true)
                                    : InterpretationResult::of(Tag::Error);
  if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), result))
    collected.candidates.push_back(std::move(*candidate));
  return collected;
}

[[gnu::noinline]] Collected collect_fixed(const Context& context, const TracerKind& kind,
                                          std::span<const Expectation> expectations) {
  Collected collected;
  if (auto candidate = apply::fixed_candidate(context, expectations, Derivation::itself(), kind.result))
    collected.candidates.push_back(std::move(*candidate));
  return collected;
}

// The candidates of a parenthesized expression: those of the expression inside.
[[gnu::noinline]] Collected collect_inner(Context& context, const TracerKind& kind,
                                          std::span<const Expectation> expectations) {
  Collected collected;
  ResolutionStatus status = kind.inner->constrain(context, expectations);
  for (std::size_t i = 0; i < kind.inner->candidates.size(); ++i) {
    const Interpretation& inner = kind.inner->candidates[i];
    collected.candidates.push_back(Interpretation{inner.result, Derivation::inner(i), inner.casts});
  }
  collected.erroneous = status == ResolutionStatus::Unknown;
  return collected;
}

// The expectation of each argument per pending candidate (none: the argument is not constrained by it),
// one row of `count` per candidate.
using SlotRow = std::span<std::optional<Expectation>>;
using ConstSlotRow = std::span<const std::optional<Expectation>>;

// The expectations in argument slots are all of values: equal when their types are.
bool same_value_expectation(const Expectation& a, const Expectation& b) {
  return a.tag == b.tag && a.type == b.type;
}

// The place in `unified`, from `from` on, of an expectation equal to the slot's, which is added when there is
// none. With many candidates the places are found through `table`, open addressing on the slot's type
// (NO_SLOT: free), which holds fewer places than half its size.
template <std::size_t N>
std::size_t unified_place(std::vector<Expectation>& unified, std::size_t from, const Expectation& slot,
                          std::array<std::uint32_t, N>* table) {
  if (table == nullptr) {
    std::size_t at = from;
    while (at < unified.size() && !same_value_expectation(unified[at], slot)) ++at;
    if (at == unified.size()) unified.push_back(slot);
    return at;
  }
  std::uint64_t key = (std::uint64_t{slot.type.unit.value} << 32 | slot.type.node.value) ^
                      (std::uint64_t{static_cast<std::uint8_t>(slot.tag)} << 56);
  for (std::size_t probe = (key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(N));;
       probe = (probe + 1) % N) {
    std::uint32_t& place = (*table)[probe];
    if (place == PendingRows::NO_SLOT) {
      place = static_cast<std::uint32_t>(unified.size());
      unified.push_back(slot);
      return place;
    }
    if (same_value_expectation(unified[place], slot)) return place;
  }
}

// Lists per argument the distinct expectations of the rows, and where each row's is among them.
void unify_slots(PendingRows& rows, std::size_t count) {
  constexpr std::size_t TABLE = 128;
  constexpr std::size_t FEW = 8;
  const std::size_t candidates = rows.pending.size();
  rows.unified_at.assign(candidates * count, PendingRows::NO_SLOT);
  rows.unified.reserve(static_cast<std::size_t>(std::count_if(
      rows.slots.begin(), rows.slots.end(), [](const auto& slot) { return slot.has_value(); })));
  std::array<std::uint32_t, TABLE> table;
  const bool hashed = candidates > FEW && candidates < TABLE / 2;
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t from = rows.unified.size();
    rows.unified_from.push_back(static_cast<std::uint32_t>(from));
    if (hashed) table.fill(PendingRows::NO_SLOT);
    for (std::size_t c = 0; c < candidates; ++c) {
      const std::optional<Expectation>& slot = rows.slots[c * count + j];
      if (!slot) continue;
      rows.unified_at[c * count + j] =
          static_cast<std::uint32_t>(unified_place(rows.unified, from, *slot, hashed ? &table : nullptr));
    }
  }
  rows.unified_from.push_back(static_cast<std::uint32_t>(rows.unified.size()));
}

// best_match of each distinct result met so far: the overloads of an operator mostly share a result type.
class MatchMemo {
 public:
  int degree(const Context& context, std::span<const Expectation> expectations,
             const InterpretationResult& result) {
    for (const auto& [known, degree] : known_)
      if (known.tag == result.tag && known.entity == result.entity && known.kind == result.kind &&
          known.convertible == result.convertible)
        return degree;
    int degree = apply::best_match(context, expectations, result);
    known_.push_back({result, degree});
    return degree;
  }

 private:
  SmallList<std::pair<InterpretationResult, int>, 8> known_;
};

// The callees among the meanings that fit the expectations, with the expectation each puts on each
// argument.
PendingRows find_pending_rows(Context& context, const tracer::ApplicationRecord& record,
                              std::span<const InterpretationResult> meanings,
                              std::span<const Expectation> expectations, bool subtype_argument) {
  std::size_t count = record.arguments.size();
  PendingRows rows;
  std::vector<Pending>& pending = rows.pending;
  std::vector<std::optional<Expectation>>& slot_table = rows.slots;
  pending.reserve(meanings.size());
  MatchMemo matches;
  slot_table.reserve(meanings.size() * count);
  auto slots_of = [&](std::size_t candidate) {
    return SlotRow(slot_table.data() + candidate * count, count);
  };
  // Arguments without a formal part take the formals in order, one each.
  std::size_t positional = 0;
  for (std::size_t j = 0; j < count; ++j) {
    const auto& argument = record.arguments[j];
    NodeId formal = argument                         ? argument->formal
                    : j < record.open_formals.size() ? record.open_formals[j]
                                                     : NodeId{};
    positional += !formal.is_some();
  }
  // Conversions on formal parts rule out subprograms only among several, so that the conversion of a
  // single one is reported as such.
  bool several_subprograms =
      std::count_if(meanings.begin(), meanings.end(),
                    [](const InterpretationResult& meaning) { return meaning.tag == Tag::Subprogram; }) > 1;
  CallFacts scratch;
  for (std::size_t i = 0; i < meanings.size(); ++i) {
    const InterpretationResult& meaning = meanings[i];
    Pending candidate;
    // The candidate's row, dropped again when the candidate is not kept.
    slot_table.resize((pending.size() + 1) * count);
    SlotRow slots = slots_of(pending.size());
    std::fill(slots.begin(), slots.end(), std::nullopt);
    switch (meaning.tag) {
      case Tag::Value: {
        if (record.form != 0) continue;
        // A generic type seen where it is declared is no array: its values are not indexed.
        if (is_own_generic(context, meaning.entity)) continue;
        if (!is_known_type(context, meaning.entity)) {
          // Nothing is known of the prefix's type: indexing it matches every expectation.
          candidate.how = Derivation::make(Derivation::Tag::Erroneous, i, {});
          candidate.result = InterpretationResult::of(Tag::Error);
          break;
        }
        std::optional<ArrayPrefix> array = array_prefix(context, meaning);
        if (!array) continue;
        TypeDefinitionView view = base_type_definition(context, array->array);
        if (view.dimensions != count) continue;
        if (subtype_argument) {
          // A discrete subtype named as the only argument slices the array.
          candidate.how = Derivation::make(Derivation::Tag::Slice, i, array->array);
          candidate.how.dereference = array->dereference;
          candidate.result = InterpretationResult::value(array->array, array->kind);
          break;
        }
        candidate.how = Derivation::make(Derivation::Tag::Index, i, array->array);
        candidate.how.dereference = array->dereference;
        candidate.result = InterpretationResult::value(view.element, array->kind);
        // Each index is a value of its index subtype; an index subtype not yet known constrains nothing.
        SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, array->array));
        for (std::size_t j = 0; j < count && indexes.size() == count; ++j)
          if (is_known_type(context, indexes[j])) slots[j] = Expectation::value(indexes[j]);
        break;
      }
      case Tag::Type:
        if (record.form != 0 || count != 1) continue;
        candidate.how = Derivation::make(Derivation::Tag::Conversion, i, meaning.entity);
        candidate.result = InterpretationResult::value(meaning.entity, ValueKind::Value);
        break;
      case Tag::Subprogram: {
        const CallFacts& facts = call_facts(context, meaning.entity, scratch);
        if (!facts.signature) continue;
        const SubprogramSignature& signature = *facts.signature;
        // Each formal without a default needs an argument, and each argument without a formal part the next
        // formal.
        if (count < facts.required_formals || positional > signature.formals.size()) continue;
        candidate.result = signature.is_function
                               ? InterpretationResult::value(signature.return_type, ValueKind::Value,
                                                             facts.universal_quotient)
                               : InterpretationResult::of(Tag::Procedure);
        // A result that fits no expectation rules the call out before the subprogram is looked at further.
        candidate.degree = matches.degree(context, expectations, candidate.result);
        if (candidate.degree == 0) continue;
        // Whether a generic subprogram can be called depends on the regions open here.
        if (facts.generic) {
          rows.region_dependent = true;
          if (is_uninstantiated_subprogram(context, meaning.entity)) continue;
        }
        std::optional<FormalMap> map =
            map_associations(context, signature, record.arguments, record.open_formals);
        if (!map) continue;
        candidate.how = Derivation::make(Derivation::Tag::Call, i, meaning.entity);
        candidate.how.formals = std::move(*map);
        candidate.unknown_types = facts.result_unknown;
        for (std::size_t j = 0; j < count; ++j)
          candidate.unknown_types =
              candidate.unknown_types || facts.formal_unknown[formal_of_entry(candidate.how.formals[j])];
        bool fits = true;
        for (std::size_t j = 0; j < count; ++j) {
          std::size_t entry = candidate.how.formals[j];
          if (takes_formal_type(entry)) {
            slots[j] = Expectation::value(signature.formals[entry].type);
          } else if (record.arguments[j]) {
            // An actual of a part of its formal is a value of the part's subtype, when that is known.
            const SignatureFormal& formal = signature.formals[formal_of_entry(entry)];
            std::optional<EntityRef> part = formal_part_subtype(context, formal, record.arguments[j]->formal);
            if (part && is_known_type(context, *part)) slots[j] = Expectation::value(*part);
            if (several_subprograms && part && !part->is_set() &&
                !conversion_fits(context, formal, record.arguments[j]->formal))
              fits = false;
          }
        }
        if (!fits) continue;
        break;
      }
      case Tag::Error:
        candidate.how = Derivation::make(Derivation::Tag::Erroneous, i, {});
        candidate.result = InterpretationResult::of(Tag::Error);
        break;
      default:
        continue;
    }
    if (candidate.degree == 0) candidate.degree = matches.degree(context, expectations, candidate.result);
    if (candidate.degree != 0) pending.push_back(std::move(candidate));
  }
  slot_table.resize(pending.size() * count);
  unify_slots(rows, count);
  return rows;
}

// Whether the rows of an operator application may be kept: its declarations belong to units. A subprogram
// is visible only once its specification has been analysed, and its signature does not change after.
bool keeps_rows(const tracer::ApplicationRecord& record) {
  return !record.prefix && record.operators_of_units;
}

// The subprograms that the prefix of a call denotes, when its rows may be kept as an operator's: each
// meaning is a subprogram of a unit and every argument is written without a formal part, so the rows
// depend on the callees, the expectations and the number of arguments alone.
bool kept_callees(const tracer::ApplicationRecord& record, std::span<const InterpretationResult> meanings,
                  SmallList<EntityRef, 16>& callees) {
  if (meanings.empty() || !record.open_formals.empty()) return false;
  for (const auto& argument : record.arguments)
    if (argument == nullptr || argument->formal.is_some()) return false;
  for (const InterpretationResult& meaning : meanings) {
    if (meaning.tag != Tag::Subprogram || !meaning.entity.unit.is_some()) return false;
    callees.push_back(meaning.entity);
  }
  return true;
}

// The pending rows of an application: its own, or those kept for an operator, read in place.
struct ApplicationRows {
  PendingRows own;
  std::shared_ptr<const PendingRows> kept;
  const PendingRows& rows() const { return kept ? *kept : own; }
};

bool same_base_and_definition(const BaseAndDefinition& a, const BaseAndDefinition& b) {
  return a.base == b.base && a.view.code == b.view.code && a.view.dimensions == b.view.dimensions &&
         a.view.element == b.view.element;
}

// The expectations under which rows are kept. The rows read a value expectation only through the base
// type and definition of its type, so a subtype whose base type is of another unit and reads as that type
// is kept as the base type: the subtypes of the objects of a unit share the rows of their type.
std::span<const Expectation> rows_key(const Context& context, std::span<const Expectation> expectations,
                                      SmallList<Expectation, 4>& by_base) {
  for (std::size_t i = 0; i < expectations.size(); ++i) {
    const Expectation& expectation = expectations[i];
    if (expectation.tag != Expectation::Tag::Value) continue;
    const BaseAndDefinition base = base_type_and_definition(context, expectation.type);
    if (!base.base.is_set() || base.base == expectation.type || !base.base.unit.is_some() ||
        base.base.unit == context.unit_id() || is_unknown(base.view.code) ||
        !same_base_and_definition(base, base_type_and_definition(context, base.base)))
      continue;
    if (by_base.empty()) by_base.assign(expectations);
    by_base[i].type = base.base;
  }
  return by_base.empty() ? expectations : std::span<const Expectation>(by_base.items());
}

// The candidate rows of an application, from the meanings of its prefix or operator; those of an operator,
// and of a call whose callees kept_callees takes, are kept across the nodes of an analysis, and found again
// before the rows are made. Kept out of collect_application so that the frame of each level of a deep
// expression stays small.
[[gnu::noinline]] ApplicationRows application_rows(Context& context, tracer::ApplicationRecord& record,
                                                   std::span<const Expectation> expectations) {
  SmallList<InterpretationResult, 16> meanings;
  if (record.prefix) {
    Expectation prefix_expectation =
        Expectation::of(record.form == 1 ? Expectation::Tag::Subprogram : Expectation::Tag::Any);
    record.prefix->constrain(context, std::span(&prefix_expectation, 1));
    for (const Interpretation& candidate : record.prefix->candidates) meanings.push_back(candidate.result);
  }
  // A single argument written as a name that denotes a type mark makes indexing a slice.
  bool subtype_argument = false;
  if (record.form == 0 && record.arguments.size() == 1 && record.arguments[0]) {
    Tracer& argument = *record.arguments[0];
    NodeKind kind = context.current().node(argument.node).kind();
    if (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName) {
      Expectation type = Expectation::of(Expectation::Tag::Type);
      argument.constrain(context, std::span(&type, 1));
      for (const Interpretation& option : argument.candidates)
        subtype_argument = subtype_argument || option.result.tag == Tag::Type;
    }
  }
  bool kept_rows = keeps_rows(record);
  std::span<const EntityRef> declarations = record.operator_declarations();
  std::uint64_t declarations_hash = record.operators_hash;
  // The rows of one list of subprograms are the same whether an operator or a call names them.
  SmallList<EntityRef, 16> callees;
  if (record.prefix && kept_callees(record, meanings.items(), callees)) {
    kept_rows = true;
    declarations = callees.items();
    declarations_hash = OperatorRows::declarations_hash(declarations);
  }
  const std::size_t count = record.arguments.size();
  SmallList<Expectation, 4> by_base;
  const std::span<const Expectation> key =
      kept_rows ? rows_key(context, expectations, by_base) : expectations;
  if (kept_rows)
    if (auto kept = context.operator_rows().find(declarations, declarations_hash, key, count))
      return {{}, std::move(kept)};
  if (!record.prefix) {
    // An operator that is an instance of a generic function, or an alias of one, means the instance's copy,
    // as a name of it does.
    for (EntityRef declaration : declarations) {
      EntityRef aliased = unalias(context, declaration);
      EntityRef instance = generics::instantiated_subprogram(context, aliased);
      meanings.push_back(
          InterpretationResult::of(Tag::Subprogram, instance != aliased ? instance : declaration));
    }
    // An operator of which nothing is visible (as in package STANDARD before its operations) decides
    // nothing.
    if (meanings.empty()) meanings.push_back(InterpretationResult::of(Tag::Error));
  }
  PendingRows rows = find_pending_rows(context, record, meanings.items(), expectations, subtype_argument);
  if (!kept_rows || rows.region_dependent) return {std::move(rows), nullptr};
  rows.unified_bases.reserve(rows.unified.size());
  for (const Expectation& expectation : rows.unified) {
    rows.unified_bases.push_back(expectation.tag == Expectation::Tag::Value
                                     ? base_type_and_definition(context, expectation.type)
                                     : BaseAndDefinition{});
    rows.generic_bases = rows.generic_bases || rows.unified_bases.back().view.code == DefinitionCode::Generic;
  }
  for (std::size_t j = 0; j < count; ++j)
    rows.class_expected.push_back(std::ranges::any_of(rows.unified_of(j), [](const Expectation& expectation) {
      return expectation.tag == Expectation::Tag::Class;
    }));
  auto shared = std::make_shared<const PendingRows>(std::move(rows));
  context.operator_rows().keep(declarations, declarations_hash, key, count, shared);
  return {{}, std::move(shared)};
}

// Whether each argument of the application holds the candidates that its last collect gave, for the
// expectations that the rows put on it.
bool arguments_as_collected(const tracer::ApplicationRecord& record, const PendingRows& rows) {
  for (std::size_t j = 0; j < record.arguments.size(); ++j) {
    const Tracer* argument = record.arguments[j].get();
    if (argument == nullptr || argument->status == NEVER_CONSTRAINED ||
        argument->candidates.size() != argument->collected_count || rows.unified_of(j).empty() ||
        !same_expectations(argument->expectations.items(), rows.unified_of(j)))
      return false;
  }
  return true;
}

// The candidates of an application whose arguments its rows have constrained: the rows whose every
// argument meets its expectation, with the casts they take. Kept out of collect_application, which
// recurses into the arguments, so that the frame of each level of a deep expression stays small.
[[gnu::noinline]] Collected fit_candidates(Context& context, tracer::ApplicationRecord& record,
                                           const PendingRows& rows) {
  Collected collected;
  std::size_t count = record.arguments.size();
  const std::vector<Pending>& pending = rows.pending;
  auto slots_of = [&](std::size_t candidate) {
    return ConstSlotRow(rows.slots.data() + candidate * count, count);
  };
  // The base type and definition of the value expectation at place `u` of `rows.unified`.
  auto unified_base = [&](std::size_t u) {
    return rows.unified_bases.empty() ? base_type_and_definition(context, rows.unified[u].type)
                                      : rows.unified_bases[u];
  };
  // For each distinct expectation of each argument, the fewest casts with which some interpretation of the
  // argument meets it (none: no interpretation does), in the places of `rows.unified`.
  SmallList<std::optional<std::uint32_t>, 8> fewest;
  for (std::size_t u = 0; u < rows.unified.size(); ++u) fewest.push_back(std::nullopt);
  // option_types[option_from[j] + o]: the base type of the o-th interpretation of argument j when it is a
  // value, read once for all the expectations on it.
  SmallList<BaseAndDefinition, 8> option_types;
  SmallList<std::size_t, 4> option_from;
  for (std::size_t j = 0; j < count; ++j) {
    option_from.push_back(option_types.size());
    Tracer* argument = record.arguments[j].get();
    if (argument == nullptr) continue;
    for (const Interpretation& option : argument->candidates)
      option_types.push_back(option.result.tag == Tag::Value
                                 ? base_type_and_definition(context, option.result.entity)
                                 : BaseAndDefinition{});
    for (std::size_t u = rows.unified_from[j]; u < rows.unified_from[j + 1]; ++u) {
      const Expectation& expectation = rows.unified[u];
      std::optional<std::uint32_t> best;
      const bool of_type = expectation.tag == Expectation::Tag::Value;
      const BaseAndDefinition expected = of_type ? unified_base(u) : BaseAndDefinition{};
      for (std::size_t o = 0; o < argument->candidates.size(); ++o) {
        const Interpretation& option = argument->candidates[o];
        int degree = of_type && option.result.tag == Tag::Value
                         ? base_compatibility(context, expected, option_types[option_from[j] + o],
                                              option.result.convertible)
                         : apply::expectation_match(context, expectation, option.result);
        if (degree == 0) continue;
        std::uint32_t cost = option.casts + (degree == 1 ? 1 : 0);
        if (!best || cost < *best) best = cost;
      }
      fewest[u] = best;
    }
  }
  // Whether each argument has an interpretation of a type that its formal takes without a type that is not
  // known here on either side.
  auto fits_without_unknown_types = [&](std::size_t candidate, const ConstSlotRow& slots) {
    for (std::size_t j = 0; j < count; ++j) {
      if (record.arguments[j] == nullptr || !slots[j]) continue;
      if (slots[j]->tag != Expectation::Tag::Value) return false;
      const BaseAndDefinition formal = unified_base(rows.unified_at[candidate * count + j]);
      bool exact = false;
      const auto& options = record.arguments[j]->candidates;
      for (std::size_t o = 0; o < options.size() && !exact; ++o) {
        if (options[o].result.tag != Tag::Value) continue;
        const BaseAndDefinition& actual = option_types[option_from[j] + o];
        bool same = formal.base.is_set() && formal.base == actual.base;
        bool known = !is_unknown(formal.view.code) && !is_unknown(actual.view.code);
        exact = same || (known && base_compatibility(context, formal, actual, true) > 0);
      }
      if (!exact) return false;
    }
    return true;
  };
  struct FitFacts {
    bool unknown_types;
    bool exact;
  };
  SmallList<FitFacts, 8> fitting;
  bool unknown_types = false;
  for (std::size_t c = 0; c < pending.size(); ++c) {
    const Pending& candidate = pending[c];
    ConstSlotRow slots = slots_of(c);
    std::uint32_t casts = candidate.degree == 1 ? 1 : 0;
    bool fits = true;
    for (std::size_t j = 0; j < count && fits; ++j) {
      if (record.arguments[j] == nullptr || !slots[j]) continue;
      const std::optional<std::uint32_t>& best = fewest[rows.unified_at[c * count + j]];
      if (!best)
        fits = false;
      else
        casts += *best;
    }
    if (!fits) continue;
    unknown_types = unknown_types || candidate.unknown_types;
    fitting.push_back(FitFacts{candidate.unknown_types, fits_without_unknown_types(c, slots)});
    collected.candidates.push_back(Interpretation{candidate.result, candidate.how, casts});
  }
  // Candidates whose formals take their arguments' own types win over those that fit only because a type
  // on either side is not known here: in a unit with a generic type `t`, `b = '1'` with b of BIT calls
  // BIT's "=", `x = y` with x and y of `t` calls the one of `t`.
  if (unknown_types && collected.candidates.size() > 1) {
    std::size_t exact = 0;
    for (const FitFacts& facts : fitting) exact += facts.exact ? 1 : 0;
    if (exact > 0 && exact < fitting.size()) {
      std::size_t kept = 0;
      unknown_types = false;
      for (std::size_t c = 0; c < fitting.size(); ++c) {
        if (!fitting[c].exact) continue;
        unknown_types = unknown_types || fitting[c].unknown_types;
        if (kept != c) collected.candidates[kept] = std::move(collected.candidates[c]);
        ++kept;
      }
      collected.candidates.resize(kept);
    }
  }
  record.error_target = EntityRef{};
  record.uses_second_error_target = false;
  // A syntax error among the arguments may have cost the call arguments, so no fit decides nothing.
  if (collected.candidates.empty() && record.second_error_target.is_set()) {
    record.uses_second_error_target = true;
    collected.candidates.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                                  Derivation::make(Derivation::Tag::Erroneous, 0, {}), 0});
  }
  if (collected.candidates.size() < 2) return collected;
  // An ambiguity that an erroneous argument explains collapses into one erroneous candidate.
  bool erroneous_argument = false;
  for (const auto& argument : record.arguments) {
    if (!argument || argument->candidates.empty()) continue;
    // An argument with a meaning not known here (an error, or a value of a type not known) matches every
    // expectation, so it explains an ambiguity.
    bool unknown = false;
    for (const Interpretation& option : argument->candidates)
      unknown = unknown || option.result.tag == Tag::Error ||
                (option.result.tag == Tag::Value &&
                 base_type_definition(context, option.result.entity).code == DefinitionCode::NotAType);
    erroneous_argument = erroneous_argument || unknown;
  }
  // A candidate that fits only because some of its types are not known here decides nothing either.
  if (erroneous_argument || unknown_types || record.second_error_target.is_set()) {
    record.uses_second_error_target = record.second_error_target.is_set();
    collected.candidates.clear();
    collected.candidates.push_back(Interpretation{InterpretationResult::of(Tag::Error),
                                                  Derivation::make(Derivation::Tag::Erroneous, 0, {}), 0});
  }
  return collected;
}

// The key under which a fit of kept rows to the arguments of the application is kept; none when the fit
// depends on where it is made or reads what may still change: an open argument, a generic type, or a type
// of the unit analysed whose base type is of the unit too.
std::optional<FitKey> fit_key(const Context& context, const tracer::ApplicationRecord& record,
                              const PendingRows& rows) {
  if (rows.generic_bases) return std::nullopt;
  const ast_core::UnitId unit = context.unit_id();
  FitKey key;
  for (std::size_t j = 0; j < record.arguments.size(); ++j) {
    const Tracer* argument = record.arguments[j].get();
    if (argument == nullptr) return std::nullopt;
    TAVIK_ASSERT(j < rows.class_expected.size(),
                 "kept rows tell of each argument whether a class is expected");
    const bool class_expected = rows.class_expected[j];
    for (const Interpretation& option : argument->candidates) {
      FitOption read{option.result, option.casts, {}};
      const bool own = option.result.entity.is_set() && option.result.entity.unit == unit;
      if (option.result.tag == Tag::Value) {
        read.base = base_type_and_definition(context, option.result.entity);
        if (read.base.view.code == DefinitionCode::Generic) return std::nullopt;
        if (own && (!read.base.base.is_set() || read.base.base.unit == unit)) return std::nullopt;
        if (!class_expected)
          read.result = InterpretationResult::value({}, ValueKind::Value, option.result.convertible);
      } else if (own) {
        return std::nullopt;
      }
      key.options.push_back(read);
    }
    key.counts.push_back(static_cast<std::uint32_t>(argument->candidates.size()));
  }
  return key;
}

// The candidates of an application whose rows are kept: those of an earlier fit of the same rows to
// arguments that it read the same, else a new fit, then kept. Kept out of collect_application, which
// recurses into the arguments, so that the frame of each level of a deep expression stays small.
[[gnu::noinline]] Collected fit_kept_rows(Context& context, tracer::ApplicationRecord& record,
                                          const std::shared_ptr<const PendingRows>& rows) {
  FitMemo& fits = context.operator_rows().fits();
  std::optional<FitKey> key = fit_key(context, record, *rows);
  if (key)
    if (const tracer::Candidates* kept = fits.find(*rows, *key)) {
      record.error_target = EntityRef{};
      record.uses_second_error_target = false;
      return Collected{*kept, false};
    }
  Collected collected = fit_candidates(context, record, *rows);
  if (key) fits.keep(rows, std::move(*key), collected.candidates);
  return collected;
}

// A link of an operator chain being collected: its tracer, the expectations on it and its rows, which
// hold the expectations on its operands.
struct ChainLink {
  Tracer* tracer;
  std::span<const Expectation> expectations;
  std::shared_ptr<const PendingRows> kept;
  std::unique_ptr<PendingRows> own;
  const PendingRows& rows() const { return kept ? *kept : *own; }
};

ChainLink start_link(Context& context, Tracer& tracer, std::span<const Expectation> expectations) {
  tracer::ApplicationRecord& record = *tracer.kind.application;
  record.collected_rows.reset();
  ApplicationRows application = application_rows(context, record, expectations);
  ChainLink link{&tracer, expectations, std::move(application.kept), nullptr};
  if (link.kept)
    context.operator_rows().meet(link.kept);
  else
    link.own = std::make_unique<PendingRows>(std::move(application.own));
  return link;
}

// Whether the argument failed to fit the expectation of its rows, which fails the whole application.
bool fails(ResolutionStatus status) {
  return status == ResolutionStatus::None || status == ResolutionStatus::Unknown;
}

// Constrains the arguments of the link from `first` on and fits its rows to them; no candidates when an
// argument fails.
Collected finish_link(Context& context, const ChainLink& link, std::size_t first) {
  tracer::ApplicationRecord& record = *link.tracer->kind.application;
  const PendingRows& rows = link.rows();
  for (std::size_t j = first; j < record.arguments.size(); ++j) {
    Tracer* argument = record.arguments[j].get();
    if (argument == nullptr) continue;
    std::span<const Expectation> unified = rows.unified_of(j);
    if (unified.empty()) continue;
    if (fails(argument->constrain(context, unified))) return {};
  }
  if (link.kept && arguments_as_collected(record, rows)) record.collected_rows = link.kept;
  // Without an erroneous argument, fitting only resets the error targets besides giving the candidates.
  if (!link.kept || record.second_error_target.is_set()) return fit_candidates(context, record, rows);
  return fit_kept_rows(context, record, link.kept);
}

// The left operand of an operator application when it is an operator application too and the rows put
// an expectation on it: the next link of the chain.
Tracer* next_link(const ChainLink& link) {
  const tracer::ApplicationRecord& record = *link.tracer->kind.application;
  if (record.form != 2 || record.arguments.empty() || record.arguments[0] == nullptr) return nullptr;
  Tracer& left = *record.arguments[0];
  if (left.kind.tag != TracerKind::Tag::Application || left.kind.application->form != 2) return nullptr;
  return link.rows().unified_of(0).empty() ? nullptr : &left;
}

// The candidates of an application. The links of an operator chain, nested through their left operands,
// are collected in a loop rather than by recursion: the rows of each link on the way down, then, on the
// way back up, its other operands and its fit, in the order that collecting each link in turn would give.
Collected collect_application(Context& context, Tracer& tracer, std::span<const Expectation> expectations) {
  ChainLinks<ChainLink> links(start_link(context, tracer, expectations));
  // The status of the deepest link's left operand when it needs no collect.
  std::optional<ResolutionStatus> left_status;
  while (Tracer* left = next_link(links.back())) {
    std::span<const Expectation> unified = links.back().rows().unified_of(0);
    left_status = left->kept_status(context, unified);
    if (left_status) break;
    links.push(start_link(context, *left, unified));
  }
  Collected collected = !left_status          ? finish_link(context, links.back(), 0)
                        : fails(*left_status) ? Collected{}
                                              : finish_link(context, links.back(), 1);
  while (links.size() > 1) {
    const ChainLink done = links.pop();
    const bool failed = fails(done.tracer->take_collected(std::move(collected), done.expectations));
    collected = failed ? Collected{} : finish_link(context, links.back(), 1);
  }
  return collected;
}

}  // namespace

std::optional<ArrayPrefix> array_prefix(const Context& context, const InterpretationResult& prefix) {
  if (prefix.tag != Tag::Value) return std::nullopt;
  ArrayPrefix out{prefix.entity, prefix.kind, false};
  if (base_type_definition(context, out.array).code == DefinitionCode::Access) {
    out.array = designated_subtype(context, out.array);
    out.kind = ValueKind::Variable;
    out.dereference = true;
  }
  if (!out.array.is_set() || base_type_definition(context, out.array).code != DefinitionCode::Array)
    return std::nullopt;
  return out;
}

bool keeps_candidates(const Context& context, const Tracer& tracer, std::span<const Expectation> part) {
  if (tracer.candidates.size() != tracer.collected_count) return false;
  for (const Expectation& expectation : part)
    if (std::find(tracer.expectations.begin(), tracer.expectations.end(), expectation) ==
        tracer.expectations.end())
      return false;
  switch (tracer.kind.tag) {
    case TracerKind::Tag::Names:
    case TracerKind::Tag::Literal:
      // Each meaning is a candidate by its own degree, kept as its casts.
      for (const Interpretation& candidate : tracer.candidates)
        if (apply::best_match(context, part, candidate.result) != (candidate.casts == 1 ? 1 : 2))
          return false;
      return true;
    case TracerKind::Tag::Application: {
      // The same rows, as the arguments were constrained by them, give the same candidates.
      const tracer::ApplicationRecord& record = *tracer.kind.application;
      if (!record.collected_rows || !arguments_as_collected(record, *record.collected_rows)) return false;
      MatchMemo matches;
      for (const Pending& row : record.collected_rows->pending)
        if (matches.degree(context, part, row.result) != row.degree) return false;
      return true;
    }
    default:
      return false;
  }
}

Collected collect_by_kind(Tracer& tracer, Context& context, std::span<const Expectation> expectations) {
  TracerKind& kind = tracer.kind;
  switch (kind.tag) {
    case TracerKind::Tag::Names:
      return collect_names(context, kind, expectations);
    case TracerKind::Tag::Literal:
      return collect_literal(context, kind, expectations);
    case TracerKind::Tag::Application:
      return collect_application(context, tracer, expectations);
    case TracerKind::Tag::Inner:
      return collect_inner(context, kind, expectations);
    case TracerKind::Tag::Selection:
      return collect_selection(context, *kind.selection, expectations);
    case TracerKind::Tag::Slice:
      return collect_slice(context, *kind.slice, expectations);
    case TracerKind::Tag::Attribute:
      return collect_attribute(context, *kind.attribute, expectations);
    case TracerKind::Tag::ContextTyped:
      return literals::literal_candidates(context, kind, expectations);
    case TracerKind::Tag::Fixed:
      break;
  }
  return collect_fixed(context, kind, expectations);
}

}  // namespace vhdl_analyzer::resolve
