#include "elaboration/architectures.h"

#include <gtest/gtest.h>

#include "elaboration/user_errors.h"
#include "lowering/environment/analysed_design_test_support.h"
#include "session/library_session.h"

namespace elaboration {
namespace {

using environment::testing::AnalysedDesign;
using environment::testing::builtin_session;
using names::Identifier;
using vhdl_ast::NodeKind;

constexpr const char* ENTITIES =
    "entity e is end;\n"
    "architecture first of e is begin end;\n"
    "architecture second of e is begin end;\n"
    "entity lone is end;\n"
    "entity \\Odd Name\\ is end;\n"
    "architecture \\Odd Arch\\ of \\Odd Name\\ is begin end;\n";

std::string message_of(const ElaborationError& error) {
  return std::get<runtime::module::LocatedError>(error).message;
}

LibraryId library_of(AnalysedDesign& design) {
  return builtin_session().unit(design.units().front()).library;
}

TEST(Architectures, TheDefaultIsTheLastOneAnalysed) {
  AnalysedDesign design(ENTITIES);
  ASSERT_EQ(design.diagnostic_count(), 0u);
  auto found = default_architecture(design.store(), library_of(design), Identifier::basic("E"));
  ASSERT_TRUE(found.ok()) << message_of(found.error());
  EntityRef second = design.find(NodeKind::ArchitectureBody, "second");
  EXPECT_EQ(found.value(), (EntityRef{second.unit, design.store().unit(second.unit)->root()}));
  EXPECT_EQ(found.value().node, second.node);

  auto odd = default_architecture(design.store(), library_of(design), Identifier::extended("Odd Name"));
  ASSERT_TRUE(odd.ok());
  EXPECT_EQ(builtin_session().unit(odd.value().unit).name.text(), "\\Odd Name\\(\\Odd Arch\\)");
}

TEST(Architectures, AnEntityWithoutArchitectureFails) {
  AnalysedDesign design(ENTITIES);
  struct Case {
    LibraryId library;
    Identifier entity;
    const char* message;
  };
  LibraryId library = library_of(design);
  for (const Case& c :
       {Case{library, Identifier::basic("Lone"), "entity \"lone\" has no architecture"},
        Case{library, Identifier::basic("missing"), "entity \"missing\" has no architecture"},
        Case{library, Identifier::extended("Lone"), "entity \"\\Lone\\\" has no architecture"},
        Case{LibraryId::none(), Identifier::basic("e"), "entity \"e\" has no architecture"}}) {
    auto found = default_architecture(design.store(), c.library, c.entity);
    ASSERT_FALSE(found.ok()) << c.message;
    EXPECT_EQ(message_of(found.error()), c.message);
    EXPECT_TRUE(is_user_error(found.error()));
  }
}

TEST(Architectures, ANamedArchitectureIsFoundOrNamedInTheError) {
  AnalysedDesign design(ENTITIES);
  LibraryId library = library_of(design);
  auto lookup = [&](Identifier entity, Identifier architecture) {
    return architecture_or_error(
        builtin_session().find_unit(library, vhdl_ast::UnitName::architecture(entity, architecture)),
        architecture, entity);
  };
  auto first = lookup(Identifier::basic("e"), Identifier::basic("FIRST"));
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value(), design.find(NodeKind::ArchitectureBody, "first").unit);

  auto missing = lookup(Identifier::basic("E"), Identifier::basic("Rtl"));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(message_of(missing.error()), "architecture \"rtl\" of entity \"e\" not found");
  EXPECT_TRUE(is_user_error(missing.error()));
  auto odd = lookup(Identifier::extended("Odd Name"), Identifier::extended("odd arch"));
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(message_of(odd.error()), "architecture \"\\odd arch\\\" of entity \"\\Odd Name\\\" not found");
}

}  // namespace
}  // namespace elaboration
