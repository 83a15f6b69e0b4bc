// Tests of the lowering's front-end queries: a VHDL text analysed with the built-in STD and IEEE, its nodes
// found by kind and name, and node references shown as the source text they span.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "archive/library_store.h"
#include "builtin/embedded_session.h"
#include "builtin/session_archives.h"
#include "lowering/environment/node_store.h"
#include "session/library_session.h"
#include "vhdl/ast/design_unit.h"

namespace environment::testing {

// One session with STD and IEEE, shared by every test of the program. CTest runs each test in a program of
// its own and gives them a cache of the built-in libraries, built once before them, to read STD and IEEE
// from; without it they are analysed in memory.
inline session::LibrarySession& builtin_session() {
  static const std::unique_ptr<session::LibrarySession> session = [] {
    if (const char* cache = std::getenv("TAVIK_TEST_BUILTIN_CACHE")) {
      auto cached = builtin::session_with_builtin_cache(cache);
      if (!cached) ADD_FAILURE() << "the built-in cache " << cache << ": " << cached.error().display();
      if (cached) {
        std::unique_ptr<session::LibrarySession> from_cache = std::move(cached).value();
        auto ieee = archive::load_library(*from_cache, names::Identifier::basic("ieee"));
        if (!ieee)
          ADD_FAILURE() << "IEEE from the built-in cache " << cache << ": " << ieee.error().display();
        if (ieee) return from_cache;
      }
    }
    auto in_memory = std::make_unique<session::LibrarySession>();
    builtin::analyse_in_memory(*in_memory, builtin::ieee_library());
    return in_memory;
  }();
  return *session;
}

// A text analysed into a library of its own (work_1, work_2, ...) of the shared session.
class AnalysedDesign {
 public:
  explicit AnalysedDesign(std::string text) : text_(std::move(text)), store_(builtin_session()) {
    static int count = 0;
    session::LibrarySession& session = builtin_session();
    std::string name = "work_" + std::to_string(++count);
    library_ = session.add_library(names::Identifier::basic(name));
    EXPECT_TRUE(session.add_source_text(library_, name + ".vhd", text_, session::LANGUAGE_VHDL).ok());
    session.analyze_all();
  }

  NodeStore& store() { return store_; }

  // The analysed units of the text, in the order they were registered.
  std::vector<UnitId> units() const {
    const session::LibrarySession& session = builtin_session();
    std::vector<UnitId> found;
    for (std::size_t i = 0; i < session.unit_count(); ++i) {
      UnitId key = UnitId::from_index(i);
      if (session.unit(key).library == library_ && session.analyzed_vhdl_unit(key)) found.push_back(key);
    }
    return found;
  }

  // The diagnostics of every unit of the text.
  std::size_t diagnostic_count() {
    std::size_t count = 0;
    for (UnitId unit : units()) count += store_.unit(unit)->diagnostics().size();
    return count;
  }

  // The first node of the kind whose declared name (or label) is `name`, in unit and node order.
  EntityRef find(vhdl_ast::NodeKind kind, std::string_view name) {
    for (UnitId unit : units()) {
      const vhdl_ast::DesignUnit& design_unit = *store_.unit(unit);
      for (std::size_t i = 0; i < design_unit.size(); ++i) {
        const vhdl_ast::Node& node = design_unit.nodes()[i];
        if (node.kind() != kind) continue;
        std::optional<vhdl_ast::Designator> declared = node.declared_name();
        if (declared && declared->kind == vhdl_ast::Designator::Kind::Identifier &&
            declared->identifier == names::Identifier::basic(name))
          return EntityRef{unit, NodeId::from_index(i)};
      }
    }
    ADD_FAILURE() << "no " << vhdl_ast::kind_name(kind) << " named " << name;
    return {};
  }

  // The statements of a process, as references.
  std::vector<EntityRef> process_statements(std::string_view label) {
    EntityRef process = find(vhdl_ast::NodeKind::ProcessStatement, label);
    std::vector<EntityRef> statements;
    if (!process.is_set()) return statements;
    for (NodeId id : store_.vhdl_node(process)->get<vhdl_ast::ProcessStatement>().statements)
      statements.push_back(EntityRef{process.unit, id});
    return statements;
  }
  std::vector<EntityRef> process_declarations(std::string_view label) {
    EntityRef process = find(vhdl_ast::NodeKind::ProcessStatement, label);
    std::vector<EntityRef> items;
    if (!process.is_set()) return items;
    for (NodeId id : store_.vhdl_node(process)->get<vhdl_ast::ProcessStatement>().declarations)
      items.push_back(EntityRef{process.unit, id});
    return items;
  }

  // The source text a node spans.
  std::string text(EntityRef ref) {
    const vhdl_ast::DesignUnit* unit = store_.unit(ref.unit);
    if (unit == nullptr || !ref.node.is_some() || ref.node.index() >= unit->size()) return "<none>";
    vhdl_ast::Span span = unit->span(ref.node);
    return text_.substr(span.start, span.end - span.start);
  }
  std::vector<std::string> texts(std::span<const EntityRef> refs) {
    std::vector<std::string> out;
    for (EntityRef ref : refs) out.push_back(text(ref));
    return out;
  }

 private:
  std::string text_;
  session::LibraryKey library_;
  NodeStore store_;
};

}  // namespace environment::testing
