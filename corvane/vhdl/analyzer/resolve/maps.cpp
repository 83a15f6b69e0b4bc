#include "vhdl/analyzer/resolve/maps.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "vhdl/analyzer/associations/formal_conversions.h"
#include "vhdl/analyzer/associations/formal_packages.h"
#include "vhdl/analyzer/associations/generic_actuals.h"
#include "vhdl/analyzer/associations/individual.h"
#include "vhdl/analyzer/associations/object_actuals.h"
#include "vhdl/analyzer/associations/relex.h"
#include "vhdl/analyzer/interpretation.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_predicates.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::resolve::maps {

namespace {

struct FormalEntry {
  Designator designator;
  EntityRef formal;
  bool is_object = false;
  // May be left without an actual: an object with a default, an output port whose subtype is not surely
  // unconstrained, a subprogram with a default. Unsure cases count as allowed.
  bool may_be_open = false;
  bool box = false;  // a generic subprogram with the default `is <>`
};

enum class State : std::uint8_t { Free, Whole, Partial };

// A record subtype without a constraint of its own is unconstrained only through an element.
bool surely_unconstrained(const Context& context, EntityRef subtype, int depth = 0) {
  DefinitionCode code = base_type_definition(context, subtype).code;
  if (code == DefinitionCode::Array) return !is_constrained_composite(context, subtype);
  if (code != DefinitionCode::Record || depth > 16 || is_constrained_composite(context, subtype))
    return false;
  for (EntityRef element : elements_of_record(context, subtype)) {
    EntityRef element_subtype = object_subtype(context, element);
    if (element_subtype.is_set() && surely_unconstrained(context, element_subtype, depth + 1)) return true;
  }
  return false;
}

std::vector<FormalEntry> formal_entries(const Context& context, std::span<const EntityRef> formals,
                                        bool ports) {
  std::vector<FormalEntry> out;
  for (EntityRef formal : formals) {
    const Node& node = context.node(formal);
    std::optional<Designator> name = node.declared_name();
    if (!name) continue;
    FormalEntry entry{*name, formal};
    if (const auto* object = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
      entry.is_object = true;
      bool input = object->mode == vhdl_ast::Mode::In || object->mode == vhdl_ast::Mode::Unspecified;
      // An output port may stay unassociated unless its subtype is surely unconstrained.
      entry.may_be_open =
          object->default_value.is_some() ||
          (ports && !input && !surely_unconstrained(context, EntityRef{formal.unit, object->subtype}));
    } else if (const auto* subprogram = node.get_if<vhdl_ast::InterfaceSubprogramDeclaration>()) {
      entry.may_be_open = subprogram->default_subprogram.kind != vhdl_ast::SubprogramDefault::Kind::Absent;
      entry.box = subprogram->default_subprogram.kind == vhdl_ast::SubprogramDefault::Kind::Box;
    } else if (const auto* package = node.get_if<vhdl_ast::InterfacePackageDeclaration>()) {
      // An interface package given its own actual map is fully determined by it.
      entry.may_be_open = package->generic_map.kind == vhdl_ast::PackageGenericMap::Kind::List;
    } else if (node.kind() != NodeKind::InterfaceTypeDeclaration) {
      continue;
    }
    out.push_back(entry);
  }
  return out;
}

bool same_name(const Designator& a, const Designator& b) { return same_designator(a, b); }

// The first formal of a designator, and the first object among those of it.
struct FirstEntries {
  std::size_t any = 0;
  std::optional<std::size_t> object;
};

// From this many formals on, the formals of a map are looked up by designator in an index, not one by one.
constexpr std::size_t INDEXED_FORMALS = 16;

using FormalIndex = std::unordered_map<Designator, FirstEntries, DesignatorHash, DesignatorEqual>;

FormalIndex index_formals(const std::vector<FormalEntry>& entries) {
  FormalIndex index;
  if (entries.size() < INDEXED_FORMALS) return index;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FirstEntries& first =
        index.try_emplace(entries[i].designator, FirstEntries{i, std::nullopt}).first->second;
    if (entries[i].is_object && !first.object) first.object = i;
  }
  return index;
}

