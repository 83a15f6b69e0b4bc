#include "vhdl/analyzer/context.h"

#include <cstdint>
#include <initializer_list>

#include "vhdl/analyzer/character_literals.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/lookup_cache.h"
#include "vhdl/analyzer/resolve/call_facts.h"
#include "vhdl/analyzer/resolve/operator_rows.h"
#include "vhdl/analyzer/type_cache.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/analyzer/unit_facts.h"
#include "vhdl/analyzer/visibility.h"
#include "vhdl/ast/traversal.h"

#include <utility>

namespace vhdl_analyzer {

using vhdl_ast::DesignUnit;

vhdl_diagnostic::UnitNameText unit_name_text(const vhdl_ast::UnitName& name) {
  switch (name.form) {
    case vhdl_ast::UnitName::Form::Architecture:
      return vhdl_diagnostic::UnitNameText::architecture(name.first, name.second);
    case vhdl_ast::UnitName::Form::Primary:
      return vhdl_diagnostic::UnitNameText::primary(name.first);
    case vhdl_ast::UnitName::Form::PackageBody:
      return vhdl_diagnostic::UnitNameText::package_body(name.first);
    case vhdl_ast::UnitName::Form::None:
      break;
  }
  return {};
}

Context::Context(DesignUnit& unit, VhdlUnitLoader& loader)
    : current_(unit),
      loader_(loader),
      lookup_cache_(std::make_unique<visibility::LookupCache>()),
      type_cache_(std::make_unique<TypeCache>()),
      operator_rows_(std::make_unique<resolve::OperatorRows>()) {
  own_error_.get<vhdl_ast::Error>().diagnostic = ast_core::DiagnosticId{0xFFFFFFFFu};
  relaxed_ = loader_.relaxed();
}

Context::~Context() = default;

const SharedUnit* Context::entered_unit(ast_core::UnitId id) const {
  if (auto found = units_.find(id.value); found != units_.end()) return &found->second;
  if (!reachable_.contains(id.value)) return nullptr;
  SharedUnit fetched = loader_.analyzed_unit_if_ready(id);
  if (!fetched) return nullptr;
  return &units_.emplace(id.value, std::move(fetched)).first->second;
}

const DesignUnit* Context::unit_not_cached(ast_core::UnitId id) const {
  const SharedUnit* found = entered_unit(id);
  if (found == nullptr) return nullptr;
  CachedUnit& cached = unit_cache_[id.value % UNIT_CACHE_SIZE];
  cached = CachedUnit{id.value, found->get()};
  return cached.unit;
}

SharedUnit Context::shared_unit(ast_core::UnitId id) const {
  const SharedUnit* found = entered_unit(id);
  return found == nullptr ? nullptr : *found;
}

std::optional<EntityRef> Context::parent_of(EntityRef ref) const {
  const DesignUnit* owner = ref.unit.is_some() ? unit(ref.unit) : nullptr;
  if (owner == nullptr) return std::nullopt;
  NodeId parent = owner->parent(ref.node);
  if (!parent.is_some()) return std::nullopt;
  return EntityRef{ref.unit, parent};
}

const unevaluated::ParentMap& Context::parent_map(ast_core::UnitId id) const {
  return *shared_parent_map(id);
}

std::shared_ptr<const unevaluated::ParentMap> Context::shared_parent_map(ast_core::UnitId id) const {
  static const DesignUnit empty_unit;
  static const auto empty = std::make_shared<const unevaluated::ParentMap>(empty_unit);
  if (id == current_.id()) {
    if (!own_parents_ || own_parents_size_ != current_.size()) {
      own_parents_ = std::make_shared<const unevaluated::ParentMap>(current_);
      own_parents_size_ = current_.size();
    }
    return own_parents_;
  }
  SharedUnit owner = id.is_some() ? shared_unit(id) : nullptr;
  if (!owner) return empty;
  // The map lives with the unit: the pointer keeps the unit alive.
  return {owner, &UnitFacts::of(*owner).parents(*owner)};
}

NodeId Context::lasting_parent(EntityRef node) const {
  // The parser's parent, while it still holds the node, needs no walk of the tree.
  if (node.unit == current_.id())
    if (NodeId parsed = current_.parsed_parent(node.node); parsed.is_some()) {
      bool holds = false;
      vhdl_ast::visit_children(current_.node(parsed),
                               [&](NodeId child) { holds = holds || child == node.node; });
      if (holds) return parsed;
    }
  if (node.unit == current_.id() && own_parents_ && node.node.index() < own_parents_size_)
    if (NodeId parent = own_parents_->parent(node.node); parent.is_some()) return parent;
  return parent_map(node.unit).parent(node.node);
}

util::Result<EntityRef, LoadError> Context::load_unit(ast_core::UnitId id) {
  if (id == current_.id()) return EntityRef{id, ROOT};
  return enter_fetched(id, loader_.analyzed_unit(id));
}

util::Result<EntityRef, LoadError> Context::load_unit_unrecorded(ast_core::UnitId id) {
  if (id == current_.id()) return EntityRef{id, ROOT};
  return enter_fetched(id, loader_.analyzed_unit_unrecorded(id));
}

util::Result<EntityRef, LoadError> Context::enter_fetched(ast_core::UnitId id,
                                                          util::Result<SharedUnit, LoadError> fetched) {
  if (!fetched.ok()) return util::Err{std::move(fetched).error()};
  // A reachable unit adds nothing reachable: it enters as it would on first read.
  if (reachable_.contains(id.value))
    units_.try_emplace(id.value, std::move(fetched).value());
  else
    add_loaded_unit(std::move(fetched).value());
  return EntityRef{id, ROOT};
}

void Context::ensure_loaded(ast_core::UnitId id) {
  if (!id.is_some() || unit(id) != nullptr) return;
  (void)load_unit(id);
}

void Context::reach_dependencies(const DesignUnit& unit) {
  std::vector<ast_core::UnitId> work(unit.dependencies().begin(), unit.dependencies().end());
  while (!work.empty()) {
    ast_core::UnitId next = work.back();
    work.pop_back();
    if (next == current_.id() || reachable_.contains(next.value)) continue;
    std::optional<std::vector<ast_core::UnitId>> dependencies = loader_.dependencies_if_ready(next);
    if (!dependencies) continue;
    reachable_.insert(next.value);
    work.insert(work.end(), dependencies->begin(), dependencies->end());
  }
}

void Context::add_loaded_unit(SharedUnit unit) {
  if (!unit) return;
  reach_dependencies(*unit);
  ast_core::UnitId id = unit->id();
  reachable_.insert(id.value);
  unit_cache_[id.value % UNIT_CACHE_SIZE] = CachedUnit{};
  units_[id.value] = std::move(unit);
  type_cache_->clear();
  call_facts_cache_.clear();
  character_literals_cache_.clear();
  operator_rows_->clear();
}

util::Status<LoadError> Context::load_standard() {
  auto view = loader_.standard_view();
  if (!view.ok()) return util::Err{std::move(view).error()};
  const SharedStandardView& table = view.value();
  if (!table) return util::Unit{};
  intrinsics_ = table->entries;
  ast_core::UnitId standard_unit = intrinsics_[0].unit;
  if (standard_unit.is_some() && standard_unit != current_.id() && !units_.contains(standard_unit.value)) {
    if (SharedUnit found = loader_.analyzed_unit_if_ready(standard_unit)) add_loaded_unit(std::move(found));
  }
  return util::Unit{};
}

namespace {

// A set of node kinds, one bit a kind: a test is one load, not a search.
class KindSet {
 public:
  constexpr KindSet(std::initializer_list<NodeKind> kinds) {
    for (NodeKind kind : kinds) {
      auto bit = static_cast<std::uint8_t>(kind);
      words_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  }
  constexpr bool contains(NodeKind kind) const {
    auto bit = static_cast<std::uint8_t>(kind);
    return ((words_[bit / 64] >> (bit % 64)) & 1) != 0;
  }

 private:
  std::uint64_t words_[4] = {};
};

}  // namespace

std::optional<EntityRef> Context::subprogram_entity(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  static constexpr KindSet KINDS{NodeKind::SubprogramDeclaration,
                                 NodeKind::SubprogramBody,
                                 NodeKind::SubprogramInstantiationDeclaration,
                                 NodeKind::InterfaceSubprogramDeclaration,
                                 NodeKind::AliasDeclaration,
                                 NodeKind::ImplicitSubprogram,
                                 NodeKind::ImplicitAlias,
                                 NodeKind::Error};
  if (ref.unit.is_some() && KINDS.contains(kind(ref)) && &node(ref) != &own_error_) return ref;
  return std::nullopt;
}

std::optional<EntityRef> Context::type_entity(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  static constexpr KindSet KINDS{NodeKind::TypeDeclaration,   NodeKind::SubtypeDeclaration,
                                 NodeKind::SubtypeIndication, NodeKind::InterfaceTypeDeclaration,
                                 NodeKind::AliasDeclaration,  NodeKind::AnonymousType,
                                 NodeKind::AnonymousSubtype,  NodeKind::SliceSubtype,
                                 NodeKind::ElementSubtype,    NodeKind::Error};
  if (KINDS.contains(kind(ref)) && &node(ref) != &own_error_) return ref;
  return std::nullopt;
}

std::optional<EntityRef> Context::interface_entity(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  static constexpr KindSet KINDS{NodeKind::InterfaceObjectDeclaration,
                                 NodeKind::InterfaceTypeDeclaration,
                                 NodeKind::InterfaceSubprogramDeclaration,
                                 NodeKind::InterfacePackageDeclaration,
                                 NodeKind::ImplicitParameter,
                                 NodeKind::Error};
  if (KINDS.contains(kind(ref)) && &node(ref) != &own_error_) return ref;
  return std::nullopt;
}

std::optional<ast_core::UnitId> Context::concurrent_statement(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  static constexpr KindSet KINDS{NodeKind::BlockStatement,
                                 NodeKind::ProcessStatement,
                                 NodeKind::ConcurrentProcedureCallStatement,
                                 NodeKind::ConcurrentAssertionStatement,
                                 NodeKind::ConcurrentSimpleSignalAssignment,
                                 NodeKind::ConcurrentConditionalSignalAssignment,
                                 NodeKind::ConcurrentSelectedSignalAssignment,
                                 NodeKind::ComponentInstantiationStatement,
                                 NodeKind::ForGenerateStatement,
                                 NodeKind::IfGenerateStatement,
                                 NodeKind::CaseGenerateStatement,
                                 NodeKind::Error};
  if (KINDS.contains(kind(ref)) && &node(ref) != &own_error_) return ref.unit;
  return std::nullopt;
}

std::optional<ast_core::UnitId> Context::sequential_statement(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  static constexpr KindSet KINDS{NodeKind::WaitStatement,
                                 NodeKind::AssertionStatement,
                                 NodeKind::ReportStatement,
                                 NodeKind::SimpleWaveformAssignment,
                                 NodeKind::SimpleForceAssignment,
                                 NodeKind::SimpleReleaseAssignment,
                                 NodeKind::ConditionalWaveformAssignment,
                                 NodeKind::ConditionalForceAssignment,
                                 NodeKind::SelectedWaveformAssignment,
                                 NodeKind::SelectedForceAssignment,
                                 NodeKind::SimpleVariableAssignment,
                                 NodeKind::ConditionalVariableAssignment,
                                 NodeKind::SelectedVariableAssignment,
                                 NodeKind::ProcedureCallStatement,
                                 NodeKind::IfStatement,
                                 NodeKind::CaseStatement,
                                 NodeKind::LoopStatement,
                                 NodeKind::NextStatement,
                                 NodeKind::ExitStatement,
                                 NodeKind::ReturnStatement,
                                 NodeKind::NullStatement,
                                 NodeKind::Error};
  if (KINDS.contains(kind(ref)) && &node(ref) != &own_error_) return ref.unit;
  return std::nullopt;
}

std::optional<ast_core::UnitId> Context::attribute_declaration(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  NodeKind k = kind(ref);
  if ((k == NodeKind::AttributeDeclaration || k == NodeKind::Error) && &node(ref) != &own_error_)
    return ref.unit;
  return std::nullopt;
}

std::optional<EntityRef> Context::error_node(EntityRef ref) const {
  if (unit(ref.unit) == nullptr) return std::nullopt;
  if (kind(ref) == NodeKind::Error && &node(ref) != &own_error_) return ref;
  return std::nullopt;
}

vhdl_diagnostic::Diagnostic Context::make_diagnostic(source::file::Span span, VhdlDiagnosticKind kind,
                                                     std::span<const RelatedDeclaration> related,
                                                     vhdl_diagnostic::Payload payload) const {
  vhdl_diagnostic::Diagnostic diagnostic;
  diagnostic.kind = kind;
  diagnostic.payload = std::move(payload);
  diagnostic.span = span;
  diagnostic.related.assign(related.begin(), related.end());
  return diagnostic;
}

EntityRef Context::report_error(source::file::Span span, VhdlDiagnosticKind kind,
                                std::span<const RelatedDeclaration> related,
                                vhdl_diagnostic::Payload payload) {
  NodeId error = current_.push_error(make_diagnostic(span, kind, related, std::move(payload)));
  return here(error);
}

void Context::push_relaxable_diagnostic(vhdl_diagnostic::Diagnostic diagnostic) {
  vhdl_diagnostic::mark_relaxable(diagnostic, relaxed_);
  current_.push_diagnostic(std::move(diagnostic));
}

EntityRef report_nesting_too_deep(Context& context, source::file::Span span) {
  EntityRef& error = context.nesting_error();
  if (!error.unit.is_some()) error = context.report_error(span, VhdlDiagnosticKind::NestingTooDeep);
  return error;
}

void Context::push_diagnostic(vhdl_diagnostic::Diagnostic diagnostic) {
  current_.push_diagnostic(std::move(diagnostic));
}

std::optional<std::size_t> intrinsic_slot(std::uint8_t marker) {
  if (marker <= 10) return marker;
  if (marker == 11) return static_cast<std::size_t>(StandardSlot::Now);
  if (marker <= 21) return marker - 1;
  if (marker == 22) return static_cast<std::size_t>(StandardSlot::Foreign);
  return std::nullopt;
}

}  // namespace vhdl_analyzer
