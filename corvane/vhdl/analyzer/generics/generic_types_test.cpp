// Generic types at analysis: seen from within the construct that declares it, a generic type is a type of its
// own that only its values match; through an instance or a formal package with an explicit map, the actual
// holds. Each invalid text beside a valid near-copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* invalid;
  Codes expected;
  const char* valid;
};

const Row ROWS[] = {
    {"call in its own package with an integer literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is begin put(5); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is begin put(x); end; end;"},
    {"call in its own package with a real literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is begin put(1.5); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is variable y : elem_t := x; begin put(y); end; end;"},
    {"call in its own package with a string literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is begin put(\"ab\"); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); "
     "procedure self_use(x : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; "
     "procedure self_use(x : elem_t) is begin put(x); end; end;"},
    {"constant of a generic type given a literal",
     "package p is generic (type elem_t; constant init : elem_t); constant c : elem_t := 0; end;",
     {"type-mismatch"},
     "package p is generic (type elem_t; constant init : elem_t); constant c : elem_t := init; end;"},
    {"value of a generic type given to an integer variable",
     "package p is generic (type elem_t); procedure q(x : elem_t); end; "
     "package body p is procedure q(x : elem_t) is variable i : integer := x; begin end; end;",
     {"type-mismatch"},
     "package p is generic (type elem_t); procedure q(x : elem_t); end; "
     "package body p is procedure q(x : elem_t) is variable i : elem_t := x; begin end; end;"},
    {"two generic types of one package told apart",
     "package p is generic (type t1; type t2); procedure q(a : t1); procedure r(b : t2); end; "
     "package body p is procedure q(a : t1) is begin end; procedure r(b : t2) is begin q(b); end; end;",
     {"no-matching-overload"},
     "package p is generic (type t1; type t2); procedure q(a : t1); procedure r(b : t2); end; "
     "package body p is procedure q(a : t1) is begin end; "
     "procedure r(b : t2) is variable v : t2 := b; begin r(v); end; end;"},
    {"parameter of a generic subprogram's type assigned a literal",
     "entity e is end; architecture a of e is procedure g generic (type t) parameter (x : t; "
     "y : inout t) is begin y := 1; end; begin end;",
     {"type-mismatch"},
     "entity e is end; architecture a of e is procedure g generic (type t) parameter (x : t; "
     "y : inout t) is begin y := x; end; begin end;"},
    {"instance of a generic function for integer called with a real literal",
     "entity e is end; "
     "architecture a of e is function f generic (type t) parameter (x : t) return t is begin return x; "
     "end; function fi is new f generic map (t => integer); begin process variable v : integer; "
     "begin v := fi(1.5); wait; end process; end;",
     {"no-matching-overload"},
     "entity e is end; "
     "architecture a of e is function f generic (type t) parameter (x : t) return t is begin return x; "
     "end; function fi is new f generic map (t => integer); begin process variable v : integer; "
     "begin v := fi(5); wait; end process; end;"},
    {"out port of an entity's generic type assigned an integer literal",
     "entity e is generic (type elem_t); port (o : out elem_t); end; "
     "architecture a of e is begin process begin o <= 5; wait; end process; end;",
     {"type-mismatch"},
     "entity e is generic (type elem_t; constant init : elem_t); port (o : out elem_t); end; "
     "architecture a of e is begin process begin o <= init; wait; end process; end;"},
    {"formal package with a box called with an integer literal",
     "package box_gen is generic (type elem_t; constant init : elem_t); function get return elem_t; "
     "procedure put(v : elem_t); end; "
     "package body box_gen is function get return elem_t is begin return init; end; "
     "procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (<>)); procedure use_it; "
     "end; package body user_gen is procedure use_it is begin b.put(5); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t; constant init : elem_t); function get return elem_t; "
     "procedure put(v : elem_t); end; "
     "package body box_gen is function get return elem_t is begin return init; end; "
     "procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (<>)); procedure use_it; "
     "end; package body user_gen is procedure use_it is begin b.put(b.get); end; end; "
     "package int_box is new work.box_gen generic map (elem_t => integer, init => 7); "
     "package int_user is new work.user_gen generic map (b => work.int_box);"},
    {"formal package mapped to real called with an integer literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (elem_t => real)); "
     "procedure use_it; end; package body user_gen is procedure use_it is begin b.put(5); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (elem_t => integer)); "
     "procedure use_it; end; package body user_gen is procedure use_it is begin b.put(5); end; end;"},
    {"package instance for integer called with a real literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; entity e is end; "
     "architecture a of e is package ib is new work.box_gen generic map (elem_t => integer); "
     "begin process begin ib.put(1.5); wait; end process; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; entity e is end; "
     "architecture a of e is package ib is new work.box_gen generic map (elem_t => integer); "
     "begin process begin ib.put(5); wait; end process; end;"},
    {"library package instance for real called with an integer literal",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package rb is new work.box_gen generic map (elem_t => real); entity e is end; "
     "architecture a of e is begin process begin work.rb.put(5); wait; end process; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package rb is new work.box_gen generic map (elem_t => real); entity e is end; "
     "architecture a of e is begin process begin work.rb.put(5.0); wait; end process; end;"},
    {"generic function of the generic type called with a literal",
     "package p is generic (type t; function eq (a, b : t) return boolean); "
     "function same(a, b : t) return boolean; end; "
     "package body p is function same(a, b : t) return boolean is begin return eq(a, 1); end; end;",
     {"no-matching-overload"},
     "package p is generic (type t; function eq (a, b : t) return boolean); "
     "function same(a, b : t) return boolean; end; "
     "package body p is function same(a, b : t) return boolean is begin return eq(a, b); end; end; "
     "entity e is end; "
     "architecture a of e is package pi is new work.p generic map (t => integer, eq => \"=\"); "
     "begin assert pi.same(1, 1); end;"},
    {"instance inside a generic package mapped to its own generic type",
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package outer is generic (type elem_t); procedure q(x : elem_t); end; "
     "package body outer is package inner is new work.box_gen generic map (elem_t => elem_t); "
     "procedure q(x : elem_t) is begin inner.put(5); end; end;",
     {"no-matching-overload"},
     "package box_gen is generic (type elem_t); procedure put(v : elem_t); end; "
     "package body box_gen is procedure put(v : elem_t) is begin end; end; "
     "package outer is generic (type elem_t); procedure q(x : elem_t); end; "
     "package body outer is package inner is new work.box_gen generic map (elem_t => elem_t); "
     "procedure q(x : elem_t) is begin inner.put(x); end; end;"},
    {"value of a generic type as a case selector",
     "package p is generic (type t); procedure q(x : t); end; "
     "package body p is procedure q(x : t) is begin case x is when others => null; end case; end; end;",
     {"no-matching-overload"},
     "package p is generic (type t); procedure q(x : t); end; "
     "package body p is procedure q(x : t) is variable y : t := x; begin if x = y then null; end if; "
     "end; end;"},
    {"generic equality operator with a box default compared with a literal",
     "package p is generic (type t; function \"=\" (a, b : t) return boolean is <>); "
     "function same(a, b : t) return boolean; end; "
     "package body p is function same(a, b : t) return boolean is begin return a = 1; end; end;",
     {"no-matching-overload"},
     "package p is generic (type t; function \"=\" (a, b : t) return boolean is <>); "
     "function same(a, b : t) return boolean; end; "
     "package body p is function same(a, b : t) return boolean is begin return a = b; end; end; "
     "entity e is end; architecture a of e is package pi is new work.p generic map (t => integer); "
     "begin assert pi.same(1, 1); end;"},
    {"function of an instance through a formal package returns the actual type",
     "package box_gen is generic (type elem_t; constant init : elem_t); function get return elem_t; "
     "procedure put(v : elem_t); end; "
     "package body box_gen is function get return elem_t is begin return init; end; "
     "procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (<>)); "
     "alias elem_t is b.elem_t; function first return elem_t; end; "
     "package body user_gen is function first return elem_t is begin return b.get; end; end; "
     "package int_box is new work.box_gen generic map (elem_t => integer, init => 7); "
     "package int_user is new work.user_gen generic map (b => work.int_box); entity e is end; "
     "architecture a of e is begin process variable v : real; begin v := work.int_user.first; wait; "
     "end process; end;",
     {"type-mismatch"},
     "package box_gen is generic (type elem_t; constant init : elem_t); function get return elem_t; "
     "procedure put(v : elem_t); end; "
     "package body box_gen is function get return elem_t is begin return init; end; "
     "procedure put(v : elem_t) is begin end; end; "
     "package user_gen is generic (package b is new work.box_gen generic map (<>)); "
     "alias elem_t is b.elem_t; function first return elem_t; end; "
     "package body user_gen is function first return elem_t is begin return b.get; end; end; "
     "package int_box is new work.box_gen generic map (elem_t => integer, init => 7); "
     "package int_user is new work.user_gen generic map (b => work.int_box); entity e is end; "
     "architecture a of e is begin process variable v : integer; begin v := work.int_user.first + 1; "
     "wait; end process; end;"},
    {"recursive call in the body of a generic function declared in a package",
     "package p is function rep generic (type t; "
     "function image (v : t) return string) parameter (v : t; n : natural) return string; end; "
     "package body p is function rep generic (type t; "
     "function image (v : t) return string) parameter (v : t; "
     "n : natural) return string is begin if n = 0 then return \"\"; end if; "
     "return image(v) & rep(1, n - 1); end; end;",
     {"no-matching-overload"},
     "package p is function rep generic (type t; "
     "function image (v : t) return string) parameter (v : t; n : natural) return string; end; "
     "package body p is function rep generic (type t; "
     "function image (v : t) return string) parameter (v : t; "
     "n : natural) return string is begin if n = 0 then return \"\"; end if; "
     "return image(v) & rep(v, n - 1); end; end;"},
    {"value of a generic procedure's body type passed to its declaration's other generic type",
     "package p is procedure q generic (type a; type b) parameter (x : a; y : b); end; "
     "package body p is procedure q generic (type a; type b) parameter (x : a; "
     "y : b) is begin q(y, x); end; end;",
     {"no-matching-overload"},
     "package p is procedure q generic (type a; type b) parameter (x : a; y : b); end; "
     "package body p is procedure q generic (type a; type b) parameter (x : a; "
     "y : b) is begin q(x, y); end; end;"},
    {"generic constant selected from a package instance is of the actual type",
     "package range_pkg is generic (type t; constant lo : t; constant hi : t); end; entity e is end; "
     "architecture a of e is package reals is new work.range_pkg generic map (t => real, lo => -0.5, hi => "
     "0.5); "
     "begin process variable i : integer := reals.lo; begin wait; end process; end;",
     {"type-mismatch"},
     "package range_pkg is generic (type t; constant lo : t; constant hi : t); end; entity e is end; "
     "architecture a of e is package reals is new work.range_pkg generic map (t => real, lo => -0.5, hi => "
     "0.5); "
     "begin process variable r : real := reals.lo + reals.hi; begin wait; end process; end;"},
    {"generic constant of a library package instance seen through a use clause",
     "package range_pkg is generic (type t; constant lo : t; constant hi : t); end; "
     "package ints is new work.range_pkg generic map (t => integer, lo => -1, hi => 1); "
     "use work.ints.all; entity e is end; "
     "architecture a of e is begin process variable r : real := work.ints.hi; begin wait; "
     "end process; end;",
     {"type-mismatch"},
     "package range_pkg is generic (type t; constant lo : t; constant hi : t); end; "
     "package ints is new work.range_pkg generic map (t => integer, lo => -1, hi => 1); "
     "use work.ints.all; entity e is end; "
     "architecture a of e is begin process variable i : integer := hi; begin i := lo + hi; wait; "
     "end process; end;"},
    {"generic constant of a local package instance seen through a use clause",
     "entity e is end; architecture a of e is package local_gen is generic (type t; constant c : t); "
     "function get return t; end package; "
     "package body local_gen is function get return t is begin return c; end function; "
     "end package body; package li is new local_gen generic map (t => integer, c => 5); use li.all; "
     "begin process variable r : real := li.get; begin wait; end process; end;",
     {"type-mismatch"},
     "entity e is end; architecture a of e is package local_gen is generic (type t; constant c : t); "
     "function get return t; end package; "
     "package body local_gen is function get return t is begin return c; end function; "
     "end package body; package li is new local_gen generic map (t => integer, c => 5); use li.all; "
     "begin process variable i : integer := c; begin i := i + get; wait; end process; end;"},
    {"array attribute of a port of its own generic type",
     "entity h is generic (type t); port (x : in t); end; architecture a of h is begin "
     "process begin report integer'image(x'length); wait; end process; end;",
     {"attribute-not-applicable"},
     "entity h is generic (type t; function length_of(x : t) return integer); port (x : in t); end; "
     "architecture a of h is begin process begin report integer'image(length_of(x)); wait; end process; "
     "end;"},
    {"scalar attribute of its own generic type mark",
     "package p is generic (type t); function img(x : t) return string; end; "
     "package body p is function img(x : t) return string is begin return t'image(x); end; end;",
     {"attribute-not-applicable"},
     "package p is generic (type t; function to_string(x : t) return string is <>); "
     "function img(x : t) return string; end; "
     "package body p is function img(x : t) return string is begin return to_string(x); end; end;"},
    {"array attribute of a type selected from a formal package",
     "package w is generic (type word_t); end; "
     "entity h is generic (package words is new work.w generic map (<>)); end; "
     "architecture a of h is signal s : words.word_t; begin "
     "process begin report integer'image(s'length); wait; end process; end;",
     {"attribute-not-applicable"},
     "package w is generic (type word_t); end; "
     "entity h is generic (package words is new work.w generic map (<>)); end; "
     "architecture a of h is signal s : words.word_t; begin "
     "process begin wait on s'transaction; report boolean'image(s'event); end process; end;"},
};

class GenericTypes : public ::testing::TestWithParam<Row> {};

TEST_P(GenericTypes, InvalidIsReportedAndValidIsNot) {
  testing::expect_invalid_and_valid(GetParam().invalid, GetParam().expected, GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Rows, GenericTypes, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