class MapWalk {
 public:
  MapWalk(Context& context, NodeId owner, std::span<const EntityRef> formals, MapKind kind,
          std::span<const MapRecord> previous)
      : context_(context),
        owner_(owner),
        kind_(kind),
        entries_(formal_entries(context, formals, is_port_map(kind))),
        index_(index_formals(entries_)),
        states_(entries_.size(), State::Free),
        has_actual_(entries_.size(), false),
        records_(previous.begin(), previous.end()),
        previous_count_(previous.size()) {}

  void element(NodeId element, std::size_t position) {
    if (context_.current().node(element).kind() == NodeKind::Error) {
      errors_seen_ = true;
      return;
    }
    const auto& association = context_.current().node(element).get<vhdl_ast::AssociationElement>();
    NodeId formal_part = association.formal;
    NodeId actual = association.actual;
    if (!formal_part.is_some()) {
      if (std::optional<std::size_t> formal = less_equal_formal(actual, position)) {
        const auto& operation = context_.current().node(actual).get<vhdl_ast::BinaryOperation>();
        formal_part = operation.left;
        NodeId right = operation.right;
        report_less_equal(actual, formal_part, right, *formal);
        named(element, formal_part, right, position);
        return;
      }
      positional(element, actual, position);
      return;
    }
    named(element, formal_part, actual, position);
  }

  std::vector<MapRecord> finish() {
    check_individual();
    if (kind_ == MapKind::Generic || kind_ == MapKind::Port) check_unassociated();
    if (kind_ == MapKind::BindingGeneric) take_subprogram_defaults();
    for (const associations::PackageActual& actual : package_actuals_)
      associations::check_formal_package(context_, actual);
    return {records_.begin() + static_cast<std::ptrdiff_t>(previous_count_), records_.end()};
  }

 private:
  // The formal of `name <= expression` written positionally, when `name` is a formal's designator and the
  // text is not a relational actual of a BOOLEAN formal in its place.
  std::optional<std::size_t> less_equal_formal(NodeId actual, std::size_t position) {
    if (!actual.is_some()) return std::nullopt;
    const auto* operation = context_.current().node(actual).get_if<vhdl_ast::BinaryOperation>();
    if (operation == nullptr || operation->op != names::Operator::LessEqual) return std::nullopt;
    const auto* name = context_.current().node(operation->left).get_if<vhdl_ast::SimpleName>();
    if (name == nullptr) return std::nullopt;
    Designator designator = Designator::of(name->identifier);
    std::optional<std::size_t> match = find_entry(designator, true);
    if (!match) return std::nullopt;
    if (!named_seen_ && position < entries_.size() && entries_[position].is_object &&
        boolean_or_unknown(position))
      return std::nullopt;
    return match;
  }

  // Whether the formal at the position is of type BOOLEAN, or of a type not known here.
  bool boolean_or_unknown(std::size_t position) {
    EntityRef type = associations::effective_type(context_, entries_[position].formal, records_);
    EntityRef boolean = context_.standard(StandardSlot::Boolean);
    return !type.is_set() || !boolean.is_set() || type == base_type(context_, boolean);
  }

  void report_less_equal(NodeId operation, NodeId name, NodeId right, std::size_t formal) {
    source::file::Span span = less_equal_span(name, right, context_.node_span(operation));
    RelatedDeclaration note{entries_[formal].formal, NoteLabel::FormalDeclared};
    Designator written = Designator::of(context_.current().node(name).get<vhdl_ast::SimpleName>().identifier);
    EntityRef error = context_.report_error(span, VhdlDiagnosticKind::LessEqualForArrow, std::span(&note, 1),
                                            vhdl_diagnostic::Name{owned_designator(written)});
    context_.current().node_mut(operation).get<vhdl_ast::BinaryOperation>().resolution = {1, error};
  }

  // The `<=` between the formal's name and the actual, else the whole operation.
  source::file::Span less_equal_span(NodeId name, NodeId right, source::file::Span whole) {
    const source::file::SourceFile* file = context_.current().source_file();
    if (file == nullptr) return whole;
    std::uint32_t from = context_.node_span(name).end;
    std::uint32_t to = context_.node_span(right).start;
    const source::file::SourceText* contents = file->contents();
    if (contents == nullptr) return whole;
    std::string_view text = contents->text();
    if (from > to || to > text.size()) return whole;
    std::vector<LexToken> tokens = relex(text.substr(from, to - from), from);
    if (tokens.size() != 1 || tokens[0].kind != LexToken::Kind::Text || tokens[0].text != "<=") return whole;
    return source::file::Span{tokens[0].start, tokens[0].end};
  }

