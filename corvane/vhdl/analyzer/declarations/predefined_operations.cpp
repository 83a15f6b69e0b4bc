#include "vhdl/analyzer/declarations/predefined_operations.h"

#include <vector>

#include "vhdl/analyzer/type_predicates.h"

namespace vhdl_analyzer {

namespace {

using names::Operator;
using vhdl_ast::Mode;
using Op = PredefinedOperation;

struct ParameterSpec {
  std::string_view name;
  EntityRef type;
  Mode mode = Mode::In;
  EntityRef default_value{};
};

struct Site {
  EntityRef type;
  EntityRef base;
  std::span<const ExplicitProfile> homographs;
  source::file::Span span;
};

Designator op(Operator symbol) { return Designator::of_operator(symbol); }
Designator word(std::string_view text) { return Designator::of(names::Identifier::basic(text)); }

class Declarer {
 public:
  Declarer(Context& context, const Site& site) : context_(context), site_(site) {}

  EntityRef standard(StandardSlot slot) const { return context_.standard(slot); }
  bool known(StandardSlot slot) const { return standard(slot).unit.is_some(); }
  EntityRef t() const { return site_.base; }

  EntityRef declare(const Designator& designator, std::initializer_list<ParameterSpec> parameters,
                    EntityRef result, Op operation, bool is_function = true) {
    if (!site_.homographs.empty() && hidden(designator, parameters, result)) return EntityRef{};
    std::optional<EntityRef> type = context_.type_entity(site_.type);
    if (!type) return EntityRef{};
    std::optional<EntityRef> result_type;
    if (result.is_set()) {
      result_type = context_.type_entity(result);
      if (!result_type) return EntityRef{};
    }
    vhdl_ast::DesignUnit& unit = context_.current();
    std::vector<NodeId> ids;
    for (const ParameterSpec& spec : parameters) {
      std::optional<EntityRef> parameter_type = context_.type_entity(spec.type);
      if (!parameter_type) return EntityRef{};
      vhdl_ast::ImplicitParameter parameter;
      parameter.name = word(spec.name);
      parameter.mode = spec.mode;
      parameter.type.ref = *parameter_type;
      if (spec.default_value.is_set() && vhdl_ast::as_entity(context_.node(spec.default_value)))
        parameter.reference = spec.default_value;
      ids.push_back(unit.push(parameter, site_.span));
    }
    vhdl_ast::ImplicitSubprogram subprogram;
    subprogram.name = designator;
    subprogram.operation = static_cast<std::uint16_t>(operation);
    subprogram.parameters = unit.list(ids);
    subprogram.reference = is_function && result_type ? *result_type : EntityRef{};
    subprogram.origin.ref = *type;
    NodeId node = unit.push(subprogram, site_.span);
    for (NodeId id : ids) unit.set_node_slot(id, node.value);
    EntityRef entity = context_.here(node);
    context_.regions().innermost().insert(designator, entity);
    return entity;
  }

  void equality_group() {
    if (!known(StandardSlot::Boolean)) return;
    EntityRef boolean = standard(StandardSlot::Boolean);
    declare(op(Operator::Equal), {{"L", t()}, {"R", t()}}, boolean, Op::Equality);
    declare(op(Operator::NotEqual), {{"L", t()}, {"R", t()}}, boolean, Op::Inequality);
  }

  void ordering_group(EntityRef operand) {
    if (!known(StandardSlot::Boolean)) return;
    EntityRef boolean = standard(StandardSlot::Boolean);
    declare(op(Operator::Less), {{"L", operand}, {"R", operand}}, boolean, Op::LessThan);
    declare(op(Operator::LessEqual), {{"L", operand}, {"R", operand}}, boolean, Op::LessThanOrEqual);
    declare(op(Operator::Greater), {{"L", operand}, {"R", operand}}, boolean, Op::GreaterThan);
    declare(op(Operator::GreaterEqual), {{"L", operand}, {"R", operand}}, boolean, Op::GreaterThanOrEqual);
  }

