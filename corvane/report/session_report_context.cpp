#include "report/session_report_context.h"

#include <vector>

#include "util/fatal.h"

namespace report {
namespace {

using ast_core::EntityRef;
using ast_core::NodeId;
using vhdl_ast::NodeKind;

constexpr std::uint32_t MAX_NAME_DEPTH = 63;
constexpr std::uint32_t MAX_TYPE_WALK = 64;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n\f\v";
  std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string designator_source_form(const vhdl_ast::Designator& d) {
  return d.kind == vhdl_ast::Designator::Kind::Identifier ? d.identifier.display() : std::string();
}

std::string designator_plain(const vhdl_ast::Designator& d) {
  return d.is_some() ? vhdl_ast::owned_designator(d).plain() : std::string();
}

std::string design_unit_name_text(const session::DesignUnitName& name) {
  using Form = session::DesignUnitName::Form;
  switch (name.form) {
    case Form::Primary:
      return name.first.display();
    case Form::Architecture:
      return name.first.display() + "(" + name.second.display() + ")";
    case Form::PackageBody:
      return "body " + name.first.display();
    case Form::None:
      break;
  }
  return "<erroneous>";
}

// The declaration a type mark names: its recorded target, else its resolution.
EntityRef mark_target(const vhdl_ast::Node& mark) {
  EntityRef target;
  mark.visit([&](const auto& payload) {
    if constexpr (requires { payload.target; }) {
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, EntityRef>)
        target = payload.target;
    }
    if constexpr (requires { payload.resolution.ref; }) {
      if (!target.is_set()) target = payload.resolution.ref;
    }
  });
  return target;
}

}  // namespace

const vhdl_ast::DesignUnit* SessionReportContext::syntax(ast_core::UnitId unit) const {
  return session_.unit_syntax(unit);
}

const vhdl_ast::Node* SessionReportContext::node_of(EntityRef ref) const {
  const vhdl_ast::DesignUnit* unit = syntax(ref.unit);
  if (unit == nullptr || !ref.node.is_some() || ref.node.index() >= unit->size()) return nullptr;
  return &unit->node(ref.node);
}

std::shared_ptr<const source::file::SourceFile> SessionReportContext::source_of(ast_core::UnitId unit) const {
  if (!session_.unit_exists(unit)) return nullptr;
  session::FileKey file = session_.unit(unit).file;
  if (!file.is_some() || file.index() >= session_.file_count()) return nullptr;
  return session_.file(file).text;
}

std::string SessionReportContext::unit_text(ast_core::UnitId unit) const {
  if (!session_.unit_exists(unit)) return "u" + std::to_string(unit.index());
  const session::UnitRecord& record = session_.unit(unit);
  return library_name(record.library) + "." + design_unit_name_text(record.name);
}

std::string SessionReportContext::library_name(ast_core::LibraryId library) const {
  TAVIK_ASSERT(library.is_some() && library.index() < session_.library_count(),
               "a diagnostic names a library of the session");
  return session_.library(library).name.text;
}

EntityRef SessionReportContext::text_site(EntityRef node) const {
  EntityRef at = node;
  for (std::uint32_t step = 0; step < MAX_TYPE_WALK; ++step) {
    std::optional<EntityRef> origin = syntax(at.unit)->origin(at.node);
    if (!origin || node_of(*origin) == nullptr) break;
    std::shared_ptr<const source::file::SourceFile> source = source_of(origin->unit);
    if (!source || !source->contents()) break;
    at = *origin;
  }
  return at;
}

std::string SessionReportContext::describe_node(EntityRef node) const {
  std::string unit = unit_text(node.unit);
  if (node_of(node) == nullptr) return unit + " (removed)";
  EntityRef site = text_site(node);
  std::shared_ptr<const source::file::SourceFile> source = source_of(site.unit);
  if (source && source->contents()) {
    source::file::Position at = source->contents()->position(syntax(site.unit)->span(site.node).start);
    return unit + " at " + source->fmt_name() + ":" + std::to_string(at.line) + ":" +
           std::to_string(at.column);
  }
  session::FileKey file = session_.unit(node.unit).file;
  if (source) return unit + " in " + source->fmt_name();
  if (file.is_some() && file.index() < session_.file_count()) return unit + " in " + session_.file(file).name;
  return unit + " (removed)";
}

std::string SessionReportContext::describe_candidate(EntityRef node) const {
  std::optional<std::string> profile = subprogram_profile(node);
  if (profile) return *profile + " in " + describe_node(node);
  const vhdl_ast::Node* declaration = node_of(node);
  std::optional<vhdl_ast::Designator> name =
      declaration != nullptr ? declaration->declared_name() : std::optional<vhdl_ast::Designator>{};
  std::string plain = name ? designator_plain(*name) : std::string();
  return plain.empty() ? describe_node(node) : plain + " in " + describe_node(node);
}

