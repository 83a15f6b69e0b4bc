#include "vhdl/analyzer/resolve/maps.h"

#include <vector>

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::resolve::maps {

namespace {

struct FormalEntry {
  Designator designator;
  EntityRef formal;
  bool is_object = false;
  // May be left without an actual: an object with a default or an output port, a subprogram with a
  // default. Unsure cases count as allowed.
  bool may_be_open = false;
};

enum class State : std::uint8_t { Free, Whole, Partial };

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
      entry.may_be_open = object->default_value.is_some() || (ports && !input);
    } else if (const auto* subprogram = node.get_if<vhdl_ast::InterfaceSubprogramDeclaration>()) {
      entry.may_be_open = subprogram->default_subprogram.kind != vhdl_ast::SubprogramDefault::Kind::Absent;
    } else if (node.kind() != NodeKind::InterfaceTypeDeclaration &&
               node.kind() != NodeKind::InterfacePackageDeclaration) {
      continue;
    }
    out.push_back(entry);
  }
  return out;
}

// The simple name at the root of a formal part (`v` of `v(0)`, `r.a` or `f(v)`); none when there is none.
NodeId root_simple_name(const Context& context, NodeId formal_part) {
  NodeId at = formal_part;
  for (int step = 0; at.is_some() && step < 64; ++step) {
    const Node& node = context.current().node(at);
    switch (node.kind()) {
      case NodeKind::SimpleName:
        return at;
      case NodeKind::SelectedName:
        at = node.get<vhdl_ast::SelectedName>().prefix;
        break;
      case NodeKind::ApplyArguments: {
        const auto& apply = node.get<vhdl_ast::ApplyArguments>();
        // A conversion applied to the formal names the formal in its one argument.
        NodeId argument = apply.arguments.size == 1 ? apply.arguments[0] : NodeId{};
        if (argument.is_some())
          if (const auto* association =
                  context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
            argument = association->actual;
        NodeId prefix_root = root_simple_name(context, apply.prefix);
        if (argument.is_some() && context.current().node(argument).kind() == NodeKind::SimpleName &&
            prefix_root.is_some() && context.current().node(prefix_root).kind() == NodeKind::SimpleName)
          return prefix_root;
        at = apply.prefix;
        break;
      }
      case NodeKind::IndexedName:
        at = node.get<vhdl_ast::IndexedName>().prefix;
        break;
      case NodeKind::SliceName:
        at = node.get<vhdl_ast::SliceName>().prefix;
        break;
      case NodeKind::Slicing:
        at = node.get<vhdl_ast::Slicing>().prefix;
        break;
      default:
        return NodeId{};
    }
  }
  return NodeId{};
}

bool same_name(const Designator& a, const Designator& b) { return same_designator(a, b); }

class MapWalk {
 public:
  MapWalk(Context& context, NodeId owner, std::span<const EntityRef> formals, MapKind kind)
      : context_(context),
        owner_(owner),
        kind_(kind),
        entries_(formal_entries(context, formals, kind == MapKind::Port || kind == MapKind::BindingPort)),
        states_(entries_.size(), State::Free),
        has_actual_(entries_.size(), false) {}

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
        actual = operation.right;
        report_less_equal(element, association.actual, formal_part, actual, *formal);
        named(element, formal_part, actual);
        return;
      }
      positional(element, actual, position);
      return;
    }
    named(element, formal_part, actual);
  }

  void finish() {
    if (kind_ != MapKind::Generic && kind_ != MapKind::Port) return;
    if (errors_seen_) return;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (has_actual_[i] || entries_[i].may_be_open) continue;
      context_.push_diagnostic(context_.make_diagnostic(
          context_.current().first_line_span(owner_), VhdlDiagnosticKind::MissingActual, {},
          vhdl_diagnostic::Name{owned_designator(entries_[i].designator)}));
    }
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
    std::optional<std::size_t> match;
    for (std::size_t i = 0; i < entries_.size() && !match; ++i)
      if (same_name(entries_[i].designator, designator)) match = i;
    if (!match) return std::nullopt;
    if (!named_seen_ && position < entries_.size() && entries_[position].is_object &&
        boolean_or_unknown(position))
      return std::nullopt;
    return match;
  }

  // Whether the formal at the position is of type BOOLEAN, or of a type not known here.
  bool boolean_or_unknown(std::size_t position) {
    const auto& object = context_.node(entries_[position].formal).get<vhdl_ast::InterfaceObjectDeclaration>();
    EntityRef mark = subtype_mark(EntityRef{entries_[position].formal.unit, object.subtype});
    if (!mark.is_set()) return true;
    EntityRef base = base_type(context_, mark);
    EntityRef boolean = context_.standard(StandardSlot::Boolean);
    return !base.is_set() || !boolean.is_set() || context_.kind(base) == NodeKind::Error ||
           base == base_type(context_, boolean) || context_.kind(base) == NodeKind::InterfaceTypeDeclaration;
  }

  EntityRef subtype_mark(EntityRef subtype) {
    const Node& node = context_.node(subtype);
    if (const auto* indication = node.get_if<vhdl_ast::SubtypeIndication>())
      return name_target(context_, EntityRef{subtype.unit, indication->type_mark});
    return name_target(context_, subtype);
  }

  void report_less_equal(NodeId element, NodeId operation, NodeId name, NodeId right, std::size_t formal) {
    source::file::Span span = less_equal_span(name, right, context_.node_span(operation));
    RelatedDeclaration note{entries_[formal].formal, NoteLabel::FormalDeclared};
    Designator written = Designator::of(context_.current().node(name).get<vhdl_ast::SimpleName>().identifier);
    EntityRef error = context_.report_error(span, VhdlDiagnosticKind::LessEqualForArrow, std::span(&note, 1),
                                            vhdl_diagnostic::Name{owned_designator(written)});
    context_.current().node_mut(operation).get<vhdl_ast::BinaryOperation>().resolution = {1, error};
    (void)element;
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
    std::string_view between = text.substr(from, to - from);
    std::size_t at = between.find("<=");
    if (at == std::string_view::npos || between.find("<=", at + 2) != std::string_view::npos) return whole;
    for (std::size_t i = 0; i < between.size(); ++i)
      if ((i < at || i >= at + 2) && between[i] != ' ' && between[i] != '\t' && between[i] != '\n' &&
          between[i] != '\r')
        return whole;
    return source::file::Span{static_cast<std::uint32_t>(from + at),
                              static_cast<std::uint32_t>(from + at + 2)};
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
    associate(element, NodeId{}, actual, position, true);
  }

  void named(NodeId element, NodeId formal_part, NodeId actual) {
    named_seen_ = true;
    NodeKind part_kind = context_.current().node(formal_part).kind();
    std::optional<Designator> designator;
    NodeId root;
    if (const auto* op = context_.current().node(formal_part).get_if<vhdl_ast::OperatorSymbol>()) {
      designator = Designator::of_operator(op->op);
    } else {
      root = root_simple_name(context_, formal_part);
      if (root.is_some())
        designator = Designator::of(context_.current().node(root).get<vhdl_ast::SimpleName>().identifier);
    }
    bool plain = part_kind == NodeKind::SimpleName || part_kind == NodeKind::OperatorSymbol;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; designator && i < entries_.size() && !found; ++i)
      if ((plain || entries_[i].is_object) && same_name(entries_[i].designator, *designator)) found = i;
    if (!found) {
      source::file::Span span = context_.node_span(formal_part);
      if (designator)
        reject(element, formal_part, actual, span, VhdlDiagnosticKind::UndefinedName,
               vhdl_diagnostic::Name{owned_designator(*designator)});
      else
        reject(element, formal_part, actual, span, VhdlDiagnosticKind::NoMatchingOverload, {});
      return;
    }
    bool whole = !entries_[*found].is_object || plain || root_is_converted(formal_part);
    if (root.is_some() && root != formal_part) set_name_target(context_, root, entries_[*found].formal);
    associate(element, formal_part, actual, *found, whole);
  }

  // A conversion function applied to the formal associates it as a whole.
  bool root_is_converted(NodeId formal_part) {
    const auto* apply = context_.current().node(formal_part).get_if<vhdl_ast::ApplyArguments>();
    if (apply == nullptr || apply->arguments.size != 1) return false;
    NodeId argument = apply->arguments[0];
    if (const auto* association = context_.current().node(argument).get_if<vhdl_ast::AssociationElement>())
      argument = association->actual;
    return argument.is_some() && context_.current().node(argument).kind() == NodeKind::SimpleName &&
           root_simple_name(context_, formal_part) != argument;
  }

  void associate(NodeId element, NodeId formal_part, NodeId actual, std::size_t formal, bool whole) {
    State& state = states_[formal];
    if (state == State::Whole || (state == State::Partial && whole)) {
      source::file::Span span = context_.node_span(formal_part.is_some() ? formal_part : element);
      reject(element, formal_part, actual, span, VhdlDiagnosticKind::DuplicateAssociation,
             vhdl_diagnostic::Name{owned_designator(entries_[formal].designator)});
      return;
    }
    state = whole ? State::Whole : State::Partial;
    NodeKind actual_kind = actual.is_some() ? context_.current().node(actual).kind() : NodeKind::OpenActual;
    if (actual_kind == NodeKind::InertialActual &&
        (kind_ == MapKind::Generic || kind_ == MapKind::BindingGeneric))
      context_.push_diagnostic(
          context_.make_diagnostic(context_.node_span(actual), VhdlDiagnosticKind::InertialNotAllowed));
    if (actual_kind != NodeKind::OpenActual) has_actual_[formal] = true;
    context_.current().node_mut(element).get<vhdl_ast::AssociationElement>().reference =
        entries_[formal].formal;
    if (formal_part.is_some() && context_.current().node(formal_part).kind() != NodeKind::ApplyArguments &&
        (context_.current().node(formal_part).kind() == NodeKind::SimpleName ||
         context_.current().node(formal_part).kind() == NodeKind::OperatorSymbol))
      set_name_target(context_, formal_part, entries_[formal].formal);
    std::size_t before = context_.current().diagnostics().size();
    if (actual.is_some()) resolve_names(context_, actual);
    if (context_.current().diagnostics().size() != before) errors_seen_ = true;
  }

  void reject(NodeId element, NodeId formal_part, NodeId actual, source::file::Span span,
              VhdlDiagnosticKind kind, vhdl_diagnostic::Payload payload) {
    EntityRef error = context_.report_error(span, kind, {}, std::move(payload));
    context_.current().node_mut(element).get<vhdl_ast::AssociationElement>().reference = error;
    if (formal_part.is_some()) bind_subtree(formal_part, error);
    if (actual.is_some()) bind_subtree(actual, error);
    errors_seen_ = true;
  }

  void bind_subtree(NodeId root, EntityRef error) {
    std::vector<NodeId> work{root};
    while (!work.empty()) {
      NodeId node = work.back();
      work.pop_back();
      set_name_target(context_, node, error);
      context_.current().node_mut(node).visit([&](auto& payload) {
        if constexpr (requires { payload.resolution.ref; }) {
          payload.resolution.state = 1;
          payload.resolution.ref = error;
        }
      });
      vhdl_ast::visit_children(context_.current().node(node), [&](NodeId child) { work.push_back(child); });
    }
  }

  Context& context_;
  NodeId owner_;
  MapKind kind_;
  std::vector<FormalEntry> entries_;
  std::vector<State> states_;
  std::vector<bool> has_actual_;
  bool named_seen_ = false;
  bool errors_seen_ = false;
};

}  // namespace

void resolve_map(Context& context, NodeId owner, std::span<const NodeId> elements,
                 std::span<const EntityRef> formals, MapKind kind) {
  std::vector<NodeId> copy(elements.begin(), elements.end());
  MapWalk walk(context, owner, formals, kind);
  for (std::size_t position = 0; position < copy.size(); ++position) walk.element(copy[position], position);
  walk.finish();
}

}  // namespace vhdl_analyzer::resolve::maps
