#include "vhdl/analyzer/generics/instantiation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtin/builtin_library.h"
#include "vhdl/analyzer/analyzer_test_support.h"
#include "vhdl/analyzer/generics/instance_queries.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;
using Units = std::vector<std::shared_ptr<vhdl_ast::DesignUnit>>;

// The codes a report shows: repeats of an instantiated unit's errors are kept quiet.
Codes reported_codes(const Units& units) {
  Codes out;
  for (const auto& unit : units)
    for (const vhdl_diagnostic::Diagnostic& diagnostic : unit->diagnostics())
      if (diagnostic.marker == 0 || diagnostic.relaxable)
        out.emplace_back(vhdl_diagnostic::code(diagnostic.kind));
  return out;
}

constexpr std::string_view GENERIC_WORD = R"(
package word_pkg is
  generic (type t; default_value : t);
  subtype word is t;
  constant zero : word := default_value;
  function pass(x : t) return t;
end package;
)";

struct Row {
  const char* name;
  std::string text;
  Codes expected;
};

TEST(Instantiation, AcceptanceRows) {
  const Row rows[] = {
      {"an error of the generic package is summarised once",
       "package g is generic (n : integer); constant k : integer := nosuch; end; "
       "package i is new work.g generic map (n => 1);",
       {"undefined-name", "instantiated-unit-has-errors"}},
      {"a generic subprogram instance called with its actual type",
       "package p is procedure swap generic (type t) parameter (a, b : inout t); "
       "procedure swap_int is new swap generic map (t => integer); end; "
       "use work.p.all; entity e is end; architecture a of e is begin process variable x, y : integer := 0; "
       "begin "
       "swap_int(x, y); wait; end process; end;",
       {}},
      {"a generic function instance with a generic constant",
       "package p is function scale generic (type t; n : integer) parameter (a : t) return t; "
       "function scale_int is new scale generic map (t => integer, n => 3); "
       "constant c : integer := scale_int(4) + 1; end;",
       {}},
      {"a generic subprogram instance refuses another type",
       "package p is procedure swap generic (type t) parameter (a, b : inout t); "
       "procedure swap_int is new swap generic map (t => integer); end; "
       "use work.p.all; entity e is end; architecture a of e is begin process variable x, y : boolean := "
       "false; begin "
       "swap_int(x, y); wait; end process; end;",
       {"no-matching-overload"}},
      {"a package instance whose generic type is used in a port",
       std::string(GENERIC_WORD) +
           "package int_word is new work.word_pkg generic map (t => integer, default_value => 0); "
           "use work.int_word.all; entity e is port (x : in word := zero); end; "
           "architecture a of e is constant c : integer := pass(x) + 1; begin end;",
       {}},
      {"an instance in a declarative part",
       std::string(GENERIC_WORD) +
           "package outer is package inner is new work.word_pkg generic map (t => boolean, "
           "default_value => false); constant c : boolean := inner.pass(inner.zero); end;",
       {}},
      {"a generic package with a generic package formal",
       std::string(GENERIC_WORD) +
           "package user is generic (package w is new work.word_pkg generic map (<>)); "
           "function twice(x : w.word) return w.word; end; "
           "package int_word is new work.word_pkg generic map (t => integer, default_value => 0); "
           "package int_user is new work.user generic map (w => work.int_word); "
           "package q is constant c : integer := work.int_user.twice(5) + work.int_word.pass(1); end;",
       {}},
      {"a generic type whose actual is a constrained subtype",
       "package qg is generic (type e); procedure put(x : e); end; "
       "package q4 is new work.qg generic map (e => bit_vector(3 downto 0)); "
       "use work.q4.all; entity u is end; architecture a of u is begin process "
       "variable v : bit_vector(3 downto 0); begin put(v); wait; end process; end;",
       {}},
      {"an array over a generic type gets the operations of its actual element type",
       "package ag is generic (type t); type arr is array (natural range <>) of t; end; "
       "package ai is new work.ag generic map (t => integer); "
       "use work.ai.all; package u is constant x : arr(0 to 1) := (1, 2); "
       "constant c : boolean := x < x and x = x; end;",
       {}},
      {"a generic package holding an instance of another generic package",
       std::string(GENERIC_WORD) +
           "package wrapper is generic (type e; d : e); "
           "package inner is new work.word_pkg generic map (t => e, default_value => d); end; "
           "package int_wrapper is new work.wrapper generic map (e => integer, d => 7); "
           "package q is constant c : integer := work.int_wrapper.inner.pass(2) + 1; "
           "constant b : boolean := work.int_wrapper.inner.pass(2); end;",
       {"type-mismatch"}},
      {"values of a generic type compared with its predefined equality, in an instance with its actual's",
       "package eg is generic (type t; d : t); constant same : boolean := d = d; "
       "function differ (a, b : t) return boolean; end; "
       "package body eg is function differ (a, b : t) return boolean is begin return a /= b; end; end; "
       "entity ee is generic (type t; d : t); end; architecture a of ee is "
       "constant same : boolean := d = d and not (d /= d); begin end; "
       "package ei is new work.eg generic map (t => integer, d => 3); "
       "package q is constant c : boolean := work.ei.same and work.ei.differ(1, 2); end;",
       {}},
      {"an explicit generic equality beside the predefined one of a generic type",
       "package xg is generic (type t; function \"=\" (l, r : t) return boolean is <>); "
       "function same (a, b : t) return boolean; end; "
       "package body xg is function same (a, b : t) return boolean is begin return a = b; end; end; "
       "package xi is new work.xg generic map (t => bit); "
       "package q is constant c : boolean := work.xi.same('0', '1'); end;",
       {}},
      {"expanded names of predefined operators as generic subprogram actuals",
       "package og is generic (type t; function eq (l, r : t) return boolean); end; "
       "package oi is new work.og generic map (t => integer, eq => std.standard.\"=\"); "
       "package ob is new work.og generic map (t => bit_vector, eq => std.standard.\"/=\");",
       {}},
      {"an expanded name without an overload of the generic subprogram's profile",
       "package og is generic (type t; function eq (l, r : t) return boolean); end; "
       "package oi is new work.og generic map (t => integer, eq => std.standard.\"and\");",
       {"no-matching-overload"}},
      {"a syntax error of the generic package is summarised at the instance",
       "package g is generic (n : integer); constant k : integer := ; end; "
       "package i is new work.g generic map (n => 1);",
       {"unexpected-token", "instantiated-unit-has-errors"}},
      {"values of an interface package's generic type compared in the body of the package",
       std::string(GENERIC_WORD) +
           "package word_user is generic (package w is new work.word_pkg generic map (<>)); use w.all; "
           "function same (a, b : w.t) return boolean; end; "
           "package body word_user is function same (a, b : w.t) return boolean is "
           "begin return a = b and a /= default_value and w.pass(a) = zero; end; end;",
       {}},
      {"generic map (<>) and default on interface packages",
       std::string(GENERIC_WORD) +
           "package user is generic (package w is new work.word_pkg generic map (<>); "
           "package v is new work.word_pkg generic map (t => bit, default_value => '1')); "
           "constant one : bit := v.zero; end;",
       {}},
      {"a type, a constant and a function named through a formal package of a formal package",
       "package num_g is generic (type t; zero : t); type vec is array (natural range <>) of t; "
       "end; "
       "package stats_g is generic (package np is new work.num_g generic map (<>)); end; "
       "package report_g is generic (package sp is new work.stats_g generic map (<>)); "
       "constant none : sp.np.t := sp.np.zero; function len (v : sp.np.vec) return integer; end; "
       "package ni is new work.num_g generic map (t => integer, zero => 0); "
       "package si is new work.stats_g generic map (np => work.ni); "
       "package ri is new work.report_g generic map (sp => work.si); "
       "entity e is end; architecture a of e is begin process "
       "variable vi : work.ni.vec (1 to 2) := (3, 4); variable k : integer := work.ri.len (vi) + "
       "work.ri.none; "
       "begin wait; end process; end;",
       {}},
      {"a vector of another instance is no vector of the formal package's formal package",
       "package num_g is generic (type t; zero : t); type vec is array (natural range <>) of t; end; "
       "package stats_g is generic (package np is new work.num_g generic map (<>)); end; "
       "package report_g is generic (package sp is new work.stats_g generic map (<>)); "
       "function len (v : sp.np.vec) return integer; end; "
       "package ni is new work.num_g generic map (t => integer, zero => 0); "
       "package nj is new work.num_g generic map (t => integer, zero => 1); "
       "package si is new work.stats_g generic map (np => work.ni); "
       "package ri is new work.report_g generic map (sp => work.si); "
       "entity e is end; architecture a of e is begin process "
       "variable vj : work.nj.vec (1 to 2) := (3, 4); variable k : integer := work.ri.len (vj); "
       "begin wait; end process; end;",
       {"no-matching-overload"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(reported_codes(libraries.add("work", row.text)), row.expected);
  }
}

TEST(Instantiation, UserInstanceOfFixedGenericPackageInExpressions) {
  TestLibraries libraries;
  for (const builtin::BuiltinLibrary* library : {&builtin::std_library(), &builtin::ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources)
      if (source.name.ends_with(".vhdl") || source.name.ends_with(".vhd"))
        libraries.add(library->name, source.text);
  Units units = libraries.add("work", R"(library ieee;
package my_fixed_pkg is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => ieee.fixed_float_types.fixed_truncate,
               fixed_overflow_style => ieee.fixed_float_types.fixed_wrap,
               fixed_guard_bits => 2, no_warning => true);
library ieee;
use ieee.std_logic_1164.all;
use work.my_fixed_pkg.all;
entity fixed_user is end;
architecture a of fixed_user is
  constant a : sfixed(3 downto -4) := to_sfixed(1.5, 3, -4);
  constant b : sfixed(4 downto -4) := to_sfixed(1.5, 3, -4) + to_sfixed(0.25, 3, -4);
begin
end;
)");
  EXPECT_EQ(reported_codes(units), Codes{});
  ASSERT_EQ(units.size(), 3u);
  // The instance lists the package's declarations.
  const vhdl_ast::ScopeTable* table = units[0]->declared_names(units[0]->root());
  ASSERT_NE(table, nullptr);
  EXPECT_GT(table->entries.size, 100u);
  // Its functions take and give the instance's own types.
  EXPECT_EQ(reported_codes(libraries.add("work", R"(library ieee;
use work.my_fixed_pkg.all;
package fixed_misuse is
  constant c : sfixed(3 downto -4) := to_sfixed(1.5, 3, -4) + true;
end;
)")),
            Codes{"no-matching-overload"});
}

TEST(Instantiation, ErrorsOfTheInstanceAreRepeatedQuietly) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "work", "package g is generic (n : integer); constant k : integer := nosuch; end;"),
            Codes{"undefined-name"});
  auto units = libraries.add("work", "package i is new work.g generic map (n => 1);");
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(reported_codes(units), Codes{"instantiated-unit-has-errors"});
  const vhdl_diagnostic::Diagnostic& summary = units[0]->diagnostics().back();
  ASSERT_EQ(summary.related.size(), 1u);
  EXPECT_EQ(summary.related[0].label, vhdl_diagnostic::NoteLabel::UninstantiatedError);
  EXPECT_NE(summary.related[0].declaration.unit, units[0]->id());
}