  void positional(NodeId element, NodeId actual, std::size_t position) {
    if (named_seen_) {
      reject(element, NodeId{}, actual, context_.node_span(element), VhdlDiagnosticKind::MixedAssociations,
             {});
      return;
    }
    if (position >= entries_.size()) {
      reject(element, NodeId{}, actual, context_.node_span(element), VhdlDiagnosticKind::NoMatchingOverload,
             {});
      return;
    }
    associate(element, NodeId{}, actual, position, position, true, NodeId{});
  }

  void named(NodeId element, NodeId formal_part, NodeId actual, std::size_t position) {
    named_seen_ = true;
    const Node& part = context_.current().node(formal_part);
    bool plain = part.kind() == NodeKind::SimpleName || part.kind() == NodeKind::OperatorSymbol;
    std::optional<Designator> designator;
    NodeId root;
    if (const auto* op = part.get_if<vhdl_ast::OperatorSymbol>()) {
      designator = Designator::of_operator(op->op);
    } else {
      root = associations::root_simple_name(context_, formal_part);
      if (root.is_some())
        designator = Designator::of(context_.current().node(root).get<vhdl_ast::SimpleName>().identifier);
    }
    std::optional<std::size_t> found = find_entry(designator, plain);
    NodeId converted;
    if (!found && !plain) {
      // A conversion written on the formal names the formal, or a part of it, as its argument.
      if (NodeId argument = associations::converted_formal(context_, formal_part); argument.is_some()) {
        NodeId inner_root = associations::root_simple_name(context_, argument);
        std::optional<std::size_t> inner = find_entry(
            Designator::of(context_.current().node(inner_root).get<vhdl_ast::SimpleName>().identifier),
            false);
        if (inner) {
          found = inner;
          converted = argument;
          root = inner_root;
        }
      }
    }
    if (!found) {
      source::file::Span span = context_.node_span(formal_part);
      const auto* call = part.get_if<vhdl_ast::ApplyArguments>();
      if (call != nullptr && call->arguments.size > 1)
        reject(element, formal_part, actual, span, VhdlDiagnosticKind::InvalidFormalPart, {});
      else if (designator)
        reject(element, formal_part, actual, span, VhdlDiagnosticKind::UndefinedName,
               vhdl_diagnostic::Name{owned_designator(*designator)});
      else
        reject(element, formal_part, actual, span, VhdlDiagnosticKind::NoMatchingOverload, {});
      return;
    }
    bool whole = !entries_[*found].is_object || plain || (converted.is_some() && converted == root);
    if (root.is_some() && root != formal_part) {
      set_name_target(context_, root, entries_[*found].formal);
      bind_formal_part_names(formal_part, root, converted, entries_[*found].formal);
    }
    associate(element, formal_part, actual, *found, position, whole, converted);
  }

  // The first formal of the designator; an object unless the formal part is a plain name.
  std::optional<std::size_t> find_entry(const std::optional<Designator>& designator, bool plain) const {
    if (designator && !index_.empty()) {
      auto found = index_.find(*designator);
      if (found == index_.end()) return std::nullopt;
      if (plain) return found->second.any;
      return found->second.object;
    }
    for (std::size_t i = 0; designator && i < entries_.size(); ++i)
      if ((plain || entries_[i].is_object) && same_name(entries_[i].designator, *designator)) return i;
    return std::nullopt;
  }