  void matching_group() {
    static constexpr Operator OPERATORS[] = {Operator::MatchEqual,   Operator::MatchNotEqual,
                                             Operator::MatchLess,    Operator::MatchLessEqual,
                                             Operator::MatchGreater, Operator::MatchGreaterEqual};
    for (std::size_t i = 0; i < 6; ++i)
      declare(op(OPERATORS[i]), {{"L", t()}, {"R", t()}}, t(),
              static_cast<Op>(static_cast<int>(Op::MatchingEquality) + static_cast<int>(i)));
  }

  void minimum_maximum() {
    declare(word("MINIMUM"), {{"L", t()}, {"R", t()}}, t(), Op::Minimum);
    declare(word("MAXIMUM"), {{"L", t()}, {"R", t()}}, t(), Op::Maximum);
  }

  void pow() {
    if (!known(StandardSlot::Integer)) return;
    declare(op(Operator::Power), {{"L", t()}, {"R", standard(StandardSlot::Integer)}}, t(), Op::Pow);
  }

  void enumeration_block() {
    bool is_bit = site_.type == standard(StandardSlot::Bit) && known(StandardSlot::Bit);
    bool is_boolean = site_.type == standard(StandardSlot::Boolean) && known(StandardSlot::Boolean);
    if (!is_bit && !is_boolean) {
      if (is_std_ulogic(context_, site_.base)) matching_group();
      return;
    }
    static constexpr std::pair<Operator, Op> LOGICAL[] = {{Operator::And, Op::ShortCircuitAnd},
                                                          {Operator::Or, Op::ShortCircuitOr},
                                                          {Operator::Nand, Op::ShortCircuitNand},
                                                          {Operator::Nor, Op::ShortCircuitNor},
                                                          {Operator::Xor, Op::Xor},
                                                          {Operator::Xnor, Op::Xnor}};
    for (auto [symbol, operation] : LOGICAL) declare(op(symbol), {{"L", t()}, {"R", t()}}, t(), operation);
    declare(op(Operator::Not), {{"L", t()}}, t(), Op::Not);
    if (is_bit) {
      matching_group();
      if (!known(StandardSlot::Boolean)) return;
      declare(op(Operator::Condition), {{"L", t()}}, standard(StandardSlot::Boolean), Op::Condition);
    }
    if (!known(StandardSlot::Boolean)) return;
    EntityRef boolean = standard(StandardSlot::Boolean);
    declare(word("RISING_EDGE"), {{"S", t()}}, boolean, Op::RisingEdge);
    declare(word("FALLING_EDGE"), {{"S", t()}}, boolean, Op::FallingEdge);
  }

  void numeric_block(DefinitionCode code) {
    declare(op(Operator::Plus), {{"L", t()}}, t(), Op::Identity);
    declare(op(Operator::Minus), {{"L", t()}}, t(), Op::Negation);
    declare(op(Operator::Abs), {{"L", t()}}, t(), Op::Abs);
    declare(op(Operator::Plus), {{"L", t()}, {"R", t()}}, t(), Op::Add);
    declare(op(Operator::Minus), {{"L", t()}, {"R", t()}}, t(), Op::Subtract);
    declare(op(Operator::Times), {{"L", t()}, {"R", t()}}, t(), Op::Multiply);
    declare(op(Operator::Divide), {{"L", t()}, {"R", t()}}, t(), Op::Divide);
    if (code == DefinitionCode::Integer || code == DefinitionCode::UniversalInteger) {
      declare(op(Operator::Mod), {{"L", t()}, {"R", t()}}, t(), Op::Mod);
      declare(op(Operator::Rem), {{"L", t()}, {"R", t()}}, t(), Op::Rem);
    }
    if (known(StandardSlot::Integer))
      pow();
    else
      context_.parked_integer_operand().push_back(ParkedType{site_.type, pack(site_.span)});
    if (code == DefinitionCode::UniversalReal && known(StandardSlot::UniversalInteger)) {
      EntityRef integer = standard(StandardSlot::UniversalInteger);
      declare(op(Operator::Times), {{"L", t()}, {"R", integer}}, t(), Op::Multiply);
      declare(op(Operator::Times), {{"L", integer}, {"R", t()}}, t(), Op::Multiply);
      declare(op(Operator::Divide), {{"L", t()}, {"R", integer}}, t(), Op::Divide);
    }
  }