TEST(Instantiation, CleanGenericPackagesGiveNothing) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "package g is generic (n : integer); constant k : integer := n; end; "
                                    "package i is new work.g generic map (n => 1); "
                                    "package p is package j is new work.g generic map (n => 2); end;"),
            Codes{});
}

TEST(Instantiation, WrongUninstantiatedUnits) {
  const Row rows[] = {
      {"a package without generics", "package q is end; package p is new work.q;", {"wrong-class"}},
      {"the generic map of a wrong unit says nothing more",
       "package q is end; package p is new work.q generic map (n => nosuch, m => 1);",
       {"wrong-class"}},
      {"a package instantiated within itself",
       "package gp is generic (n : integer); package p is new work.gp generic map (n => 4); end;",
       {"recursive-instantiation"}},
      {"two generic functions without a signature",
       "package p is function g generic (type t) parameter (x : t) return t; "
       "function g generic (type t) parameter (x, y : t) return t; "
       "function f is new g generic map (t => integer); end;",
       {"ambiguous-name"}},
      {"an operator instance of a function with three parameters",
       "package p is function plus_g generic (type t) parameter (a, b, c : t) return t; "
       "function \"+\" is new plus_g generic map (t => bit); end;",
       {"operator-arity"}},
      {"an operator instance of a function with two parameters",
       "package p is function plus_g generic (type t) parameter (a, b : t) return t; "
       "function \"+\" is new plus_g generic map (t => bit); constant c : bit := '1' + '0'; end;",
       {}},
      {"a signature chooses between two generic functions",
       "package p is function g generic (type t) parameter (x : t) return t; "
       "function g generic (type t) parameter (x, y : t) return t; "
       "function f is new g [integer, integer return integer] generic map (t => integer); "
       "constant c : integer := f(1, 2); end;",
       {}},
      {"the function a signature chose takes two parameters",
       "package p is function g generic (type t) parameter (x : t) return t; "
       "function g generic (type t) parameter (x, y : t) return t; "
       "function f is new g [integer, integer return integer] generic map (t => integer); "
       "constant c : integer := f(1); end;",
       {"no-matching-overload"}},
      {"a generic procedure is not a function",
       "package p is function g generic (type t) parameter (x : t) return t; "
       "procedure g generic (type t) parameter (x : t); "
       "function f is new g generic map (t => integer); constant c : integer := f(1); end;",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(reported_codes(libraries.add("work", row.text)), row.expected);
  }
}

TEST(Instantiation, InstanceNamedInItsOwnGenericMap) {
  const std::string generic = "package gp is generic (k : integer); constant n : integer := k + 1; end; ";
  const Row rows[] = {
      {"a library unit instance reads its own constant",
       generic + "package i is new work.gp generic map (k => i.n);",
       {"undefined-name"}},
      {"through an expanded name of the work library",
       generic + "package i is new work.gp generic map (k => work.i.n + 1);",
       {"undefined-name"}},
      {"a nested instance reads its own constant",
       generic + "package p is package i is new work.gp generic map (k => i.n); end;",
       {"undefined-name"}},
      {"a formal package reads its own constant",
       generic + "package q is generic (package f is new work.gp generic map (k => f.n)); end;",
       {"undefined-name"}},
      {"an earlier instance is read",
       generic + "package i is new work.gp generic map (k => 1); "
                 "package j is new work.gp generic map (k => work.i.n); "
                 "package p is package a is new work.gp generic map (k => 2); "
                 "package b is new work.gp generic map (k => a.n); end;",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestLibraries libraries;
    libraries.add_standard();
    EXPECT_EQ(reported_codes(libraries.add("work", row.text)), row.expected);
  }
}

TEST(Instantiation, SubprogramInstanceStandsForItsCopy) {
  TestLibraries libraries;
  libraries.add_standard();
  Units units =
      libraries.add("work",
                    "package p is function id generic (type t; n : integer) parameter (x : t) return t; "
                    "function id_bit is new id generic map (t => bit, n => 3); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  const auto& package = unit.node(unit.root()).get<vhdl_ast::PackageDeclaration>();
  NodeId instantiation = package.declarations[1];
  const auto& declaration = unit.node(instantiation).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  ASSERT_EQ(declaration.instance.state, 1u);
  NodeId copy = declaration.instance.node;
  ASSERT_TRUE(copy.is_some());
  const auto& function = unit.node(copy).get<vhdl_ast::SubprogramDeclaration>();
  EXPECT_EQ(function.name.identifier.text(), "id_bit");
  EXPECT_EQ(unit.parent(copy), instantiation);
  EXPECT_EQ(unit.origin(copy), (EntityRef{unit.id(), package.declarations[0]}));
  // The generic type is replaced by its actual; the generic constant is copied and bound to its actual.
  ASSERT_EQ(function.generics.size, 1u);
  const auto& generic = unit.node(function.generics[0]).get<vhdl_ast::InterfaceObjectDeclaration>();
  EXPECT_EQ(generic.resolution.state, 1u);
  EXPECT_EQ(unit.node(generic.resolution.ref.node).kind(), vhdl_ast::NodeKind::NumericLiteral);
  const auto& parameter = unit.node(function.parameters[0]).get<vhdl_ast::InterfaceObjectDeclaration>();
  const auto& indication = unit.node(parameter.subtype).get<vhdl_ast::SubtypeIndication>();
  EntityRef mark = unit.node(indication.type_mark).get<vhdl_ast::SimpleName>().target;
  EXPECT_NE(mark.unit, unit.id());
}

// What an instantiation records for a generic of the uninstantiated declaration in the same unit; none
// without an entry.
EntityRef bound_in(const vhdl_ast::DesignUnit& unit,
                   const vhdl_ast::SubprogramInstantiationDeclaration& instance, NodeId formal) {
  for (const vhdl_ast::RefPair& pair : instance.pairs)
    if (pair.first == EntityRef{unit.id(), formal}) return pair.second;
  return EntityRef{};
}

// A body analysed apart from its declaration is instantiated later from what the instantiation records: each
// generic of the uninstantiated declaration with what references to it lead to in the instance.
TEST(Instantiation, SubprogramInstanceRecordsItsBindings) {
  TestLibraries libraries;
  libraries.add_standard();
  Units units = libraries.add(
      "work",
      "package p is function pick generic (type t; n : integer; function less(a, b : t) return boolean) "
      "parameter (x, y : t) return t; "
      "function lt(a, b : bit) return boolean; "
      "function pick_bit is new pick generic map (t => bit, n => 3, less => lt); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  const auto& package = unit.node(unit.root()).get<vhdl_ast::PackageDeclaration>();
  const auto& generic = unit.node(package.declarations[0]).get<vhdl_ast::SubprogramDeclaration>();
  const auto& declaration =
      unit.node(package.declarations[2]).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  const auto& copy = unit.node(declaration.instance.node).get<vhdl_ast::SubprogramDeclaration>();
  ASSERT_EQ(generic.generics.size, 3u);
  ASSERT_EQ(copy.generics.size, 1u);
  auto bound = [&](NodeId formal) { return bound_in(unit, declaration, formal); };
  // The type leads to BIT, the constant to its copy in the instance, the subprogram to the function named.
  EntityRef type = bound(generic.generics[0]);
  ASSERT_TRUE(type.is_set());
  EXPECT_NE(type.unit, unit.id());
  EXPECT_EQ(bound(generic.generics[1]), (EntityRef{unit.id(), copy.generics[0]}));
  EXPECT_EQ(bound(generic.generics[2]), (EntityRef{unit.id(), package.declarations[1]}));
  // The generic subprogram's parameters lead to the actual's.
  const auto& less = unit.node(generic.generics[2]).get<vhdl_ast::InterfaceSubprogramDeclaration>();
  const auto& lt = unit.node(package.declarations[1]).get<vhdl_ast::SubprogramDeclaration>();
  EXPECT_EQ(bound(less.parameters[0]), (EntityRef{unit.id(), lt.parameters[0]}));
}

// A value attribute as the actual of a generic function is what the function's references lead to.
TEST(Instantiation, SubprogramInstanceBindsAValueAttributeActual) {
  TestLibraries libraries;
  libraries.add_standard();
  Units units = libraries.add(
      "work",
      "package p is procedure show generic (type t; function image(x : t) return string) parameter (x : t); "
      "procedure show_int is new show generic map (t => integer, image => integer'image); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(unit.diagnostics().empty());
  const auto& package = unit.node(unit.root()).get<vhdl_ast::PackageDeclaration>();
  const auto& generic = unit.node(package.declarations[0]).get<vhdl_ast::SubprogramDeclaration>();
  const auto& declaration =
      unit.node(package.declarations[1]).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  ASSERT_EQ(generic.generics.size, 2u);
  EntityRef image = bound_in(unit, declaration, generic.generics[1]);
  ASSERT_TRUE(image.is_set());
  ASSERT_EQ(image.unit, unit.id());
  const auto* attribute = unit.node(image.node).get_if<vhdl_ast::AttributeName>();
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->attribute.name.text(), "image");
}

// An instance of a generic subprogram as the actual of a generic function is bound to the instance's copy.
TEST(Instantiation, SubprogramInstanceActualIsItsCopy) {
  TestLibraries libraries;
  libraries.add_standard();
  Units units = libraries.add("work",
                              "package p is function id generic (type t) parameter (x : t) return t; "
                              "function id_int is new id generic map (t => integer); "
                              "function apply generic (function f(x : integer) return integer) parameter (x "
                              ": integer) return integer; "
                              "function apply_id is new apply generic map (f => id_int); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(unit.diagnostics().empty());
  const auto& package = unit.node(unit.root()).get<vhdl_ast::PackageDeclaration>();
  const auto& id_int = unit.node(package.declarations[1]).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  const auto& apply = unit.node(package.declarations[2]).get<vhdl_ast::SubprogramDeclaration>();
  const auto& apply_id =
      unit.node(package.declarations[3]).get<vhdl_ast::SubprogramInstantiationDeclaration>();
  EntityRef f = bound_in(unit, apply_id, apply.generics[0]);
  EXPECT_EQ(f, (EntityRef{unit.id(), id_int.instance.node}));
  EXPECT_EQ(unit.node(f.node).kind(), vhdl_ast::NodeKind::SubprogramDeclaration);
}

// Each formal package whose generics `<>` leaves open keeps copies of them of its own: names through two
// formal packages of one generic package denote two declarations, and a subtype of the copy names its own.
TEST(Instantiation, OpenFormalPackagesHaveGenericsOfTheirOwn) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", "package g is generic (type t; n : integer); subtype s is t; end;");
  Units units = libraries.add("work",
                              "entity e is generic (package p1 is new work.g generic map (<>); "
                              "package p2 is new work.g generic map (<>)); end;");
  ASSERT_EQ(units.size(), 1u);
  const vhdl_ast::DesignUnit& unit = *units[0];
  EXPECT_TRUE(unit.diagnostics().empty());
  const auto& entity = unit.node(unit.root()).get<vhdl_ast::EntityDeclaration>();
  ASSERT_EQ(entity.generics.size, 2u);
  std::vector<NodeId> types;
  for (NodeId formal : entity.generics) {
    const auto& interface = unit.node(formal).get<vhdl_ast::InterfacePackageDeclaration>();
    ASSERT_EQ(interface.instance.state, 1u);
    const auto& copy = unit.node(interface.instance.node).get<vhdl_ast::PackageDeclaration>();
    ASSERT_EQ(copy.generics.size, 2u);
    NodeId type = copy.generics[0];
    EXPECT_EQ(unit.node(type).kind(), vhdl_ast::NodeKind::InterfaceTypeDeclaration);
    EXPECT_EQ(unit.parent(type), interface.instance.node);
    ASSERT_EQ(copy.declarations.size, 1u);
    const auto& subtype = unit.node(copy.declarations[0]).get<vhdl_ast::SubtypeDeclaration>();
    const auto& indication = unit.node(subtype.subtype).get<vhdl_ast::SubtypeIndication>();
    EXPECT_EQ(unit.node(indication.type_mark).get<vhdl_ast::SimpleName>().target,
              (EntityRef{unit.id(), type}));
    types.push_back(type);
  }
  EXPECT_NE(types[0], types[1]);
}

}  // namespace
}  // namespace vhdl_analyzer