  // Binds the names of a formal part other than the formal itself: index expressions and ranges of a
  // part, the function or type mark of a conversion and the part that it converts.
  void bind_formal_part_names(NodeId formal_part, NodeId formal_name, NodeId converted, EntityRef formal) {
    // The converted formal is an operand of the formal's subtype.
    if (converted.is_some()) {
      if (auto* name = context_.current().node_mut(formal_name).get_if<vhdl_ast::SimpleName>())
        name->resolution = {1, formal};
      if (converted != formal_name) bind_formal_part_names(converted, formal_name, NodeId{}, formal);
    }
    const Node& part = context_.current().node(formal_part);
    std::vector<NodeId> others;
    if (const auto* apply = part.get_if<vhdl_ast::ApplyArguments>()) {
      if (converted.is_some()) {
        bind_conversion(formal_part, apply->prefix, formal, converted);
        return;
      }
      if (apply->prefix == formal_name && apply->arguments.size == 1 &&
          bind_type_mark(context_, apply->arguments[0]).is_set()) {
        // A discrete subtype as the only argument slices the formal.
        resolve::rewrite_as_slice(context_, formal_part);
        bind_formal_part_names(formal_part, formal_name, converted, formal);
        return;
      }
      if (apply->prefix == formal_name && resolve_indexes(*apply, formal)) return;
      others.assign(apply->arguments.begin(), apply->arguments.end());
    } else if (const auto* conversion = part.get_if<vhdl_ast::TypeConversion>()) {
      others.push_back(conversion->type_mark);
    } else if (const auto* slicing = part.get_if<vhdl_ast::Slicing>()) {
      EntityRef index = formal_index_type(formal, 1);
      if (slicing->prefix == formal_name && index.is_set()) {
        NodeKind range = context_.current().node(slicing->range).kind();
        if (range == NodeKind::SimpleName || range == NodeKind::SelectedName)
          resolve::check_slice_type_mark(context_, slicing->range, index);
        else
          resolve::resolve_range(context_, slicing->range, index);
        return;
      }
      others.push_back(slicing->range);
    }
    for (NodeId other : others)
      if (other != formal_name) resolve_names(context_, other);
  }

  // The base type of the one index of a formal of an array type with `dimensions` indexes; none otherwise.
  EntityRef formal_index_type(EntityRef formal, std::size_t dimensions, std::size_t index = 0) {
    EntityRef subtype = associations::effective_subtype(context_, formal, records_);
    if (!subtype.is_set()) return {};
    SmallList<EntityRef, 2> indexes = array_index_subtypes(context_, base_type(context_, subtype));
    if (indexes.size() != dimensions || index >= indexes.size()) return {};
    EntityRef type = base_type(context_, indexes[index]);
    return type.is_set() && context_.kind(type) != NodeKind::Error ? type : EntityRef{};
  }

  // The indexes or the slice range of an element or slice of the formal, resolved as expressions of the
  // types of the formal's indexes; false when those types are not known.
  bool resolve_indexes(const vhdl_ast::ApplyArguments& apply, EntityRef formal) {
    std::vector<EntityRef> types;
    for (std::size_t k = 0; k < apply.arguments.size; ++k) {
      types.push_back(formal_index_type(formal, apply.arguments.size, k));
      if (!types.back().is_set()) return false;
    }
    for (std::size_t k = 0; k < apply.arguments.size; ++k) {
      NodeId argument = apply.arguments[static_cast<std::uint32_t>(k)];
      if (const auto* association = context_.current().node(argument).get_if<vhdl_ast::AssociationElement>())
        argument = association->actual;
      if (!argument.is_some()) continue;
      if (context_.current().node(argument).kind() == NodeKind::ExplicitRange) {
        resolve::resolve_range(context_, argument, types[k]);
        continue;
      }
      Expectation expectation = Expectation::value(types[k]);
      resolve::resolve_expression(context_, argument, std::span(&expectation, 1));
    }
    return true;
  }

  // The function or type mark of a conversion written around the formal or the part `converted` of it.
  void bind_conversion(NodeId call, NodeId function, EntityRef formal, NodeId converted) {
    EntityRef type = associations::formal_part_type(
        context_, converted, associations::effective_subtype(context_, formal, records_));
    associations::bind_formal_conversion(context_, call, function, type);
  }

