#include "runtime/interpreter/ieee/package_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "builtin/embedded_session.h"

namespace runtime::interpreter::ieee {
namespace {

using mir::ieee::Implementation;
using session::LibrarySession;
using session::UnitKey;

constexpr const char* SUL = "std_ulogic";
constexpr const char* SULV = "std_ulogic_vector";
constexpr const char* U = "unresolved_unsigned";

std::vector<UnitKey> all_units(const LibrarySession& session) {
  std::vector<UnitKey> units;
  for (std::size_t i = 0; i < session.unit_count(); ++i) units.push_back(UnitKey::from_index(i));
  return units;
}

UnitKey unit_named(const LibrarySession& session, std::string_view library, std::string_view name) {
  return session.find_unit(session.find_library(names::Identifier::basic(library)),
                           session::DesignUnitName::primary(names::Identifier::basic(name)));
}

// The declaration of the one function of the source with that key.
DeclarationKey declared(const PackageSource& source, std::string_view designator,
                        std::vector<std::string> parameters, std::string_view result) {
  std::vector<DeclarationKey> found;
  for (const PackageFunction& function : source.functions)
    if (function.designator == designator && function.parameters == parameters && function.result == result)
      found.push_back(function.declaration);
  EXPECT_EQ(found.size(), 1u) << key_text(designator, parameters, result);
  return found.empty() ? 0 : found.front();
}

class BuiltinIeeeSources : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ieee_session_ = new LibrarySession();
    builtin::analyse_in_memory(*ieee_session_, builtin::ieee_library());
  }
  static void TearDownTestSuite() {
    delete ieee_session_;
    ieee_session_ = nullptr;
  }
  static LibrarySession* ieee_session_;
};
LibrarySession* BuiltinIeeeSources::ieee_session_ = nullptr;

TEST_F(BuiltinIeeeSources, BuiltinIeeeBindsCompletely) {
  const LibrarySession& session = *ieee_session_;
  std::vector<UnitKey> design = all_units(session);
  IeeePackageSources sources = ieee_package_sources(session, design);
  ASSERT_EQ(sources.std_logic_1164.reason, "");
  ASSERT_EQ(sources.numeric_std.reason, "");
  for (const PackageSource* source : {&sources.std_logic_1164, &sources.numeric_std})
    for (const PackageFunction& function : source->functions)
      EXPECT_EQ(function.reason, "") << function.designator;

  IeeeBindings b = bind_ieee_builtins(sources.std_logic_1164, sources.numeric_std);
  EXPECT_TRUE(b.events.empty()) << b.events.front();
  EXPECT_EQ(b.bindings.size(), 299u);
  DeclarationKey resolved = declared(sources.std_logic_1164, "resolved", {SULV}, SUL);
  EXPECT_EQ(b.resolved, resolved);
  EXPECT_EQ(resolved >> 32, unit_named(session, "ieee", "std_logic_1164").value);

  DeclarationKey vector_and = declared(sources.std_logic_1164, "and", {SULV, SULV}, SULV);
  EXPECT_EQ(b.bindings.at(vector_and), Implementation::of(mir::LogicBuiltin::binary(mir::LogicOp::And)));
  EXPECT_EQ(b.bindings.at(declared(sources.std_logic_1164, "rising_edge", {SUL}, "boolean")),
            Implementation::edge(true));
  DeclarationKey plus = declared(sources.numeric_std, "+", {U, U}, U);
  EXPECT_EQ(plus >> 32, unit_named(session, "ieee", "numeric_std").value);
  EXPECT_EQ(b.bindings.at(plus), Implementation::of(mir::NumericBuiltin{{mir::NumericOpTag::Add}}));
  EXPECT_EQ(b.bindings.at(declared(sources.numeric_std, "to_integer", {U}, "natural")),
            Implementation::of(mir::NumericBuiltin{{mir::NumericOpTag::ToInteger},
                                                   mir::NumericSign::Unsigned,
                                                   mir::NumericOperandKind::Vector,
                                                   mir::NumericOperandKind::None}));
}