std::optional<std::string> SessionReportContext::subprogram_profile(EntityRef node) const {
  const vhdl_ast::Node* subprogram = node_of(node);
  if (subprogram == nullptr) return std::nullopt;
  std::string designator;
  std::vector<std::optional<std::string>> types;
  if (const auto* implicit = subprogram->get_if<vhdl_ast::ImplicitSubprogram>()) {
    designator = designator_plain(implicit->name);
    for (NodeId id : implicit->parameters) {
      const vhdl_ast::Node* parameter = node_of(EntityRef{node.unit, id});
      const auto* payload = parameter != nullptr ? parameter->get_if<vhdl_ast::ImplicitParameter>() : nullptr;
      types.push_back(payload != nullptr ? type_name_text(payload->type.ref, 0) : std::nullopt);
    }
  } else {
    auto explicit_profile = [&](const auto& payload) {
      designator = designator_plain(payload.name);
      for (NodeId id : payload.parameters) {
        const vhdl_ast::Node* parameter = node_of(EntityRef{node.unit, id});
        const auto* object =
            parameter != nullptr ? parameter->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
        types.push_back(object != nullptr ? node_source_text(EntityRef{node.unit, object->subtype})
                                          : std::nullopt);
      }
    };
    if (const auto* declaration = subprogram->get_if<vhdl_ast::SubprogramDeclaration>())
      explicit_profile(*declaration);
    else if (const auto* body = subprogram->get_if<vhdl_ast::SubprogramBody>())
      explicit_profile(*body);
    else
      return std::nullopt;
  }
  if (designator.empty()) return std::nullopt;
  std::string text = designator + " [";
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!types[i]) return std::nullopt;
    text += (i == 0 ? "" : ", ") + *types[i];
  }
  return text + "]";
}

std::optional<NodeSite> SessionReportContext::node_site(EntityRef node) const {
  if (node_of(node) == nullptr) return std::nullopt;
  EntityRef site = text_site(node);
  return NodeSite{source_of(site.unit), syntax(site.unit)->span(site.node)};
}

std::optional<std::string> SessionReportContext::node_source_text(EntityRef node) const {
  if (node_of(node) == nullptr) return std::nullopt;
  EntityRef site = text_site(node);
  std::shared_ptr<const source::file::SourceFile> source = source_of(site.unit);
  if (!source || !source->contents()) return std::nullopt;
  source::file::Span span = syntax(site.unit)->span(site.node);
  return std::string(trimmed(source->contents()->slice(span.start, span.end)));
}

std::optional<std::string> SessionReportContext::type_name_text(EntityRef ref, std::uint32_t depth) const {
  if (depth > MAX_NAME_DEPTH) return std::nullopt;
  const vhdl_ast::Node* node = node_of(ref);
  if (node == nullptr) return std::nullopt;
  if (const auto* type = node->get_if<vhdl_ast::TypeDeclaration>()) return designator_source_form(type->name);
  if (const auto* subtype = node->get_if<vhdl_ast::SubtypeDeclaration>())
    return designator_source_form(subtype->name);
  if (const auto* interface = node->get_if<vhdl_ast::InterfaceTypeDeclaration>())
    return designator_source_form(interface->name);
  if (const auto* alias = node->get_if<vhdl_ast::AliasDeclaration>()) return designator_plain(alias->name);
  if (node->kind() == NodeKind::SubtypeIndication || node->kind() == NodeKind::AnonymousSubtype)
    return node_source_text(ref);
  if (const auto* element = node->get_if<vhdl_ast::ElementSubtype>()) {
    std::optional<std::string> base = type_name_text(element->base.ref, depth + 1);
    std::optional<std::string> suffix = node_source_text(element->element.ref);
    if (!base || !suffix) return std::nullopt;
    return *base + *suffix;
  }
  if (node->kind() == NodeKind::SliceSubtype) return slice_name_text(ref, depth);
  return std::nullopt;
}