  // `converted` is the formal or the part of it inside a conversion written on the formal; none without
  // one.
  void associate(NodeId element, NodeId formal_part, NodeId actual, std::size_t formal, std::size_t position,
                 bool whole, NodeId converted) {
    State& state = states_[formal];
    if (state == State::Whole || (state == State::Partial && whole)) {
      source::file::Span span = context_.node_span(formal_part.is_some() ? formal_part : element);
      reject(element, formal_part, actual, span, VhdlDiagnosticKind::DuplicateAssociation,
             vhdl_diagnostic::Name{owned_designator(entries_[formal].designator)});
      return;
    }
    state = whole ? State::Whole : State::Partial;
    NodeKind actual_kind = actual.is_some() ? context_.current().node(actual).kind() : NodeKind::OpenActual;
    if (actual_kind == NodeKind::InertialActual && !is_port_map(kind_))
      context_.push_diagnostic(
          context_.make_diagnostic(context_.node_span(actual), VhdlDiagnosticKind::InertialNotAllowed));
    if (actual_kind != NodeKind::OpenActual) has_actual_[formal] = true;
    EntityRef declaration = entries_[formal].formal;
    context_.current().node_mut(element).get<vhdl_ast::AssociationElement>().reference = declaration;
    if (formal_part.is_some() && (context_.current().node(formal_part).kind() == NodeKind::SimpleName ||
                                  context_.current().node(formal_part).kind() == NodeKind::OperatorSymbol))
      set_name_target(context_, formal_part, declaration);
    // A converted part counts as the part it converts.
    associations_.push_back(associations::AssociationRecord{
        position, formal, whole || !converted.is_some() ? formal_part : converted,
        actual_kind == NodeKind::OpenActual, !whole});
    std::size_t before = context_.current().diagnostics().size();
    handle_actual(element, formal_part, actual, declaration, converted);
    if (context_.current().diagnostics().size() != before) errors_seen_ = true;
  }

  // The actual by the class of its formal.
  void handle_actual(NodeId element, NodeId formal_part, NodeId actual, EntityRef declaration,
                     NodeId converted) {
    switch (context_.kind(declaration)) {
      case NodeKind::InterfaceObjectDeclaration:
        associations::resolve_object_actual(
            context_, {declaration, formal_part, actual, kind_, converted.is_some(), converted}, records_);
        return;
      case NodeKind::InterfaceTypeDeclaration:
        associations::resolve_type_actual(context_, declaration, element, actual, records_);
        return;
      case NodeKind::InterfaceSubprogramDeclaration:
        associations::resolve_subprogram_actual(context_, declaration, actual, records_);
        return;
      case NodeKind::InterfacePackageDeclaration:
        if (std::optional<associations::PackageActual> accepted =
                associations::resolve_package_actual(context_, declaration, actual, records_))
          package_actuals_.push_back(*accepted);
        return;
      default:
        if (actual.is_some()) resolve_names(context_, actual);
        return;
    }
  }

  void check_individual() {
    // Only a formal associated in parts is checked against its subtype; the others need it worked out
    // only when a formal package is among the records, as that may load the units it names.
    std::vector<bool> in_parts(entries_.size(), false);
    for (const associations::AssociationRecord& record : associations_)
      if (record.partial && record.formal_part.is_some()) in_parts[record.formal] = true;
    bool packages = std::any_of(records_.begin(), records_.end(), [](const MapRecord& record) {
      return record.kind == MapRecord::Kind::Package;
    });
    std::vector<associations::FormalSummary> summaries;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const FormalEntry& entry = entries_[i];
      associations::FormalSummary summary;
      if (entry.is_object) {
        summary.designator = entry.designator;
        if (in_parts[i] || packages)
          summary.subtype = associations::effective_subtype(context_, entry.formal, records_);
      }
      summaries.push_back(summary);
    }
    associations::check_individual_associations(context_, associations_, summaries, errors_seen_);
  }

  // Whether the formal, a generic subprogram without an actual, takes a default: then it is recorded.
  bool take_subprogram_default(std::size_t i) {
    EntityRef formal = entries_[i].formal;
    if (context_.kind(formal) != NodeKind::InterfaceSubprogramDeclaration) return false;
    EntityRef fallback = associations::subprogram_default(context_, formal, records_);
    if (!fallback.is_set()) return false;
    if (entries_[i].box && associations::breaks_purity(context_, formal, fallback))
      context_.push_diagnostic(context_.make_diagnostic(context_.current().first_line_span(owner_),
                                                        VhdlDiagnosticKind::SideEffect));
    records_.push_back(MapRecord{formal, MapRecord::Kind::Subprogram, fallback});
    return true;
  }

  // The generic subprograms that a binding indication's generic map leaves without an actual take the
  // defaults visible where it stands. Without a generic map the local generics of the same names are the
  // actuals, which elaboration finds.
  void take_subprogram_defaults() {
    if (associations_.empty()) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (!has_actual_[i]) take_subprogram_default(i);
  }

  // Formals without an actual: a generic subprogram takes its default; the others are reported unless
  // they may stay unassociated.
  void check_unassociated() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (has_actual_[i]) continue;
      if (take_subprogram_default(i)) continue;
      EntityRef formal = entries_[i].formal;
      if (errors_seen_) continue;
      bool allowed = entries_[i].may_be_open && !(entries_[i].box && associations::box_default_surely_missing(
                                                                         context_, formal, records_));
      if (allowed) continue;
      context_.push_diagnostic(context_.make_diagnostic(
          context_.current().first_line_span(owner_), VhdlDiagnosticKind::MissingActual, {},
          vhdl_diagnostic::Name{owned_designator(entries_[i].designator)}));
    }
  }

  void reject(NodeId element, NodeId formal_part, NodeId actual, source::file::Span span,
              VhdlDiagnosticKind kind, vhdl_diagnostic::Payload payload) {
    EntityRef error = context_.report_error(span, kind, {}, std::move(payload));
    context_.current().node_mut(element).get<vhdl_ast::AssociationElement>().reference = error;
    if (formal_part.is_some()) mark_subtree(context_, formal_part, error);
    if (actual.is_some()) mark_subtree(context_, actual, error);
    errors_seen_ = true;
  }

  Context& context_;
  NodeId owner_;
  MapKind kind_;
  std::vector<FormalEntry> entries_;
  FormalIndex index_;
  std::vector<State> states_;
  std::vector<bool> has_actual_;
  std::vector<MapRecord> records_;
  std::size_t previous_count_ = 0;
  std::vector<associations::AssociationRecord> associations_;
  std::vector<associations::PackageActual> package_actuals_;
  bool named_seen_ = false;
  bool errors_seen_ = false;
};

}  // namespace