TEST_F(BuiltinIeeeSources, PackageOutsideTheDesignIsNotBound) {
  const LibrarySession& session = *ieee_session_;
  std::vector<UnitKey> design = all_units(session);
  std::erase(design, unit_named(session, "ieee", "numeric_std"));
  IeeePackageSources sources = ieee_package_sources(session, design);
  EXPECT_EQ(sources.numeric_std.reason, "the package is not in the design");
  IeeeBindings b = bind_ieee_builtins(sources.std_logic_1164, sources.numeric_std);
  EXPECT_EQ(b.events,
            std::vector<std::string>{"ieee.numeric_std gets no built-ins: the package is not in the design"});
  EXPECT_EQ(b.bindings.size(), 67u);
}

TEST_F(BuiltinIeeeSources, PackageBodyIsNoPackage) {
  const LibrarySession& session = *ieee_session_;
  UnitKey ieee_unit = unit_named(session, "ieee", "std_logic_1164");
  UnitKey body;
  for (UnitKey unit : all_units(session))
    if (unit != ieee_unit && session.unit(unit).name.is_secondary() &&
        session.unit(unit).name.primary_name() == session.unit(ieee_unit).name)
      body = unit;
  ASSERT_TRUE(body);
  EXPECT_EQ(package_source(session, *session.analyzed_vhdl_unit(body)).reason,
            "the design unit is no package");
}

TEST(IeeePackageSources, SessionWithoutIeee) {
  LibrarySession session;
  builtin::analyse_in_memory(session, builtin::std_library());
  IeeePackageSources sources = ieee_package_sources(session, all_units(session));
  EXPECT_EQ(sources.std_logic_1164.reason, "there is no library ieee");
  EXPECT_EQ(sources.numeric_std.reason, "there is no library ieee");
  IeeeBindings b = bind_ieee_builtins(sources.std_logic_1164, sources.numeric_std);
  EXPECT_TRUE(b.bindings.empty());
  EXPECT_FALSE(b.resolved);
  EXPECT_EQ(b.events.front(), "ieee.std_logic_1164 gets no built-ins: there is no library ieee");

  session.add_library(names::Identifier::basic("IEEE"));
  sources = ieee_package_sources(session, all_units(session));
  EXPECT_EQ(sources.std_logic_1164.reason, "the package is not analyzed");
  EXPECT_EQ(sources.numeric_std.reason, "the package is not analyzed");
}

TEST(IeeePackageSources, FunctionsOfAPackageInCanonicalForm) {
  LibrarySession session;
  builtin::analyse_in_memory(session, builtin::std_library());
  session::LibraryKey work = session.add_library(names::Identifier::basic("work"));
  ASSERT_TRUE(session
                  .add_source_text(work, "p.vhd",
                                   "package P is\n"
                                   "  subtype Small is INTEGER range 0 to 3;\n"
                                   "  function \"AND\" (L : Small; R : BIT) return Boolean;\n"
                                   "  procedure Proc (X : integer);\n"
                                   "  function Ranged (X : integer range 0 to 3) return bit;\n"
                                   "  function \\Ext\\ return STD.STANDARD.BIT_VECTOR;\n"
                                   "end package;\n",
                                   session::LANGUAGE_VHDL)
                  .ok());
  session.analyze_all();
  UnitKey key = unit_named(session, "work", "p");
  ASSERT_TRUE(key);
  PackageSource source = package_source(session, *session.analyzed_vhdl_unit(key));
  EXPECT_EQ(source.reason, "");
  ASSERT_EQ(source.functions.size(), 3u);
  const PackageFunction& op = source.functions[0];
  EXPECT_EQ(op.designator, "and");
  EXPECT_EQ(op.parameters, (std::vector<std::string>{"small", "bit"}));
  EXPECT_EQ(op.result, "boolean");
  EXPECT_EQ(op.reason, "");
  EXPECT_EQ(op.declaration >> 32, key.value);
  EXPECT_EQ(source.functions[1].reason, "a parameter of ranged has no type mark");
  EXPECT_EQ(source.functions[2].designator, "\\Ext\\");
  EXPECT_EQ(source.functions[2].result, "bit_vector");
  EXPECT_EQ(source.functions[2].reason, "");
}

}  // namespace
}  // namespace runtime::interpreter::ieee