  void physical_block() {
    declare(op(Operator::Plus), {{"L", t()}}, t(), Op::Identity);
    declare(op(Operator::Minus), {{"L", t()}}, t(), Op::Negation);
    declare(op(Operator::Abs), {{"L", t()}}, t(), Op::Abs);
    declare(op(Operator::Plus), {{"L", t()}, {"R", t()}}, t(), Op::Add);
    declare(op(Operator::Minus), {{"L", t()}, {"R", t()}}, t(), Op::Subtract);
    declare(op(Operator::Mod), {{"L", t()}, {"R", t()}}, t(), Op::Mod);
    declare(op(Operator::Rem), {{"L", t()}, {"R", t()}}, t(), Op::Rem);
    auto scaled = [&](EntityRef x) {
      declare(op(Operator::Times), {{"L", t()}, {"R", x}}, t(), Op::Multiply);
      declare(op(Operator::Times), {{"L", x}, {"R", t()}}, t(), Op::Multiply);
      declare(op(Operator::Divide), {{"L", t()}, {"R", x}}, t(), Op::Divide);
    };
    bool integer = known(StandardSlot::Integer);
    bool real = known(StandardSlot::Real);
    if (integer || real) scaled(integer ? standard(StandardSlot::Integer) : standard(StandardSlot::Real));
    if (integer && real) scaled(standard(StandardSlot::Real));
    if (known(StandardSlot::UniversalInteger))
      declare(op(Operator::Divide), {{"L", t()}, {"R", t()}}, standard(StandardSlot::UniversalInteger),
              Op::Divide);
  }

  void array_block(const TypeDefinitionView& view) {
    if (view.dimensions != 1) return;
    EntityRef e = view.element;
    declare(op(Operator::Concat), {{"L", t()}, {"R", t()}}, t(), Op::Concat);
    declare(op(Operator::Concat), {{"L", t()}, {"R", e}}, t(), Op::Concat);
    declare(op(Operator::Concat), {{"L", e}, {"R", t()}}, t(), Op::Concat);
    declare(op(Operator::Concat), {{"L", e}, {"R", e}}, t(), Op::Concat);
    DefinitionCode element_class = base_type_definition(context_, e).code;
    switch (element_class) {
      case DefinitionCode::Enumeration:
      case DefinitionCode::Integer:
      case DefinitionCode::UniversalInteger:
        ordering_group(t());
        minimum_maximum();
        [[fallthrough]];
      case DefinitionCode::Floating:
      case DefinitionCode::Physical:
      case DefinitionCode::UniversalReal:
        declare(word("MINIMUM"), {{"L", t()}}, e, Op::ReduceMinimum);
        declare(word("MAXIMUM"), {{"L", t()}}, e, Op::ReduceMaximum);
        break;
      default:
        break;
    }
    EntityRef element_base = base_type(context_, e);
    bool logical = (known(StandardSlot::Bit) && element_base == standard(StandardSlot::Bit)) ||
                   (known(StandardSlot::Boolean) && element_base == standard(StandardSlot::Boolean));
    if (logical) {
      static constexpr std::pair<Operator, Op> LOGICAL[] = {
          {Operator::And, Op::And}, {Operator::Or, Op::Or},   {Operator::Nand, Op::Nand},
          {Operator::Nor, Op::Nor}, {Operator::Xor, Op::Xor}, {Operator::Xnor, Op::Xnor}};
      for (auto [symbol, operation] : LOGICAL) declare(op(symbol), {{"L", t()}, {"R", t()}}, t(), operation);
      declare(op(Operator::Not), {{"L", t()}}, t(), Op::Not);
      for (auto [symbol, operation] : LOGICAL) {
        declare(op(symbol), {{"L", t()}, {"R", e}}, t(), operation);
        declare(op(symbol), {{"L", e}, {"R", t()}}, t(), operation);
      }
      static constexpr std::pair<Operator, Op> REDUCTIONS[] = {
          {Operator::And, Op::ReduceAnd}, {Operator::Or, Op::ReduceOr},   {Operator::Nand, Op::ReduceNand},
          {Operator::Nor, Op::ReduceNor}, {Operator::Xor, Op::ReduceXor}, {Operator::Xnor, Op::ReduceXnor}};
      for (auto [symbol, operation] : REDUCTIONS) declare(op(symbol), {{"L", t()}}, e, operation);
      if (known(StandardSlot::Integer)) {
        static constexpr std::pair<Operator, Op> SHIFTS[] = {
            {Operator::Sll, Op::Sll}, {Operator::Srl, Op::Srl}, {Operator::Sla, Op::Sla},
            {Operator::Sra, Op::Sra}, {Operator::Rol, Op::Rol}, {Operator::Ror, Op::Ror}};
        for (auto [symbol, operation] : SHIFTS)
          declare(op(symbol), {{"L", t()}, {"R", standard(StandardSlot::Integer)}}, t(), operation);
      }
    }
    if (logical || is_std_ulogic(context_, element_base)) {
      declare(op(Operator::MatchEqual), {{"L", t()}, {"R", t()}}, e, Op::MatchingEquality);
      declare(op(Operator::MatchNotEqual), {{"L", t()}, {"R", t()}}, e, Op::MatchingInequality);
    }
    if (element_class == DefinitionCode::Enumeration &&
        vhdl_analyzer::is_character_enumeration(context_, element_base)) {
      if (!known(StandardSlot::String)) return;
      EntityRef string = standard(StandardSlot::String);
      EntityRef to_string = declare(word("TO_STRING"), {{"VALUE", t()}}, string, Op::ToString);
      if (!(site_.type == standard(StandardSlot::BitVector) && known(StandardSlot::BitVector)) ||
          !to_string.is_set())
        return;
      EntityRef octal = declare(word("TO_OSTRING"), {{"VALUE", t()}}, string, Op::ToOstring);
      EntityRef hex = declare(word("TO_HSTRING"), {{"VALUE", t()}}, string, Op::ToHstring);
      declare_implicit_alias(context_, word("TO_BSTRING"), to_string, site_.type, site_.span);
      declare_implicit_alias(context_, word("TO_BINARY_STRING"), to_string, site_.type, site_.span);
      if (octal.is_set())
        declare_implicit_alias(context_, word("TO_OCTAL_STRING"), octal, site_.type, site_.span);
      if (hex.is_set()) declare_implicit_alias(context_, word("TO_HEX_STRING"), hex, site_.type, site_.span);
    }
  }

