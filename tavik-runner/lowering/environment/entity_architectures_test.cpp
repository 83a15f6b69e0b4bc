#include "lowering/environment/entity_architectures.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"

namespace environment {
namespace {

using testing::builtin_session;

// The names of the architectures, in the order given.
std::vector<std::string> names_of(const std::vector<UnitId>& units) {
  std::vector<std::string> out;
  for (UnitId unit : units) out.push_back(builtin_session().unit(unit).name.canonical_text());
  return out;
}

TEST(EntityArchitectures, InTheOrderOfAnalysis) {
  session::LibrarySession& session = builtin_session();
  static int round = 0;  // a library of its own in each repetition of the test
  std::string name = "arch_order_" + std::to_string(++round);
  session::LibraryKey library = session.add_library(names::Identifier::basic(name));
  auto package_file =
      session.add_source_text(library, "p.vhd", "package p is end;\n", session::LANGUAGE_VHDL);
  ASSERT_TRUE(package_file.ok());
  ASSERT_TRUE(session
                  .add_source_text(library, "e.vhd",
                                   "entity e is end;\n"
                                   "use work.p.all;\n"
                                   "architecture first of e is begin end;\n"
                                   "architecture second of e is begin end;\n"
                                   "entity lone is end;\n",
                                   session::LANGUAGE_VHDL)
                  .ok());
  session.analyze_all();
  NodeStore store(session);
  EXPECT_EQ(names_of(entity_architectures(store, library, names::Identifier::basic("E"))),
            (std::vector<std::string>{"e(first)", "e(second)"}));

  // A new text of p makes `first` be analysed again: it is now the latest, and its old unit is gone.
  ASSERT_TRUE(
      session.reload_source_file(package_file.value(), "package p is constant c : bit := '1'; end;\n").ok());
  session.analyze_all();
  std::vector<UnitId> after = entity_architectures(store, library, names::Identifier::basic("e"));
  EXPECT_EQ(names_of(after), (std::vector<std::string>{"e(second)", "e(first)"}));
  for (UnitId unit : after) EXPECT_EQ(session.unit(unit).state, session::UnitState::Analysed);

  EXPECT_TRUE(entity_architectures(store, library, names::Identifier::basic("lone")).empty());
  EXPECT_TRUE(entity_architectures(store, library, names::Identifier::basic("p")).empty());
  EXPECT_TRUE(entity_architectures(store, library, names::Identifier::basic("missing")).empty());
  EXPECT_TRUE(entity_architectures(store, LibraryId::none(), names::Identifier::basic("e")).empty());
  EXPECT_TRUE(
      entity_architectures(store, LibraryId::from_index(1u << 20), names::Identifier::basic("e")).empty());
}

}  // namespace
}  // namespace environment