void keep_subprogram_actuals(Context& context, NodeId node, std::span<const MapRecord> records,
                             std::span<const EntityRef> unbound) {
  std::vector<vhdl_ast::RefPair> pairs;
  for (const MapRecord& record : records)
    if (record.kind == MapRecord::Kind::Subprogram && record.formal.is_set() && record.actual.is_set() &&
        context.kind(record.formal) == NodeKind::InterfaceSubprogramDeclaration &&
        context.kind(record.actual) != NodeKind::Error)
      pairs.push_back(vhdl_ast::RefPair{record.formal, record.actual});
  for (EntityRef subprogram : unbound)
    if (subprogram.is_set() && context.kind(subprogram) != NodeKind::Error)
      pairs.push_back(vhdl_ast::RefPair{EntityRef{}, subprogram});
  if (pairs.empty()) return;
  std::span<vhdl_ast::RefPair> stored =
      context.current().arena().copy(std::span<const vhdl_ast::RefPair>(pairs));
  context.current().node_mut(node).visit([&](auto& payload) {
    if constexpr (requires { payload.pairs; }) payload.pairs = vhdl_ast::PairList::of(stored);
  });
}

void mark_subtree(Context& context, NodeId root, EntityRef target) {
  std::vector<NodeId> work{root};
  while (!work.empty()) {
    NodeId node = work.back();
    work.pop_back();
    set_name_target(context, node, target);
    context.current().node_mut(node).visit([&](auto& payload) {
      if constexpr (requires { payload.resolution.ref; }) {
        payload.resolution.state = 1;
        payload.resolution.ref = target;
      }
    });
    vhdl_ast::visit_children(context.current().node(node), [&](NodeId child) { work.push_back(child); });
  }
}

EntityRef substitute_interface_type(const Context& context, std::span<const MapRecord> records,
                                    EntityRef type) {
  return substitute_interface_type(context, records, type, base_type(context, type));
}

EntityRef substitute_interface_type(const Context& context, std::span<const MapRecord> records,
                                    EntityRef type, EntityRef base) {
  if (!base.is_set()) return type;
  for (const MapRecord& record : records) {
    if (record.formal != base) continue;
    if (record.kind != MapRecord::Kind::Subtype || context.kind(base) != NodeKind::InterfaceTypeDeclaration)
      return type;
    return record.actual;
  }
  return type;
}

std::vector<MapRecord> resolve_map(Context& context, NodeId owner, std::span<const NodeId> elements,
                                   std::span<const EntityRef> formals, MapKind kind,
                                   std::span<const MapRecord> previous) {
  std::vector<NodeId> copy(elements.begin(), elements.end());
  MapWalk walk(context, owner, formals, kind, previous);
  for (std::size_t position = 0; position < copy.size(); ++position) walk.element(copy[position], position);
  return walk.finish();
}

}  // namespace vhdl_analyzer::resolve::maps