  void file_operations(const TypeDefinitionView& view) {
    Mode none = Mode::Unspecified;
    EntityRef ft = t();
    if (known(StandardSlot::String) && known(StandardSlot::FileOpenKind)) {
      EntityRef kind = standard(StandardSlot::FileOpenKind);
      EntityRef first_literal;
      if (const auto* declaration = context_.node(kind).get_if<vhdl_ast::TypeDeclaration>()) {
        const auto* enumeration = context_.node(EntityRef{kind.unit, declaration->definition})
                                      .get_if<vhdl_ast::EnumerationTypeDefinition>();
        if (enumeration != nullptr && enumeration->literals.size > 0)
          first_literal = EntityRef{kind.unit, enumeration->literals[0]};
      }
      EntityRef string = standard(StandardSlot::String);
      declare(word("FILE_OPEN"),
              {{"F", ft, none}, {"External_Name", string}, {"Open_Kind", kind, Mode::In, first_literal}}, {},
              Op::FileOpen, false);
      if (known(StandardSlot::FileOpenStatus))
        declare(word("FILE_OPEN"),
                {{"Status", standard(StandardSlot::FileOpenStatus), Mode::Out},
                 {"F", ft, none},
                 {"External_Name", string},
                 {"Open_Kind", kind, Mode::In, first_literal}},
                {}, Op::FileOpenWithStatus, false);
    }
    declare(word("FILE_CLOSE"), {{"F", ft, none}}, {}, Op::FileClose, false);
    EntityRef tm = view.element;
    if (tm.is_set()) {
      bool unconstrained_array = base_type_definition(context_, tm).code == DefinitionCode::Array &&
                                 !is_constrained(tm) && known(StandardSlot::Natural);
      if (unconstrained_array)
        declare(word("READ"),
                {{"F", ft, none},
                 {"VALUE", tm, Mode::Out},
                 {"LENGTH", standard(StandardSlot::Natural), Mode::Out}},
                {}, Op::ReadLength, false);
      else
        declare(word("READ"), {{"F", ft, none}, {"VALUE", tm, Mode::Out}}, {}, Op::Read, false);
      declare(word("WRITE"), {{"F", ft, none}, {"VALUE", tm, Mode::In}}, {}, Op::Write, false);
    }
    declare(word("FLUSH"), {{"F", ft, none}}, {}, Op::Flush, false);
    if (known(StandardSlot::Boolean))
      declare(word("ENDFILE"), {{"F", ft, none}}, standard(StandardSlot::Boolean), Op::Endfile);
  }

