#include "lowering/environment/node_store.h"

#include "session/library_session.h"
#include "session/vhdl_loader.h"
#include "util/fatal.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/ast/design_unit.h"

namespace environment {

// The analyzer's loader interface over a session that is only read: units are handed out when the session
// has them analysed, never analysed here.
class NodeStore::SessionReader final : public vhdl_analyzer::VhdlUnitLoader {
 public:
  explicit SessionReader(const session::LibrarySession& session) : session_(session) {}

  ast_core::LibraryId library_by_name(names::Identifier name) override { return session_.find_library(name); }
  vhdl_analyzer::LibraryRecord library(ast_core::LibraryId library) override {
    return {session_.library(library).name.view()};
  }
  UnitId unit_by_name(ast_core::LibraryId library, const vhdl_ast::UnitName& name) override {
    return session_.find_unit(library, name);
  }
  UnitId unit_by_identifier(ast_core::LibraryId library, names::Identifier name) override {
    return session_.find_unit_in_index(library, name);
  }
  util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> analyzed_unit(UnitId unit) override {
    if (vhdl_analyzer::SharedUnit found = session_.analyzed_vhdl_unit(unit)) return found;
    return util::Err{vhdl_analyzer::LoadError{}};
  }
  vhdl_analyzer::SharedUnit analyzed_unit_if_ready(UnitId unit) override {
    return session_.analyzed_vhdl_unit(unit);
  }
  // The slots of STD.STANDARD (INTEGER, BOOLEAN, ...) that analyzer queries fall back on; none before STD is
  // analysed.
  util::Result<vhdl_analyzer::SharedStandardView, vhdl_analyzer::LoadError> standard_view() override {
    session::LibraryKey std_library = session_.find_library(names::Identifier::basic("STD"));
    if (!std_library) return vhdl_analyzer::SharedStandardView{};
    UnitId standard =
        session_.find_unit(std_library, vhdl_ast::UnitName::primary(names::Identifier::basic("STANDARD")));
    vhdl_analyzer::SharedUnit analyzed = session_.analyzed_vhdl_unit(standard);
    if (!analyzed) return vhdl_analyzer::SharedStandardView{};
    return session::build_standard_view(*analyzed);
  }
  bool relaxed() override { return session_.relaxed(); }

 private:
  const session::LibrarySession& session_;
};

std::string node_reference_text(EntityRef ref) {
  return "u" + std::to_string(ref.unit.index()) + ":n" + std::to_string(ref.node.index());
}

std::string NodeError::message() const {
  std::string text = node_reference_text(node);
  switch (kind) {
    case Kind::DoesNotResolve:
      return text + " does not resolve";
    case Kind::ErrorNode:
      return text + " is an error node";
    case Kind::UnexpectedKind:
      break;
  }
  return text + " is no " + std::string(expected);
}

NodeStore::NodeStore(const session::LibrarySession& session)
    : session_(session),
      reader_(std::make_unique<SessionReader>(session)),
      no_unit_(std::make_unique<vhdl_ast::DesignUnit>()),
      context_(std::make_unique<vhdl_analyzer::Context>(*no_unit_, *reader_)) {
  // A session that is only read cannot fail to load: a missing STANDARD leaves the slots empty.
  (void)context_->load_standard();
}

NodeStore::~NodeStore() = default;

const vhdl_ast::DesignUnit* NodeStore::load(UnitId unit) {
  if (!unit.is_some()) return nullptr;
  context_->ensure_loaded(unit);
  const vhdl_ast::DesignUnit* loaded = context_->unit(unit);
  if (loaded == nullptr) return nullptr;
  if (unit.index() >= loaded_units_.size()) loaded_units_.resize(unit.index() + 1, nullptr);
  loaded_units_[unit.index()] = loaded;
  return loaded;
}

std::size_t NodeStore::first_new_unit() const { return session_.unit_count(); }

void NodeStore::adopt(vhdl_ast::DesignUnit unit, EntityRef place) {
  TAVIK_ASSERT(unit.id().is_some() && unit.id().index() >= first_new_unit(), "an adopted unit has a new id");
  if (place.is_set()) places_.insert_or_assign(unit.id().value, place);
  context_->add_loaded_unit(std::make_shared<const vhdl_ast::DesignUnit>(std::move(unit)));
}

EntityRef NodeStore::place_of(UnitId unit) const {
  auto found = places_.find(unit.value);
  return found != places_.end() ? found->second : EntityRef{};
}

void NodeStore::select_instance_generic(EntityRef instantiation, EntityRef generic, EntityRef denoted) {
  std::vector<std::pair<EntityRef, EntityRef>>& selections = instance_generics_[instantiation];
  for (auto& [known, target] : selections)
    if (known == generic) {
      target = denoted;
      return;
    }
  selections.emplace_back(generic, denoted);
}

EntityRef NodeStore::instance_generic(EntityRef instantiation, EntityRef generic) const {
  auto found = instance_generics_.find(instantiation);
  if (found == instance_generics_.end()) return {};
  for (const auto& [known, denoted] : found->second)
    if (known == generic) return denoted;
  return {};
}

std::shared_ptr<const vhdl_ast::DesignUnit> NodeStore::shared_unit(UnitId unit) {
  if (this->unit(unit) == nullptr) return nullptr;
  return context_->shared_unit(unit);
}

const vhdl_analyzer::Context& NodeStore::context() const { return *context_; }
vhdl_analyzer::Context& NodeStore::context() { return *context_; }

}  // namespace environment