std::optional<std::string> SessionReportContext::slice_name_text(EntityRef slice, std::uint32_t depth) const {
  const auto& payload = node_of(slice)->get<vhdl_ast::SliceSubtype>();
  std::optional<std::string> range = node_source_text(payload.range.ref);
  if (!range) return std::nullopt;
  EntityRef at = payload.base.ref;
  std::uint32_t level = depth + 1;
  std::optional<std::string> prefix;
  for (;;) {
    const vhdl_ast::Node* node = node_of(at);
    if (node == nullptr) return std::nullopt;
    EntityRef next;
    if (const auto* inner = node->get_if<vhdl_ast::SliceSubtype>()) {
      next = inner->base.ref;
    } else if (const auto* element = node->get_if<vhdl_ast::ElementSubtype>()) {
      const vhdl_ast::Node* suffix = node_of(element->element.ref);
      const auto* constraint = suffix ? suffix->get_if<vhdl_ast::ArrayConstraint>() : nullptr;
      if (constraint && constraint->index_ranges.present && !constraint->index_ranges.empty())
        next = element->base.ref;
    }
    if (next.is_set()) {
      if (level > MAX_NAME_DEPTH - 1) return std::nullopt;
      at = next;
      ++level;
      continue;
    }
    const auto* indication = node->get_if<vhdl_ast::SubtypeIndication>();
    if (indication && indication->constraint.is_some()) {
      std::shared_ptr<const source::file::SourceFile> source = source_of(at.unit);
      if (!source || !source->contents() || node_of(EntityRef{at.unit, indication->type_mark}) == nullptr)
        return std::nullopt;
      const vhdl_ast::DesignUnit* unit = syntax(at.unit);
      prefix = std::string(trimmed(
          source->contents()->slice(unit->span(at.node).start, unit->span(indication->type_mark).end)));
    } else {
      prefix = type_name_text(at, level);
    }
    break;
  }
  if (!prefix) return std::nullopt;
  return *prefix + "(" + *range + ")";
}

std::string SessionReportContext::describe_type(EntityRef type) const { return describe_type_at(type, 0); }

std::string SessionReportContext::describe_type_at(EntityRef type, std::uint32_t depth) const {
  std::string unit = unit_text(type.unit);
  if (syntax(type.unit) == nullptr) return unit + " (removed)";
  const vhdl_ast::Node* node = node_of(type);
  if (node == nullptr) return unit;
  if (const auto* anonymous = node->get_if<vhdl_ast::AnonymousType>()) {
    EntityRef declaration = anonymous->origin.ref;
    if (depth >= MAX_TYPE_WALK) return describe_node(type);
    const vhdl_ast::Node* introduced = node_of(declaration);
    if (const auto* full = introduced ? introduced->get_if<vhdl_ast::TypeDeclaration>() : nullptr) {
      const vhdl_ast::Node* definition = node_of(EntityRef{declaration.unit, full->definition});
      if (definition && (definition->kind() == NodeKind::RangeTypeDefinition ||
                         definition->kind() == NodeKind::PhysicalTypeDefinition))
        return describe_type_at(declaration, depth + 1);
    }
    return "the anonymous base type of " + describe_type_at(declaration, depth + 1);
  }
  // The unit that holds the type's declaration.
  ast_core::UnitId holder = type.unit;
  EntityRef at = type;
  for (std::uint32_t step = 0; step < MAX_TYPE_WALK; ++step) {
    const vhdl_ast::Node* current = node_of(at);
    if (current == nullptr) break;
    if (const auto* slice = current->get_if<vhdl_ast::SliceSubtype>()) {
      at = slice->base.ref;
      holder = at.unit;
      continue;
    }
    if (const auto* element = current->get_if<vhdl_ast::ElementSubtype>()) {
      at = element->base.ref;
      holder = at.unit;
      continue;
    }
    if (const auto* subtype = current->get_if<vhdl_ast::AnonymousSubtype>()) {
      holder = subtype->base.ref.unit;
    } else if (const auto* indication = current->get_if<vhdl_ast::SubtypeIndication>()) {
      const vhdl_ast::Node* mark = node_of(EntityRef{at.unit, indication->type_mark});
      EntityRef target = mark ? mark_target(*mark) : EntityRef{};
      const vhdl_ast::Node* declared = node_of(target);
      if (declared && declared->kind() == NodeKind::InterfaceTypeDeclaration)
        holder = target.unit;
      else if (indication->reference.is_set())
        holder = indication->reference.unit;
    }
    break;
  }
  if (std::optional<std::string> name = type_name_text(type, 0))
    return "`" + *name + "` (" + unit_text(holder) + ")";
  return describe_node(type);
}

AnalysisReport report_session_diagnostic(const session::LibrarySession& session, ast_core::UnitId unit,
                                         const std::shared_ptr<const source::file::SourceFile>& source,
                                         const vhdl_diagnostic::Diagnostic& diagnostic) {
  return report_vhdl_diagnostic(SessionReportContext(session), unit, source, diagnostic);
}

}  // namespace report