  static std::uint64_t pack(source::file::Span span) { return (std::uint64_t{span.start} << 32) | span.end; }

 private:
  bool hidden(const Designator& designator, std::initializer_list<ParameterSpec> parameters,
              EntityRef result) {
    EntityRef result_base = result.is_set() ? base_type(context_, result) : EntityRef{};
    for (const ExplicitProfile& explicit_profile : site_.homographs) {
      if (!same_designator(explicit_profile.designator, designator)) continue;
      const TypeProfile& profile = explicit_profile.profile;
      if (profile.parameters.size() != parameters.size() || !(profile.result == result_base)) continue;
      bool equal = true;
      std::size_t i = 0;
      for (const ParameterSpec& spec : parameters)
        if (!(profile.parameters[i++] == base_type(context_, spec.type))) equal = false;
      if (equal) return true;
    }
    return false;
  }

  // A subtype with an index constraint somewhere on its chain, or a constrained array definition.
  bool is_constrained(EntityRef type) {
    for (int step = 0; step < 64; ++step) {
      const Node& node = context_.node(type);
      if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>()) {
        if (indication->constraint.is_some()) return true;
        type = name_target(context_, EntityRef{type.unit, indication->type_mark});
      } else if (const auto* subtype = node.get_if<vhdl_ast::SubtypeDeclaration>()) {
        type = EntityRef{type.unit, subtype->subtype};
      } else if (const auto* declaration = node.get_if<vhdl_ast::TypeDeclaration>()) {
        return context_.kind(EntityRef{type.unit, declaration->definition}) ==
               NodeKind::ConstrainedArrayDefinition;
      } else {
        return false;
      }
    }
    return false;
  }

  Context& context_;
  Site site_;
};

source::file::Span unpack(std::uint64_t word) {
  return source::file::Span{static_cast<std::uint32_t>(word >> 32), static_cast<std::uint32_t>(word)};
}

void drain_integer_operand(Context& context) {
  if (!context.standard(StandardSlot::Integer).unit.is_some() || context.parked_integer_operand().empty())
    return;
  std::vector<ParkedType> parked = std::move(context.parked_integer_operand());
  context.parked_integer_operand().clear();
  for (const ParkedType& item : parked) {
    Site site{item.type, base_type(context, item.type), {}, unpack(item.word)};
    Declarer(context, site).pow();
  }
}

}  // namespace

bool is_std_ulogic(Context& context, EntityRef type) {
  const auto* declaration = context.node(type).get_if<vhdl_ast::TypeDeclaration>();
  if (declaration == nullptr || declaration->name.kind != Designator::Kind::Identifier) return false;
  names::Identifier name = declaration->name.identifier;
  if (name.is_extended() || !name.eq_ignore_case(names::Identifier::basic("std_ulogic"))) return false;
  const vhdl_ast::DesignUnit* unit = context.unit(type.unit);
  if (unit == nullptr || !unit->library().is_some()) return false;
  const auto* package = unit->node(ROOT).get_if<vhdl_ast::PackageDeclaration>();
  if (package == nullptr || package->name.identifier.is_extended() ||
      !package->name.identifier.eq_ignore_case(names::Identifier::basic("std_logic_1164")))
    return false;
  names::Identifier library = context.loader().library(unit->library()).name;
  return !library.is_extended() && library.eq_ignore_case(names::Identifier::basic("ieee"));
}

EntityRef declare_implicit_alias(Context& context, const Designator& designator, EntityRef target,
                                 EntityRef type, source::file::Span span) {
  const vhdl_ast::DesignUnit* unit = context.unit(target.unit);
  if (unit == nullptr || !target.node.is_some() || target.node.index() >= unit->size()) return EntityRef{};
  if (!vhdl_ast::as_entity(context.node(target))) return EntityRef{};
  vhdl_ast::ImplicitAlias alias;
  alias.name = designator;
  alias.aliased.ref = target;
  alias.origin.ref = type;
  NodeId node = context.current().push(alias, span);
  EntityRef entity = context.here(node);
  context.regions().innermost().insert(designator, entity);
  return entity;
}

void predefined_operations(Context& context, EntityRef type, source::file::Span span,
                           std::span<const ExplicitProfile> homographs) {
  Site site{type, base_type(context, type), homographs, span};
  drain_integer_operand(context);
  Declarer declarer(context, site);
  TypeDefinitionView view = base_type_definition(context, type);
  switch (view.code) {
    case DefinitionCode::File:
      declarer.file_operations(view);
      return;
    case DefinitionCode::Protected:
    case DefinitionCode::Incomplete:
    case DefinitionCode::NotAType:
      return;
    case DefinitionCode::Generic:
      declarer.equality_group();
      return;
    default:
      break;
  }
  declarer.equality_group();
  switch (view.code) {
    case DefinitionCode::Enumeration:
    case DefinitionCode::Integer:
    case DefinitionCode::Floating:
    case DefinitionCode::Physical:
    case DefinitionCode::UniversalInteger:
    case DefinitionCode::UniversalReal:
      declarer.ordering_group(site.base);
      declarer.minimum_maximum();
      if (context.analysing_standard())
        context.parked_to_string().push_back(ParkedType{type, Declarer::pack(span)});
      else if (declarer.known(StandardSlot::String))
        declarer.declare(word("TO_STRING"), {{"VALUE", site.base}}, context.standard(StandardSlot::String),
                         Op::ToString);
      if (view.code == DefinitionCode::Enumeration)
        declarer.enumeration_block();
      else if (view.code == DefinitionCode::Physical)
        declarer.physical_block();
      else
        declarer.numeric_block(view.code);
      break;
    case DefinitionCode::Array:
      declarer.array_block(view);
      break;
    case DefinitionCode::Access:
      declarer.declare(word("DEALLOCATE"), {{"P", site.base, Mode::Inout}}, {}, Op::Deallocate, false);
      break;
    default:
      break;
  }
}

void declare_pending_standard_operations(Context& context) {
  std::vector<ParkedType> parked = std::move(context.parked_to_string());
  context.parked_to_string().clear();
  EntityRef string = context.standard(StandardSlot::String);
  for (const ParkedType& item : parked) {
    if (!string.unit.is_some()) break;
    Site site{item.type, base_type(context, item.type), {}, unpack(item.word)};
    Declarer(context, site).declare(word("TO_STRING"), {{"VALUE", site.base}}, string, Op::ToString);
  }
  std::vector<ParkedType> integer_operand = std::move(context.parked_integer_operand());
  context.parked_integer_operand().clear();
  for (const ParkedType& item : integer_operand) {
    Site site{item.type, base_type(context, item.type), {}, unpack(item.word)};
    Declarer(context, site).pow();
  }
  EntityRef natural = context.standard(StandardSlot::Natural);
  if (!natural.unit.is_some() || !string.unit.is_some()) return;
  auto site_of = [&](EntityRef type) {
    source::file::Span span{};
    if (type.unit == context.unit_id()) span = context.node_span(type.node);
    return Site{type, base_type(context, type), {}, span};
  };
  EntityRef real = context.standard(StandardSlot::Real);
  if (real.unit.is_some()) {
    Site site = site_of(real);
    Declarer declarer(context, site);
    declarer.declare(word("TO_STRING"), {{"VALUE", site.base}, {"DIGITS", natural}}, string,
                     Op::ToStringDigits);
    declarer.declare(word("TO_STRING"), {{"VALUE", site.base}, {"FORMAT", string}}, string,
                     Op::ToStringFormat);
  }
  EntityRef time = context.standard(StandardSlot::Time);
  if (time.unit.is_some()) {
    Site site = site_of(time);
    Declarer(context, site)
        .declare(word("TO_STRING"), {{"VALUE", site.base}, {"UNIT", site.base}}, string, Op::ToStringUnit);
  }
}

namespace declarations {

void declare_predefined_operations(Context& context, NodeId type_declaration) {
  predefined_operations(context, context.here(type_declaration), context.node_span(type_declaration), {});
}

}  // namespace declarations

}  // namespace vhdl_analyzer
