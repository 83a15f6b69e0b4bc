#!/usr/bin/env python3
"""Random test benches of subprograms, access types, protected types and strings, run through Tavik and GHDL
and compared.

Usage:
  scripts/difftest-subprograms.py gen --seed N [--errors]          print the program of seed N
  scripts/difftest-subprograms.py run --seed N --count M [--errors] [--jobs J] [--build DIR] [--keep DIR]
      [--all-variants]
The driver (runs with jit off and eager, comparison, kept disagreements, default DIR
/tmp/difftest-subprograms) is the one of difftest-values.py, and the comparison of one run error with
--errors is the one of difftest-control.py. The programs cover functions overloaded by their parameter and
result types and resolved by qualified expressions, targets and attribute prefixes; overloaded operators of
a record type; procedures overloaded by the type of an out parameter; defaults with named and mixed
association; unconstrained array and string parameters whose actuals are slices of both directions, null
slices, aggregates, literals, concatenations and function results, their attributes printed; out and inout
parameters of records with array fields, of arrays of records and of slices; signal parameters of
unconstrained vectors driven and waited on inside procedures, a concurrent procedure call, impure functions
reading signals; sorted lists and binary trees on access types, access values to arrays, strings and records
with 'LENGTH and 'RANGE of .all; protected types with overloaded methods, out parameters and unconstrained
results, shared by processes that run at distinct times, passed to procedures, local to a process, and
calling methods of other shared variables, declared in packages and used by concurrent procedure calls;
aliases of overloaded subprograms and operators chosen by signatures; strings built with 'IMAGE,
TO_STRING, TO_HSTRING, 'VALUE, justified writes, recursion and concatenations of slices; a line parsed by
a procedure with READ of integers, booleans, bit vectors, characters and strings and the good flag; records
with an unconstrained array element, constrained in declarations and built by functions. With --errors
each program ends in one run error (an index of an unconstrained parameter, the length of a function
result, a null access in a list, a range in a protected method) raised at a random depth of calls.
"""
import importlib.util
import os
import random
import sys

_spec = importlib.util.spec_from_file_location("difftest_control", os.path.join(os.path.dirname(os.path.abspath(__file__)), "difftest-control.py"))
ctl = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ctl)
dv = ctl.dv
lit = dv.int_lit
ind = ctl.ind
M = 1009

HEADER = """library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package sp is
  type colour is (red, green, blue, cyan, magenta);
  type int_arr is array (natural range <>) of integer;
  type int_vec is array (integer range <>) of integer;
  type rec is record a : integer; v : int_arr(0 to 2); s : string(1 to 4); c : colour; end record;
  type rec_arr is array (natural range <>) of rec;
  type node;
  type node_ptr is access node;
  type node is record v : integer; nxt : node_ptr; end record;
  type tree;
  type tree_ptr is access tree;
  type tree is record key : integer; cnt : natural; l, r : tree_ptr; end record;
  type arr_ptr is access int_vec;
  type str_ptr is access string;
  type rec_ptr is access rec;
  function span(l, r : integer; asc : boolean) return string;
  function img(v : int_vec) return string;
  function img(v : int_arr) return string;
  function img(r : rec) return string;
  function sbnd(s : string) return string;
  function bbnd(v : bit_vector) return string;
end package;
package body sp is
  function span(l, r : integer; asc : boolean) return string is
  begin
    if asc then
      return "[" & integer'image(l) & " to " & integer'image(r) & "]";
    end if;
    return "[" & integer'image(l) & " downto " & integer'image(r) & "]";
  end function;
  function img(v : int_vec) return string is
    variable l : line;
  begin
    write(l, span(v'left, v'right, v'ascending));
    for i in v'range loop
      write(l, " " & integer'image(v(i)));
    end loop;
    return l.all;
  end function;
  function img(v : int_arr) return string is
    variable l : line;
  begin
    write(l, span(v'left, v'right, v'ascending));
    for i in v'range loop
      write(l, " " & integer'image(v(i)));
    end loop;
    return l.all;
  end function;
  function img(r : rec) return string is
  begin
    return "(" & integer'image(r.a) & " " & img(r.v) & " " & r.s & " " & colour'image(r.c) & ")";
  end function;
  function sbnd(s : string) return string is
  begin
    return span(s'left, s'right, s'ascending) & "'" & s & "'";
  end function;
  function bbnd(v : bit_vector) return string is
  begin
    return span(v'left, v'right, v'ascending) & to_string(v);
  end function;
end package body;
"""


def bits(rng, n):
    return "".join(rng.choice("01") for _ in range(n))


def word(rng, n):
    return "".join(rng.choice("abcxyzAZ09_ .") for _ in range(n))


class Program:
    def __init__(self, rng, errors):
        self.rng = rng
        self.errors = errors
        self.arch_decls = []
        self.proc_decls = []
        self.stmts = []
        self.procs = []  # other processes
        self.conc = []  # concurrent statements
        self.counter = 0
        self.shared = 0  # number of processes that act on shared variables
        self.units = []  # packages of their own

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def out(self, text_expr, into=None):
        into = self.stmts if into is None else into
        if self.rng.random() < 0.7:
            into.append(f'report "{self.name("t")}: " & {text_expr};')
        else:
            into.append(f"write(l, string'(\"{self.name('w')}: \") & {text_expr}); writeline(output, l);")

    def int_vec_decl(self, v, lo=None, n=None):
        lo = self.rng.randint(-6, 6) if lo is None else lo
        n = self.rng.randint(1, 6) if n is None else n
        asc = self.rng.random() < 0.5
        rng_ = f"{lit(lo)} to {lit(lo + n - 1)}" if asc else f"{lit(lo + n - 1)} downto {lit(lo)}"
        vals = ", ".join(lit(self.rng.randint(-20, 40)) for _ in range(n))
        init = f"({vals})" if n > 1 else f"(others => {vals})"
        self.proc_decls.append(f"variable {v} : int_vec({rng_}) := {init};")
        return lo, n, asc

    # ---- overloading ----------------------------------------------------------------------------------
    def gen_result_overloads(self):
        """Functions of one name told apart by the types of their parameters and of their results."""
        f = self.name("pick")
        k = self.rng.randint(2, 9)
        self.arch_decls += [
            f"function {f}(x : integer) return integer is begin return (x * {k}) mod {M}; end function;",
            f"function {f}(x : integer) return colour is begin return colour'val(abs x mod 5); end function;",
            f"function {f}(x : integer) return string is begin return \"p\" & integer'image(x); end function;",
            f"function {f}(x : integer) return boolean is begin return x mod 3 = 0; end function;",
            f"function {f}(x : colour) return integer is begin return colour'pos(x) + 100; end function;",
            f"function {f}(x, y : integer) return integer is begin return x - {k} * y; end function;",
            f"function {f}(x : string) return integer is begin return x'length * 10 + x'left; end function;",
            f"function {f}(x : bit_vector) return string is begin return bbnd(x); end function;",
            f"function {f}(x : colour; n : natural := {k}) return string is begin return colour'image(x) & integer'image(n); end function;",
        ]
        iv, cv, bv = self.name("iv"), self.name("cv"), self.name("bv")
        self.proc_decls += [f"variable {iv} : integer;", f"variable {cv} : colour;", f"variable {bv} : boolean;"]
        n = lambda: lit(self.rng.randint(-9, 30))
        col = lambda: self.rng.choice(["red", "green", "blue", "cyan", "magenta"])
        uses = [
            lambda: self.out(f"integer'image({f}({n()}))"),
            lambda: self.out(f"colour'image({f}({n()}))"),
            lambda: self.out(f"{f}({n()})"),
            lambda: self.out(f"boolean'image({f}({n()}))"),
            lambda: self.out(f"integer'image({f}(colour'({f}({n()}))))"),
            lambda: self.out(f"integer'image({f}(integer'({f}({n()})), {n()}))"),
            lambda: self.out(f"integer'image({f}(y => {n()}, x => {n()}))"),
            lambda: self.out(f"integer'image({f}(string'({f}({n()}))))"),
            lambda: self.out(f"integer'image({f}(x => \"{word(self.rng, self.rng.randint(0, 4))}\"))"),
            lambda: self.out(f"{f}(bit_vector'(\"{bits(self.rng, self.rng.randint(0, 5))}\"))"),
            lambda: self.out(f"{f}({col()}) & {f}({col()}, {self.rng.randint(0, 9)}) & {f}(n => 1, x => {col()})"),
            lambda: (self.stmts.append(f"{iv} := {f}({n()}); {cv} := {f}({n()}); {bv} := {f}({iv});"),
                     self.out(f"integer'image({iv}) & \" \" & colour'image({cv}) & \" \" & boolean'image({bv}) & \" \" & integer'image({f}({cv}))")),
            lambda: self.stmts.append(f"if {f}({n()}) then report \"{self.name('t')}: yes\"; else report \"{self.name('t')}: no\"; end if;"),
            lambda: self.stmts.append(f"case colour'({f}({n()})) is when red | blue => report \"{self.name('t')}: rb\"; when others => report \"{self.name('t')}: other\"; end case;"),
        ]
        for u in self.rng.sample(uses, self.rng.randint(3, 8)):
            u()

    def gen_operators(self):
        """Operators of a record type declared as functions and called infix and by name; a procedure
        overloaded by the type of its out parameter."""
        self.arch_decls += [
            "function \"+\"(x : rec; y : integer) return rec is",
            "  variable r : rec := x;",
            "begin",
            f"  r.a := (r.a + y) mod {M};",
            "  for i in r.v'range loop r.v(i) := r.v(i) + y * i; end loop;",
            "  r.c := colour'val((colour'pos(r.c) + 1) mod 5);",
            "  return r;",
            "end function;",
            "function \"*\"(x, y : rec) return rec is",
            "  variable r : rec;",
            "begin",
            f"  r.a := (x.a * y.a) mod {M};",
            "  r.v := (x.v(0) + y.v(2), x.v(1) - y.v(1), x.v(2) * 2);",
            "  r.s := x.s(1 to 2) & y.s(3 to 4);",
            "  r.c := colour'val((colour'pos(x.c) + colour'pos(y.c)) mod 5);",
            "  return r;",
            "end function;",
            "function \"-\"(x : rec) return integer is begin return -x.a; end function;",
            "function \"and\"(x : colour; y : colour) return colour is",
            "begin",
            "  if colour'pos(x) < colour'pos(y) then return x; end if;",
            "  return y;",
            "end function;",
        ] if not any(d.startswith("function \"+\"(x : rec") for d in self.arch_decls) else []
        get = self.name("get")
        self.arch_decls += [
            f"procedure {get}(k : integer; o : out integer) is begin o := k * 2; end procedure;",
            f"procedure {get}(k : integer; o : out colour) is begin o := colour'val(abs k mod 5); end procedure;",
            f"procedure {get}(k : integer; o : out string) is",
            "begin",
            "  for i in o'range loop o(i) := character'val(character'pos('a') + (abs k + i) mod 26); end loop;",
            "end procedure;",
            f"procedure {get}(k : integer; o : out rec) is",
            "begin",
            f"  o := (k, (k, k + 1, k + 2), \"{word(self.rng, 4)}\", colour'val(abs k mod 5));",
            "end procedure;",
        ]
        r1, r2 = self.name("ra"), self.name("rb")
        i, c, s = self.name("gi"), self.name("gc"), self.name("gs")
        lo = self.rng.randint(1, 4)
        self.proc_decls += [f"variable {r1} : rec := ({self.rng.randint(-9, 9)}, (1, 2, 3), \"{word(self.rng, 4)}\", blue);",
                            f"variable {r2} : rec;", f"variable {i} : integer;", f"variable {c} : colour;",
                            f"variable {s} : string({lo} to {lo + self.rng.randint(0, 4)});"]
        k = lambda: lit(self.rng.randint(-9, 30))
        self.stmts.append(f"{get}({k()}, {r2}); {get}({k()}, {i}); {get}({k()}, {c}); {get}({k()}, {s});")
        self.out(f"img({r2}) & \" \" & integer'image({i}) & \" \" & colour'image({c}) & \" \" & sbnd({s})")
        for _ in range(self.rng.randint(1, 3)):
            e = self.rng.choice([f"{r1} + {k()}", f"\"+\"({r2}, {k()})", f"{r1} * {r2}", f"\"*\"({r1} + 1, {r2})", f"({r2} + 2) * {r1}"])
            self.stmts.append(f"{r1} := {e};")
            self.out(f"img({r1}) & \" \" & integer'image(-{r1}) & \" \" & colour'image({r1}.c and {r2}.c) & \" \" & colour'image(\"and\"({self.rng.choice(['cyan', 'green'])}, {c}))")

    def gen_defaults(self):
        """Defaults of several parameters, calls with named association in any order and mixed with
        positional, defaults that are function calls and constants."""
        f, p = self.name("fd"), self.name("pd")
        k = self.rng.randint(1, 9)
        dc = self.name("dflt")
        self.arch_decls += [
            f"constant {dc} : string := \"{word(self.rng, self.rng.randint(0, 4))}\";",
            f"function {f}_z(n : integer) return integer is begin return n * {k}; end function;",
            f"function {f}(a : integer; b : integer := {f}_z(2); c : colour := cyan; d : string := {dc}; e : boolean := false) return string is",
            "begin",
            "  return integer'image(a) & \"/\" & integer'image(b) & \"/\" & colour'image(c) & \"/\" & sbnd(d) & \"/\" & boolean'image(e);",
            "end function;",
            f"procedure {p}(variable x : inout integer; y : in integer := {k}; z : in int_vec := (5, 6); signal s : in bit_vector) is",
            "begin",
            f"  x := (x * 3 + y + z'length * 100 + z(z'left) + s'length * 1000) mod {M};",
            "end procedure;",
        ]
        sig = self.name("ds")
        self.arch_decls.append(f"signal {sig} : bit_vector({self.rng.randint(0, 5)} downto 0);")
        x = self.name("dx")
        self.proc_decls.append(f"variable {x} : integer := {self.rng.randint(-9, 9)};")
        n = lambda: lit(self.rng.randint(-9, 30))
        col = lambda: self.rng.choice(["red", "green", "blue", "cyan", "magenta"])
        s = lambda: f"\"{word(self.rng, self.rng.randint(0, 4))}\""
        calls = [f"{f}({n()})", f"{f}({n()}, {n()})", f"{f}({n()}, c => {col()})", f"{f}(e => true, a => {n()})",
                 f"{f}({n()}, {n()}, d => {s()})", f"{f}(d => {s()}, c => {col()}, b => {n()}, a => {n()})",
                 f"{f}({n()}, {n()}, {col()}, {s()}, {self.rng.choice(['true', 'false'])})", f"{f}(a => {n()}, e => {n()} > 3)"]
        for c in self.rng.sample(calls, self.rng.randint(2, 5)):
            self.out(c)
        pcalls = [f"{p}({x}, s => {sig});", f"{p}({x}, {n()}, s => {sig});", f"{p}(s => {sig}, z => (7, 8, 9), x => {x});",
                  f"{p}({x}, {n()}, int_vec'(4 => {n()}), {sig});", f"{p}(y => {n()}, x => {x}, s => {sig}, z => (-2 downto -4 => 1));"]
        for c in self.rng.sample(pcalls, self.rng.randint(1, 3)):
            self.stmts.append(c)
            self.out(f"integer'image({x})")

    # ---- unconstrained parameters ---------------------------------------------------------------------
    def gen_unconstrained(self):
        """Unconstrained array and string parameters: their attributes, loops over their ranges, slices
        of them passed on, and locals and results that take their bounds."""
        d = self.name("dsc")
        self.arch_decls += [
            f"function {d}(v : int_vec) return string is",
            "  variable w : integer := 0;",
            "begin",
            "  for i in v'reverse_range loop w := (w * 3 + v(i)) mod 1009; end loop;",
            "  return span(v'left, v'right, v'ascending) & \" n\" & integer'image(v'length) & \" lo\" & integer'image(v'low)",
            "    & \" hi\" & integer'image(v'high) & \" w\" & integer'image(w);",
            "end function;",
            f"function {d}_tail(v : int_vec) return string is",
            "begin",
            "  if v'length <= 1 then return \".\"; end if;",
            "  if v'ascending then",
            f"    return {d}(v(v'low + 1 to v'high)) & \" \" & {d}_tail(v(v'low + 1 to v'high));",
            "  end if;",
            f"  return {d}(v(v'high - 1 downto v'low)) & \" \" & {d}_tail(v(v'high - 1 downto v'low));",
            "end function;",
            f"function {d}_rev(v : int_vec) return int_vec is",
            "  variable r : int_vec(v'reverse_range);",
            "begin",
            "  for i in v'range loop r(i) := v(i) * 2; end loop;",
            "  return r;",
            "end function;",
            f"function {d}_norm(v : int_vec) return int_vec is",
            "  variable r : int_vec(1 to v'length) := v;",
            "begin",
            "  return r;",
            "end function;",
            f"function {d}_s(s : string) return string is",
            "  variable t : string(s'range);",
            "begin",
            "  for i in s'range loop t(i) := s(s'high - i + s'low); end loop;",
            "  return sbnd(s) & \" \" & t & \" \" & integer'image(s'length);",
            "end function;",
            f"function {d}_b(v : bit_vector) return string is",
            "begin",
            "  if v'length = 0 then return bbnd(v); end if;",
            "  return bbnd(v) & \" \" & bit'image(v(v'left)) & bit'image(v(v'right)) & \" \" & bbnd(v & v(v'left));",
            "end function;",
        ]
        a, b = self.name("ua"), self.name("ub")
        lo, n, asc = self.int_vec_decl(a)
        lo2, n2, asc2 = self.int_vec_decl(b)
        s = self.name("us")
        slo = self.rng.randint(1, 4)
        self.proc_decls.append(f"variable {s} : string({slo} to {slo + 5}) := \"{word(self.rng, 6)}\";")
        bv = self.name("uv")
        bhi = self.rng.randint(3, 7)
        self.proc_decls.append(f"variable {bv} : bit_vector({bhi} downto {bhi - 3}) := \"{bits(self.rng, 4)}\";")

        def slice_(v, lo, n, asc, null=False):
            i = self.rng.randint(lo, lo + n - 1)
            j = i - 1 if null else self.rng.randint(i, lo + n - 1)
            return f"{v}({lit(i)} to {lit(j)})" if asc else f"{v}({lit(j)} downto {lit(i)})"

        k = lambda: lit(self.rng.randint(-9, 30))
        actuals = [a, b, slice_(a, lo, n, asc), slice_(b, lo2, n2, asc2), slice_(a, lo, n, asc, True),
                   f"({k()}, {k()}, {k()})", self.named_agg(k),
                   f"(9 downto 7 => {k()})", f"{a} & {b}", f"{slice_(a, lo, n, asc)} & {k()}", f"{k()} & {b}",
                   f"{d}_rev({a})", f"{d}_norm({b})", f"{d}_rev({slice_(b, lo2, n2, asc2)})"]
        for act in self.rng.sample(actuals, self.rng.randint(3, 7)):
            self.out(f"{d}({act}) & \" | \" & {d}_tail({act})")
        i = self.rng.randint(slo, slo + 5)
        sacts = [s, f"{s}({i} to {self.rng.randint(i - 1, slo + 5)})", f"\"{word(self.rng, 3)}\"", f"{s}({i} to {i}) & {s}",
                 f"{s}({slo + 4} to {slo + 5}) & \"{word(self.rng, 2)}\"", f"{d}_s(\"{word(self.rng, 2)}\")"]
        for act in self.rng.sample(sacts, self.rng.randint(1, 3)):
            self.out(f"{d}_s({act})")
        j = self.rng.randint(bhi - 3, bhi)
        bacts = [bv, f"{bv}({j} downto {self.rng.randint(bhi - 3, j)})", f"{bv}({j} downto {j + 1})", f"\"{bits(self.rng, 3)}\"",
                 f"{bv} & {bv}({j})", f"not {bv}", f"{bv} sll {self.rng.randint(0, 5)}", f"{bv}({j} downto {bhi - 3}) & \"1\""]
        for act in self.rng.sample(bacts, self.rng.randint(1, 3)):
            self.out(f"{d}_b({act})")
        c = self.name("uc")
        self.stmts.append(f"{a} := {d}_norm({a});")
        self.out(f"img({a}) & \" \" & img({d}_rev({b}))")
        self.proc_decls.append(f"constant {c} : int_vec := {d}_rev({b});")
        self.out(f"img({c}) & \" \" & integer'image({c}'left) & \" \" & boolean'image({c}'ascending)")

    def named_agg(self, k):
        a = self.rng.randint(-3, 6)
        return f"int_vec'({lit(a + 1)} => {k()}, {lit(a)} => {k()})"

    # ---- out and inout composites --------------------------------------------------------------------
    def gen_out_composites(self):
        """Out and inout parameters of records with array fields, of arrays of records, of unconstrained
        arrays and strings, with elements, fields and slices as actuals."""
        mk, up, fill, sw = self.name("mk"), self.name("upd"), self.name("fill"), self.name("swp")
        k = self.rng.randint(1, 9)
        self.arch_decls += [
            f"procedure {mk}(n : integer; r : out rec) is",
            "begin",
            f"  r.a := n * {k};",
            "  for i in r.v'range loop r.v(i) := n + i; end loop;",
            "  r.s := (others => character'val(character'pos('a') + abs n mod 26));",
            "  r.c := colour'val(abs n mod 5);",
            "  r.s(2) := r.s(1);",  # read after a write, which out parameters allow
            "end procedure;",
            f"procedure {up}(r : inout rec; n : integer) is",
            "begin",
            f"  r.a := (r.a * 2 + n) mod {M};",
            "  r.v(abs n mod 3) := r.v(abs n mod 3) + r.a;",
            "  r.s := r.s(2 to 4) & r.s(1);",
            "  if r.c /= colour'high then r.c := colour'succ(r.c); else r.c := colour'low; end if;",
            "end procedure;",
            f"procedure {fill}(v : out int_arr; s : out string; n : integer) is",
            "begin",
            "  for i in v'range loop v(i) := n * i; end loop;",
            "  for i in s'range loop s(i) := character'val(character'pos('A') + (i + n) mod 26); end loop;",
            "end procedure;",
            f"procedure {sw}(x : inout rec_arr; i, j : natural) is",
            "  variable t : rec;",
            "begin",
            "  t := x(i);",
            "  x(i) := x(j);",
            "  x(j) := t;",
            f"  x(x'left).a := x(x'right).a + {k};",
            "end procedure;",
        ]
        r, ra = self.name("or"), self.name("orr")
        n = self.rng.randint(2, 4)
        self.proc_decls += [f"variable {r} : rec;", f"variable {ra} : rec_arr(0 to {n - 1});"]
        st = self.name("os")
        slo = self.rng.randint(1, 3)
        self.proc_decls.append(f"variable {st} : string({slo} to {slo + 4}) := \"{word(self.rng, 5)}\";")
        iv = self.name("oi")
        self.proc_decls.append(f"variable {iv} : int_arr(0 to 5) := (others => 0);")
        kk = lambda: lit(self.rng.randint(-9, 30))
        self.stmts.append(f"{mk}({kk()}, {r});")
        for i in range(n):
            self.stmts.append(f"{mk}({kk()}, {ra}({i}));")
        self.out(f"img({r}) & \" \" & img({ra}(0))")
        ops = [lambda: f"{up}({r}, {kk()});", lambda: f"{up}({ra}({self.rng.randrange(n)}), {kk()});",
               lambda: f"{sw}({ra}, {self.rng.randrange(n)}, {self.rng.randrange(n)});",
               lambda: f"{fill}({r}.v, {r}.s, {kk()});",
               lambda: f"{fill}({iv}({self.rng.randint(0, 2)} to {self.rng.randint(2, 5)}), {st}({slo + 1} to {slo + self.rng.randint(1, 4)}), {kk()});",
               lambda: f"{fill}({ra}({self.rng.randrange(n)}).v(1 to 2), {ra}({self.rng.randrange(n)}).s(2 to 3), {kk()});",
               lambda: f"{mk}({ra}({self.rng.randrange(n)}).a, {ra}({self.rng.randrange(n)}));"]
        for _ in range(self.rng.randint(2, 5)):
            self.stmts.append(self.rng.choice(ops)())
            self.out(f"img({r}) & \" \" & img({ra}({self.rng.randrange(n)})) & \" \" & img({iv}) & \" \" & {st}")

    # ---- signals --------------------------------------------------------------------------------------
    def gen_signals(self):
        """Signal parameters of unconstrained vectors driven and waited on in procedures, a second
        process driving through them, a concurrent procedure call and impure functions reading signals."""
        sa, sv, sm = self.name("sa"), self.name("sv"), self.name("sm")
        w = self.rng.randint(2, 6)
        self.arch_decls += [f"signal {sa} : integer := 0;", f"signal {sv} : bit_vector({w - 1} downto 0) := (others => '0');",
                            f"signal {sm} : integer := -1;"]
        drv, aw, mir, pk = self.name("drive"), self.name("await"), self.name("mirror"), self.name("peek")
        self.arch_decls += [
            f"procedure {drv}(signal o : out bit_vector; signal c : out integer; k : integer; d : time) is",
            "  variable t : bit_vector(o'range);",
            "begin",
            "  for i in t'range loop t(i) := bit'val((k / (i + 1)) mod 2); end loop;",
            "  o <= t after d;",
            "  c <= k after d + 1 ns;",
            "end procedure;",
            f"procedure {aw}(signal s : in integer; signal v : in bit_vector; target : integer; variable seen : out integer) is",
            "begin",
            f"  if s < target then wait until s >= target for {self.rng.randint(20, 80)} ns; end if;",
            "  seen := s * 100 + v'length;",
            "  if v'event then seen := -seen; end if;",
            "end procedure;",
            f"procedure {mir}(signal s : in integer; signal v : in bit_vector; signal o : out integer) is",
            "  variable n : integer := 0;",
            "begin",
            "  for i in v'range loop if v(i) = '1' then n := n + 1; end if; end loop;",
            "  o <= s * 10 + n;",
            "end procedure;",
            f"impure function {pk} return string is",
            "begin",
            f"  return integer'image({sa}) & \" \" & to_string({sv}) & \" \" & integer'image({sm}) & \" \" & integer'image({sv}'length);",
            "end function;",
        ]
        self.conc.append(f"{mir}({sa}, {sv}, {sm});")
        steps = self.rng.randint(2, 5)
        d = self.rng.randint(2, 9)
        body = []
        for j in range(steps):
            body.append(f"{drv}({sv}, {sa}, {self.rng.randint(0, 40)}, {self.rng.randint(0, 4)} ns);")
            body.append(f"wait for {d} ns;")
        self.procs.append(body)
        seen = self.name("seen")
        self.proc_decls.append(f"variable {seen} : integer;")
        self.out(f"{pk}")
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(f"{aw}({sa}, {sv}, {self.rng.randint(0, 40)}, {seen});")
            self.out(f"integer'image({seen}) & \" \" & {pk} & \" \" & time'image(now)")
        self.stmts.append(f"wait for {self.rng.randint(1, 30)} ns;")
        self.out(f"{pk} & \" \" & time'image(now)")

    def gen_wait_procs(self):
        """Procedures of the process that wait inside loops and nested calls, reading and writing the
        process's variables and signals."""
        sg = self.name("ws")
        self.arch_decls.append(f"signal {sg} : int_arr(0 to 2) := (others => 0);")
        inner, outer = self.name("step"), self.name("walk")
        acc = self.name("wa")
        self.proc_decls += [
            f"variable {acc} : integer := {self.rng.randint(0, 9)};",
            f"procedure {inner}(signal s : inout int_arr; i : natural; d : time) is",
            "begin",
            f"  s(i) <= (s(i) + {acc} + i) mod {M};",
            "  wait for d;",
            f"  {acc} := ({acc} * 3 + s(i)) mod {M};",
            "end procedure;",
            f"procedure {outer}(n : natural) is",
            "  variable k : natural := 0;",
            "begin",
            "  while k < n loop",
            f"    {inner}({sg}, k mod 3, {self.rng.randint(1, 5)} ns);",
            f"    if {acc} mod 4 = {self.rng.randint(0, 3)} then wait on {sg} for 2 ns; end if;",
            "    k := k + 1;",
            "  end loop;",
            "end procedure;",
        ]
        for _ in range(self.rng.randint(1, 2)):
            self.stmts.append(f"{outer}({self.rng.randint(0, 4)});")
            self.out(f"integer'image({acc}) & \" \" & img({sg}) & \" \" & time'image(now)")

    # ---- access types ---------------------------------------------------------------------------------
    def gen_lists(self):
        """A sorted linked list: insertion, removal with deallocate, reversal, null checks."""
        ins, rm, rv, ln, shw = "l_insert", "l_remove", "l_reverse", "l_length", "l_show"
        if not any(x.startswith(f"procedure {ins}(") for x in self.arch_decls):
            self.arch_decls += [
                f"procedure {ins}(variable h : inout node_ptr; v : integer) is",
                "  variable p : node_ptr := h;",
                "begin",
                "  if h = null or h.v >= v then h := new node'(v, h); return; end if;",
                "  while p.nxt /= null and p.nxt.v < v loop p := p.nxt; end loop;",
                "  p.nxt := new node'(v, p.nxt);",
                "end procedure;",
                f"procedure {rm}(variable h : inout node_ptr; v : integer; variable found : out boolean) is",
                "  variable p, q : node_ptr;",
                "begin",
                "  found := false;",
                "  p := h;",
                "  while p /= null loop",
                "    if p.v = v then",
                "      if q = null then h := p.nxt; else q.nxt := p.nxt; end if;",
                "      deallocate(p);",
                "      found := true;",
                "      return;",
                "    end if;",
                "    q := p;",
                "    p := p.nxt;",
                "  end loop;",
                "end procedure;",
                f"procedure {rv}(variable h : inout node_ptr) is",
                "  variable p, nx, prev : node_ptr;",
                "begin",
                "  p := h;",
                "  while p /= null loop nx := p.nxt; p.nxt := prev; prev := p; p := nx; end loop;",
                "  h := prev;",
                "end procedure;",
                f"procedure {ln}(variable h : in node_ptr; variable n : out natural) is",
                "  variable p : node_ptr := h;",
                "begin",
                "  n := 0;",
                "  while p /= null loop n := n + 1; p := p.nxt; end loop;",
                "end procedure;",
                f"procedure {shw}(variable h : in node_ptr; variable s : inout line) is",
                "begin",
                "  if h = null then write(s, string'(\" .\")); return; end if;",
                "  write(s, \" \" & integer'image(h.v));",
                f"  {shw}(h.nxt, s);",
                "end procedure;",
            ]
        h, fd, n, sl = self.name("lh"), self.name("lf"), self.name("ln"), self.name("ls")
        self.proc_decls += [f"variable {h} : node_ptr;", f"variable {fd} : boolean;", f"variable {n} : natural;", f"variable {sl} : line;"]
        vals = [self.rng.randint(-9, 20) for _ in range(self.rng.randint(0, 7))]
        for v in vals:
            self.stmts.append(f"{ins}({h}, {lit(v)});")

        def show():
            self.stmts.append(f"{ln}({h}, {n}); {shw}({h}, {sl});")
            self.out(f"integer'image({n}) & {sl}.all & \" \" & boolean'image({h} = null)")
            self.stmts.append(f"deallocate({sl});")
        show()
        for _ in range(self.rng.randint(1, 3)):
            v = self.rng.choice(vals + [99]) if vals else 99
            self.stmts.append(f"{rm}({h}, {lit(v)}, {fd});")
            self.out(f"boolean'image({fd})")
        if self.rng.random() < 0.6:
            self.stmts.append(f"{rv}({h});")
        show()
        self.stmts.append(f"if {h} /= null and {h}.nxt /= null then report \"{self.name('t')}: \" & integer'image({h}.nxt.v); end if;")

    def gen_tree(self):
        """A binary search tree on access types, built by a recursive procedure with an inout access
        parameter and walked in order into a line."""
        ti, tw, tf = "t_insert", "t_walk", "t_free"
        if not any(x.startswith(f"procedure {ti}(") for x in self.arch_decls):
            self.arch_decls += [
                f"procedure {ti}(variable t : inout tree_ptr; k : integer) is",
                "begin",
                "  if t = null then t := new tree'(k, 1, null, null);",
                "  elsif k = t.key then t.cnt := t.cnt + 1;",
                f"  elsif k < t.key then {ti}(t.l, k);",
                f"  else {ti}(t.r, k);",
                "  end if;",
                "end procedure;",
                f"procedure {tw}(variable t : in tree_ptr; variable s : inout line; variable depth : inout natural; d : natural := 0) is",
                "begin",
                "  if t = null then return; end if;",
                "  if d > depth then depth := d; end if;",
                f"  {tw}(t.l, s, depth, d + 1);",
                "  write(s, \" \" & integer'image(t.key) & \"x\" & integer'image(t.cnt));",
                f"  {tw}(t.r, s, depth, d + 1);",
                "end procedure;",
                f"procedure {tf}(variable t : inout tree_ptr) is",
                "begin",
                "  if t = null then return; end if;",
                f"  {tf}(t.l); {tf}(t.r);",
                "  deallocate(t);",
                "end procedure;",
            ]
        t, s, dp = self.name("tr"), self.name("tl"), self.name("td")
        self.proc_decls += [f"variable {t} : tree_ptr;", f"variable {s} : line;", f"variable {dp} : natural;"]
        for _ in range(self.rng.randint(0, 10)):
            self.stmts.append(f"{ti}({t}, {lit(self.rng.randint(-5, 12))});")
        self.stmts.append(f"{dp} := 0; write({s}, string'(\"<\")); {tw}({t}, {s}, {dp});")
        self.out(f"integer'image({dp}) & \":\" & {s}.all")
        self.stmts.append(f"{tf}({t}); deallocate({s});")
        self.out(f"boolean'image({t} = null) & \" \" & boolean'image({s} = null)")

    def gen_access_arrays(self):
        """Access values to arrays, strings and records: 'LENGTH and 'RANGE of .all and of the access
        value, growth by a new object and deallocate, fields of arrays through an access value."""
        p, q, s, r = self.name("ap"), self.name("aq"), self.name("as"), self.name("ar")
        self.proc_decls += [f"variable {p}, {q} : arr_ptr;", f"variable {s} : str_ptr;", f"variable {r} : rec_ptr;"]
        lo = self.rng.randint(-4, 4)
        n = self.rng.randint(0, 5)
        rng_ = self.rng.choice([f"{lit(lo)} to {lit(lo + n - 1)}", f"{lit(lo + n - 1)} downto {lit(lo)}"])
        self.stmts.append(f"{p} := new int_vec({rng_});")
        self.stmts.append(f"for i in {p}'range loop {p}(i) := i * {self.rng.randint(1, 9)}; end loop;")
        self.out(f"img({p}.all) & \" \" & integer'image({p}'length) & \" \" & integer'image({p}.all'length) & \" \" & boolean'image({p}'ascending)")
        # grow: a new object one longer, the old one copied and deallocated
        self.stmts += [f"{q} := new int_vec({p}'low to {p}'high + 1);",
                       f"{q}({p}'low to {p}'high) := {p}.all;" if self.rng.random() < 0.5 else f"for i in {p}'range loop {q}(i) := {p}(i); end loop;",
                       f"{q}({q}'high) := {self.rng.randint(-9, 9)};",
                       f"deallocate({p}); {p} := {q}; {q} := null;"]
        self.out(f"img({p}.all) & \" \" & boolean'image({q} = null)")
        self.stmts.append(f"{s} := new string'(\"{word(self.rng, self.rng.randint(0, 4))}\");")
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(f"{s} := new string'({s}.all & integer'image({s}'length) & \"{word(self.rng, 1)}\");")
        self.out(f"sbnd({s}.all) & \" \" & integer'image({s}.all'length) & \" \" & integer'image({s}'right)")
        self.stmts.append(f"{r} := new rec'({self.rng.randint(0, 9)}, (others => {self.rng.randint(0, 9)}), \"{word(self.rng, 4)}\", green);")
        self.stmts.append(f"{r}.v({self.rng.randint(0, 2)}) := {r}.a + {r}.v'length; {r}.s(2 to 3) := \"{word(self.rng, 2)}\"; {r}.all.c := red;")
        self.out(f"img({r}.all) & \" \" & integer'image({r}.v'high)")
        self.stmts.append(f"deallocate({r}); deallocate({p}); deallocate({s});")
        self.out(f"boolean'image({r} = null and {p} = null and {s} = null)")

    def gen_line_reads(self):
        """A line parsed by a procedure that takes it as an inout parameter: READ of integers, booleans, bit
        vectors, characters and strings with the good flag, the rest of the line after each step, and a
        last read of an integer where the line holds a word, which fails."""
        toks = []
        for _ in range(self.rng.randint(2, 6)):
            kind = self.rng.choice(["int", "bool", "bv", "char", "str"])
            if kind == "int":
                toks.append((kind, str(self.rng.randint(-999, 999))))
            elif kind == "bool":
                # (GHDL reads no lower-case "true" nor "false")
                toks.append((kind, self.rng.choice(["True", "FALSE", "TRUE", "False"])))
            elif kind == "bv":
                toks.append((kind, bits(self.rng, self.rng.randint(1, 6))))
            else:
                # a delimiter first, where an integer, a boolean or a bit vector before it ends
                toks.append((kind, self.rng.choice(",;:(") + "".join(self.rng.choice("abxz09 ") for _ in range(0 if kind == "char" else 2))))
        # integers, booleans and bit vectors skip the leading blanks; characters and strings take them
        text = "".join((self.rng.choice([" ", "  ", "\t"]) if k in ("int", "bool", "bv") else "") + t for k, t in toks)
        text += " " + self.rng.choice(["abc", "xyz"])
        pr = self.name("parse")
        types = {"int": "integer", "bool": "boolean", "char": "character", "str": "string(1 to 3)"}
        decls = [f"  variable v{j} : {types.get(k) or f'bit_vector(1 to {len(t)})'};" for j, (k, t) in enumerate(toks)]
        steps = []
        for j, (k, t) in enumerate(toks):
            image = {"int": "integer'image(v{})", "bool": "boolean'image(v{})", "bv": "to_string(v{})", "char": "character'image(v{})",
                     "str": "'<' & v{} & '>'"}[k].format(j)
            steps += [f"  read(l, v{j}, good);",
                      f"  report \"{pr} {j}: \" & boolean'image(good) & \" \" & {image} & \" [\" & l.all & \"]\";"]
        steps += ["  read(l, n, good);", f"  report \"{pr} end: \" & boolean'image(good);"]
        self.arch_decls += [f"procedure {pr}(variable l : inout line) is"] + decls + ["  variable good : boolean;", "  variable n : integer;", "begin"] + \
            steps + ["end procedure;"]
        ln = self.name("ln")
        self.proc_decls.append(f"variable {ln} : line;")
        literal = " & HT & ".join(f"\"{x}\"" for x in text.split("\t"))
        self.stmts += [f"{ln} := new string'({literal});", f"{pr}({ln});", f"deallocate({ln});"]

    def gen_record_elements(self):
        """A record type with an unconstrained array element: objects constrained in their declarations, a
        function that builds one of a length given by its parameter, and a procedure that updates one
        through an inout parameter and prints the element's bounds."""
        t, mk, upd = self.name("urec"), self.name("mk"), self.name("upd")
        k = self.rng.randint(1, 9)
        self.arch_decls += [
            f"type {t} is record tag : colour; d : int_vec; end record;",
            f"function {mk}(n : natural; first : integer) return {t} is",
            f"  variable r : {t}(d(first to first + n - 1));",
            "begin",
            f"  r.tag := colour'val(n mod 5);",
            f"  for i in r.d'range loop r.d(i) := i * {k}; end loop;",
            "  return r;",
            "end function;",
            f"procedure {upd}(variable r : inout {t}; c : integer) is",
            "begin",
            "  for i in r.d'range loop r.d(i) := (r.d(i) + c) mod 1009; end loop;",
            "  if r.tag /= colour'high then r.tag := colour'succ(r.tag); end if;",
            "  report colour'image(r.tag) & \" \" & integer'image(r.d'left) & \" \" & integer'image(r.d'length);",
            "end procedure;",
        ]
        x = self.name("ur")
        n = self.rng.randint(1, 5)
        lo = self.rng.randint(-3, 5)
        self.proc_decls.append(f"variable {x} : {t}(d({lit(lo)} to {lit(lo + n - 1)}));")
        self.stmts.append(f"{x} := {mk}({n}, {lit(lo)});")
        self.out(f"colour'image({x}.tag) & \" \" & img({x}.d)")
        self.stmts.append(f"{upd}({x}, {self.rng.randint(-5, 5)});")
        self.out(f"img({x}.d) & \" \" & img({mk}({self.rng.randint(0, 4)}, {self.rng.randint(0, 4)}).d)")

    # ---- protected types ------------------------------------------------------------------------------
    def gen_protected(self):
        """A protected type with overloaded methods, an out parameter, unconstrained results and a line
        it appends to, used by the main process and by processes of their own, each at distinct times."""
        pt = self.name("store")
        k = self.rng.randint(2, 9)
        self.arch_decls += [
            f"type {pt}_t is protected",
            "  procedure put(v : integer; tag : string);",
            "  procedure put(v : int_vec);",
            "  impure function total return integer;",
            "  impure function log return string;",
            "  impure function last(cnt : natural) return int_vec;",
            "  procedure take(variable r : out rec; variable ok : out boolean);",
            "end protected;",
            f"type {pt}_t is protected body",
            "  variable hist : int_vec(0 to 7) := (others => 0);",
            "  variable n : natural := 0;",
            "  variable text : line;",
            "  procedure append(s : string) is",
            "    variable old : line := text;",
            "  begin",
            "    if old = null then text := new string'(s); return; end if;",
            "    text := new string'(old.all & s);",
            "    deallocate(old);",
            "  end procedure;",
            "  procedure put(v : integer; tag : string) is",
            "  begin",
            "    hist(n mod 8) := v;",
            "    n := n + 1;",
            "    append(tag & \"=\" & integer'image(v) & \";\");",
            "  end procedure;",
            "  procedure put(v : int_vec) is",
            "  begin",
            f"    for i in v'range loop put(v(i) * {k}, integer'image(i)); end loop;",
            "  end procedure;",
            "  impure function total return integer is",
            "    variable t : integer := 0;",
            "  begin",
            f"    for i in hist'range loop t := (t * 7 + hist(i)) mod {M}; end loop;",
            "    return t + n * 10000;",
            "  end function;",
            "  impure function log return string is",
            "  begin",
            "    if text = null then return \"-\"; end if;",
            "    if text'length > 40 then return text(text'high - 39 to text'high); end if;",
            "    return text.all;",
            "  end function;",
            "  impure function last(cnt : natural) return int_vec is",
            "    variable r : int_vec(1 to cnt);",
            "  begin",
            "    for i in r'range loop r(i) := hist((n + 8 - i) mod 8); end loop;",
            "    return r;",
            "  end function;",
            "  procedure take(variable r : out rec; variable ok : out boolean) is",
            "  begin",
            "    ok := n > 0;",
            "    r := (n, (hist(0), hist(1), hist(2)), \"take\", colour'val(n mod 5));",
            "    if n > 0 then n := n - 1; end if;",
            "  end procedure;",
            "end protected body;",
            f"shared variable {pt} : {pt}_t;",
        ]
        rr, ok = self.name("pr"), self.name("pok")
        self.proc_decls += [f"variable {rr} : rec;", f"variable {ok} : boolean;"]
        kk = lambda: lit(self.rng.randint(-9, 40))
        s = lambda: f"\"{word(self.rng, self.rng.randint(0, 3))}\""
        ops = [lambda: self.stmts.append(f"{pt}.put({kk()}, {s()});"),
               lambda: self.stmts.append(f"{pt}.put(tag => {s()}, v => {kk()});"),
               lambda: self.stmts.append(f"{pt}.put(int_vec'({kk()}, {kk()}));"),
               lambda: self.stmts.append(f"{pt}.put((5 downto 4 => {kk()}));"),
               lambda: self.out(f"integer'image({pt}.total) & \" \" & {pt}.log"),
               lambda: self.out(f"img({pt}.last({self.rng.randint(0, 4)}))"),
               lambda: (self.stmts.append(f"{pt}.take({rr}, {ok});"), self.out(f"img({rr}) & \" \" & boolean'image({ok})"))]
        for _ in range(self.rng.randint(2, 6)):
            self.rng.choice(ops)()
        self.out(f"integer'image({pt}.total) & \" \" & {pt}.log")
        # processes of their own, each at its own femtosecond offset from the whole nanoseconds
        for _ in range(self.rng.randint(1, 2)):
            self.shared += 1
            off = self.shared
            body = [f"wait for {off} fs;"]
            for j in range(self.rng.randint(1, 3)):
                body.append(f"wait for {self.rng.randint(1, 9)} ns;")
                body.append(f"{pt}.put({kk()}, \"p{off}\");")
                body.append(f"report \"{self.name('t')}: p{off} \" & integer'image({pt}.total) & \" \" & {pt}.log;")
            self.procs.append(body)

    def gen_protected_params(self):
        """Objects of a protected type passed to procedures as variable parameters, a variable of the
        type local to the process, and a method that calls a method of a shared variable of another type."""
        bx, lg = self.name("box"), self.name("lg")
        k = self.rng.randint(2, 9)
        self.arch_decls += [
            f"type {lg}_t is protected",
            "  procedure note(n : integer);",
            "  impure function seen return string;",
            "end protected;",
            f"type {lg}_t is protected body",
            "  variable s : line;",
            "  procedure note(n : integer) is",
            "    variable old : line := s;",
            "  begin",
            "    s := new string'(\"\");",
            "    if old /= null then write(s, old.all & \",\"); deallocate(old); end if;",
            "    write(s, integer'image(n));",
            "  end procedure;",
            "  impure function seen return string is",
            "  begin",
            "    if s = null then return \"\"; end if;",
            "    return s.all;",
            "  end function;",
            "end protected body;",
            f"shared variable {lg} : {lg}_t;",
            f"type {bx}_t is protected",
            "  procedure set(n : integer);",
            "  procedure set(r : rec);",
            "  impure function get return rec;",
            "end protected;",
            f"type {bx}_t is protected body",
            f"  variable v : rec := (0, (0, 0, 0), \"----\", red);",
            "  procedure set(n : integer) is",
            "  begin",
            f"    v.a := n; v.v(abs n mod 3) := n * {k};",
            f"    {lg}.note(n);",
            "  end procedure;",
            "  procedure set(r : rec) is",
            "  begin",
            "    v := r;",
            f"    {lg}.note(r.a);",
            "  end procedure;",
            "  impure function get return rec is",
            "  begin",
            "    return v;",
            "  end function;",
            "end protected body;",
            f"procedure {bx}_move(variable a, b : inout {bx}_t; n : integer) is",
            "  variable r : rec;",
            "begin",
            "  r := a.get;",
            f"  r.a := (r.a + n) mod {M};",
            "  r.s := r.s(3 to 4) & r.s(1 to 2);",
            "  b.set(r);",
            "  a.set(n);",
            "end procedure;",
        ]
        a, b = self.name("pa"), self.name("pb")
        self.proc_decls += [f"variable {a}, {b} : {bx}_t;"]
        kk = lambda: lit(self.rng.randint(-9, 30))
        self.stmts.append(f"{a}.set(({kk()}, ({kk()}, {kk()}, {kk()}), \"{word(self.rng, 4)}\", {self.rng.choice(['red', 'cyan', 'blue'])}));")
        for _ in range(self.rng.randint(1, 4)):
            self.stmts.append(self.rng.choice([f"{bx}_move({a}, {b}, {kk()});", f"{bx}_move({b}, {a}, {kk()});",
                                               f"{a}.set({kk()});", f"{b}.set(n => {kk()});"]))
            self.out(f"img({a}.get) & \" \" & img({b}.get) & \" \" & {lg}.seen")

    def gen_package_shared(self):
        """A shared variable of a protected type declared in a package, used by an impure function and a
        procedure of the package body, by the process and by a concurrent procedure call whose reports
        come one delta after the process's assignment."""
        pk = self.name("pk")
        k = self.rng.randint(2, 9)
        self.units.append(f"""package {pk} is
  type tally_t is protected
    procedure inc(by : integer := 1);
    impure function value return integer;
  end protected;
  shared variable hits : tally_t;
  impure function next_id(step : positive := {k}) return integer;
  procedure tally(signal s : in integer; constant tag : string);
end package;
package body {pk} is
  type tally_t is protected body
    variable v : integer := 0;
    procedure inc(by : integer := 1) is begin v := (v + by) mod {M}; end procedure;
    impure function value return integer is begin return v; end function;
  end protected body;
  impure function next_id(step : positive := {k}) return integer is
  begin
    hits.inc(step);
    return hits.value;
  end function;
  procedure tally(signal s : in integer; constant tag : string) is
  begin
    hits.inc(s);
    report tag & " " & integer'image(s) & " " & integer'image(hits.value);
  end procedure;
end package body;""")
        sg = self.name("ps")
        self.arch_decls += [f"use work.{pk}.all;", f"signal {sg} : integer := 0;"]
        self.conc.append(f"tally({sg}, \"{self.name('t')}: conc\");")
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(f"{sg} <= {self.rng.randint(-9, 30)};")
            self.stmts.append(f"wait for {self.rng.randint(1, 5)} ns;")
            self.out(self.rng.choice([f"integer'image(next_id)", f"integer'image(next_id(step => {self.rng.randint(1, 9)}))",
                                      "integer'image(hits.value)"]))

    def gen_aliases(self):
        """Aliases of overloaded subprograms and operators chosen by signatures, called by their new
        names with positional and named association."""
        f = self.name("ovl")
        self.arch_decls += [
            f"function {f}(x : integer) return integer is begin return x * 3; end function;",
            f"function {f}(x : integer) return string is begin return \"<\" & integer'image(x) & \">\"; end function;",
            f"function {f}(x : string) return integer is begin return x'length; end function;",
            f"procedure {f}(x : inout integer; d : integer := 1) is begin x := (x + d) mod {M}; end procedure;",
            f"procedure {f}(x : inout string) is begin x := x(x'left + 1 to x'right) & x(x'left); end procedure;",
            f"alias {f}_i is {f} [integer return integer];",
            f"alias {f}_s is {f} [integer return string];",
            f"alias {f}_n is {f} [string return integer];",
            f"alias {f}_p is {f} [integer, integer];",
            f"alias {f}_r is {f} [string];",
            f"alias {f}_plus is \"+\" [integer, integer return integer];",
            f"alias {f}_cat is \"&\" [string, string return string];",
        ]
        x, s = self.name("ax"), self.name("as")
        self.proc_decls += [f"variable {x} : integer := {self.rng.randint(-9, 9)};", f"variable {s} : string(1 to 4) := \"{word(self.rng, 4)}\";"]
        kk = lambda: lit(self.rng.randint(-9, 30))
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(self.rng.choice([f"{f}_p({x}, {kk()});", f"{f}_p(d => {kk()}, x => {x});", f"{f}_p({x});",
                                               f"{f}_r({s});", f"{f}({x});", f"{f}({s});"]))
            self.out(f"integer'image({f}_i({x})) & {f}_s({kk()}) & integer'image({f}_n({s})) & \" \" & {s} & \" \" & "
                     f"integer'image({f}_plus({x}, {kk()})) & {f}_cat({s}, {f}_s(x => {x}))")

    # ---- strings --------------------------------------------------------------------------------------
    def gen_strings(self):
        """Strings built by functions with unconstrained results: recursion, 'IMAGE, TO_STRING,
        TO_HSTRING, 'VALUE, justified writes and concatenations of slices, their bounds printed."""
        rep, pad, up, jn, itoa = self.name("rep"), self.name("pad"), self.name("up"), self.name("join"), self.name("itoa")
        self.arch_decls += [
            f"function {rep}(s : string; n : natural) return string is",
            "begin",
            "  if n = 0 then return \"\"; end if;",
            f"  return s & {rep}(s, n - 1);",
            "end function;",
            f"function {pad}(s : string; w : natural; c : character := '.') return string is",
            "begin",
            "  if s'length >= w then return s; end if;",
            f"  return (1 to w - s'length => c) & s;",
            "end function;",
            f"function {up}(s : string) return string is",
            "  variable r : string(s'range) := s;",
            "begin",
            "  for i in r'range loop",
            "    if r(i) >= 'a' and r(i) <= 'z' then r(i) := character'val(character'pos(r(i)) - 32); end if;",
            "  end loop;",
            "  return r;",
            "end function;",
            f"function {jn}(v : int_vec; sep : string) return string is",
            "begin",
            "  if v'length = 0 then return \"\"; end if;",
            "  if v'length = 1 then return integer'image(v(v'left)); end if;",
            "  if v'ascending then",
            f"    return integer'image(v(v'left)) & sep & {jn}(v(v'left + 1 to v'right), sep);",
            "  end if;",
            f"  return integer'image(v(v'left)) & sep & {jn}(v(v'left - 1 downto v'right), sep);",
            "end function;",
            f"function {itoa}(n : integer) return string is",
            "begin",
            f"  if n < 0 then return \"-\" & {itoa}(-n); end if;",
            "  if n < 10 then return (1 => character'val(character'pos('0') + n)); end if;",
            f"  return {itoa}(n / 10) & {itoa}(n mod 10);",
            "end function;",
            f"function {rep}_mid(s : string; a, b : natural) return string is",
            "begin",
            "  return s(s'left + a to s'right - b);",
            "end function;",
        ]
        sv, lv = self.name("sv"), self.name("sl")
        slo = self.rng.randint(1, 5)
        txt = word(self.rng, 6)
        self.proc_decls += [f"variable {sv} : string({slo} to {slo + 5}) := \"{txt}\";", f"variable {lv} : line;"]
        a = self.name("sa")
        self.int_vec_decl(a)
        k = lambda: lit(self.rng.randint(-300, 3000))
        col = lambda: self.rng.choice(["red", "green", "blue", "cyan", "magenta"])
        bv = lambda: f"bit_vector'(\"{bits(self.rng, self.rng.randint(1, 9))}\")"
        uses = [lambda: f"{rep}(\"{word(self.rng, 2)}\", {self.rng.randint(0, 4)})",
                lambda: f"{pad}(integer'image({k()}), {self.rng.randint(0, 8)})",
                lambda: f"{pad}(w => {self.rng.randint(0, 8)}, s => {sv}({slo + 2} to {slo + self.rng.randint(1, 5)}), c => '*')",
                lambda: f"{up}({sv}) & {up}(\"{word(self.rng, 4)}\")",
                lambda: f"{jn}({a}, \"{self.rng.choice([',', ' | ', ''])}\")",
                lambda: f"{itoa}({k()}) & \"=\" & integer'image({k()})",
                lambda: f"sbnd({rep}_mid({sv}, {self.rng.randint(0, 2)}, {self.rng.randint(0, 3)}))",
                lambda: f"sbnd({sv}({slo + 3} to {slo + 5}) & {sv}({slo} to {slo + self.rng.randint(-1, 2)}))",
                lambda: f"sbnd({sv}({slo + 4} to {slo + 3}) & {sv}({slo + 1} to {slo + 2}))",
                lambda: f"to_string({k()}) & to_string({col()}) & to_string(character'('{self.rng.choice('aZ0.')}')) & to_string({self.rng.choice(['true', 'false'])})",
                lambda: f"to_string({bv()}) & \" \" & to_hstring({bv()}) & \" \" & to_ostring({bv()})",
                lambda: f"integer'image(integer'value(\"{self.rng.choice(['', ' ', '  '])}{self.rng.randint(-999, 999)}{self.rng.choice(['', ' '])}\"))",
                lambda: f"colour'image(colour'value(\"{self.rng.choice(['red', ' Blue', 'CYAN ', 'magenta'])}\")) & character'image('{self.rng.choice('aZ0')}')",
                lambda: f"sbnd({up}({sv}(slo_ to slo_ + 2)))".replace("slo_", str(slo + self.rng.randint(0, 3)))]
        for u in self.rng.sample(uses, self.rng.randint(3, 8)):
            self.out(u())
        # a line built by justified writes
        parts = []
        for _ in range(self.rng.randint(1, 4)):
            w = self.rng.randint(0, 8)
            parts.append(self.rng.choice([f"write({lv}, {k()}, {self.rng.choice(['right', 'left'])}, {w});",
                                          f"write({lv}, string'(\"{word(self.rng, 3)}\"), {self.rng.choice(['right', 'left'])}, {w});",
                                          f"write({lv}, {bv()}, right, {w});",
                                          f"write({lv}, {self.rng.choice(['true', 'false'])}, left, {w});",
                                          f"write({lv}, '{self.rng.choice('xy#')}', right, {w});"]))
        self.stmts += parts
        self.out(f"'<' & {lv}.all & '>' & integer'image({lv}'length)")
        self.stmts.append(f"deallocate({lv});")

    def gen_nested(self):
        """Nested subprograms reading and writing the variables of the frames around them, a recursion
        through two mutually recursive nested functions."""
        f = self.name("nest")
        k = self.rng.randint(2, 7)
        self.arch_decls += [
            f"impure function {f}(n : natural; s : string) return string is",
            "  variable acc : integer := n;",
            "  variable out_s : line;",
            "  impure function ev(m : natural) return boolean;",
            "  impure function od(m : natural) return boolean is",
            "  begin",
            "    acc := acc + 1;",
            "    if m = 0 then return false; end if;",
            "    return ev(m - 1);",
            "  end function;",
            "  impure function ev(m : natural) return boolean is",
            "  begin",
            f"    acc := acc + {k};",
            "    if m = 0 then return true; end if;",
            "    return od(m - 1);",
            "  end function;",
            "  procedure emit(c : character) is",
            "  begin",
            "    write(out_s, c & integer'image(acc mod 100));",
            "  end procedure;",
            "begin",
            "  for i in s'range loop",
            "    if ev(character'pos(s(i)) mod 7) then emit(s(i)); else emit('_'); end if;",
            "  end loop;",
            "  if out_s = null then return \"none\"; end if;",
            "  return out_s.all & \"/\" & integer'image(acc);",
            "end function;",
        ]
        for _ in range(self.rng.randint(1, 2)):
            self.out(f"{f}({self.rng.randint(0, 9)}, \"{word(self.rng, self.rng.randint(0, 5))}\")")

    # ---- one deliberate run error ---------------------------------------------------------------------
    def gen_error(self):
        kind = self.rng.choice(["index", "length", "null", "range"])
        depth = self.rng.randint(0, 3)
        at = self.rng.randint(0, 3)
        f = self.name("bad")
        if kind == "index":
            # an index one past the end of an unconstrained parameter, on the call where its length is `at`
            self.arch_decls += [f"function {f}(v : int_vec; k : integer) return integer is",
                                "begin",
                                f"  if k = {at} then return v(v'high + 1); end if;",
                                "  return v(v'low) + k;",
                                "end function;"]
            bad = f"k := {f}(int_vec'(1 to k + 1 => k), k);"
        elif kind == "length":
            self.arch_decls += [f"function {f}(k : integer) return string is",
                                "begin",
                                f"  if k = {at} then return \"abcd\"; end if;",
                                "  return integer'image(k + 100);",
                                "end function;"]
            self.arch_decls.append(f"procedure {f}_p(k : integer) is variable s : string(1 to 3); begin s := {f}(k); report \"got \" & s; end procedure;")
            bad = f"{f}_p(k);"
        elif kind == "null":
            self.arch_decls += [f"procedure {f}(variable h : inout node_ptr; k : integer) is",
                                "  variable p : node_ptr := h;",
                                "begin",
                                "  for i in 1 to k loop p := p.nxt; end loop;",
                                "  report \"at \" & integer'image(p.v);",
                                "end procedure;"]
            self.proc_decls.append(f"variable {f}_h : node_ptr := new node'(1, new node'(2, new node'(3, null)));")
            # walks past the list's end on the iteration where k = at
            bad = f"if k = {at} then {f}({f}_h, 3); else {f}({f}_h, k mod 3); end if;"
        else:
            self.arch_decls += [f"type {f}_t is protected", "  procedure dec(k : integer);", "end protected;",
                                f"type {f}_t is protected body", "  variable budget : natural := 2;",
                                "  procedure dec(k : integer) is", "  begin",
                                f"    if k = {at} then budget := budget - 3; end if;",
                                "    report \"left \" & integer'image(budget);", "  end procedure;", "end protected body;",
                                f"shared variable {f}_v : {f}_t;"]
            bad = f"{f}_v.dec(k);"
        # the failing statement sits in a loop of the innermost of a chain of procedures
        chain = [self.name("e") for _ in range(depth)]
        body = ["for i in 0 to 3 loop", "  k := i;", f"  {bad}", "  report \"step \" & integer'image(i);", "end loop;"]
        if not chain:
            self.proc_decls.append("variable k : integer := 0;")
            self.stmts += body
        else:
            inner = chain[-1]
            if kind == "null":
                self.arch_decls += [f"procedure {inner}(variable h : inout node_ptr) is", "  variable k : integer := 0;", "begin"] + \
                    ind([b.replace(f"{f}_h", "h") for b in body]) + ["end procedure;"]
                arg = f"{f}_h"
            else:
                self.arch_decls += [f"procedure {inner}(n : integer) is", "  variable k : integer := n;", "begin"] + ind(body) + ["end procedure;"]
                arg = "0"
            call = f"{inner}({arg});"
            for outer in reversed(chain[:-1]):
                if kind == "null":
                    self.arch_decls += [f"procedure {outer}(variable h : inout node_ptr) is", "begin", f"  report \"into {outer}\";",
                                        "  " + call.replace(f"{f}_h", "h"), "end procedure;"]
                else:
                    self.arch_decls += [f"procedure {outer}(n : integer) is", "begin", f"  report \"into {outer}\";", "  " + call, "end procedure;"]
                call = f"{outer}({arg});"
            self.stmts.append(call)
        self.stmts.append('report "after the error";')

    def render(self):
        gens = [self.gen_result_overloads, self.gen_operators, self.gen_defaults, self.gen_unconstrained,
                self.gen_out_composites, self.gen_signals, self.gen_wait_procs, self.gen_lists, self.gen_tree,
                self.gen_access_arrays, self.gen_protected, self.gen_strings, self.gen_nested, self.gen_protected_params,
                self.gen_aliases, self.gen_package_shared, self.gen_line_reads, self.gen_record_elements]
        for g in self.rng.sample(gens, self.rng.randint(2, 5)):
            g()
        if self.errors:
            self.gen_error()
        lines = HEADER.splitlines()
        for u in self.units:
            lines += u.splitlines()
        lines += ["library ieee;", "use ieee.std_logic_1164.all;", "use std.textio.all;", "use work.sp.all;",
                  "entity tb is", "end entity;", "architecture test of tb is"]
        lines += ["  " + d for d in self.arch_decls]
        lines += ["begin"]
        lines += ["  " + c for c in self.conc]
        for body in self.procs:
            lines += ["  process", "  begin"] + ["    " + s for s in body] + ["    wait;", "  end process;"]
        lines += ["  process", "    variable l : line;"]
        lines += ["    " + v for v in self.proc_decls]
        lines += ["  begin"]
        lines += ["    " + s for s in self.stmts]
        lines += ["    wait;", "  end process;", "end architecture;"]
        return "\n".join(lines) + "\n"


def generate(seed, errors):
    return Program(random.Random(seed), errors).render()


if __name__ == "__main__":
    dv.generate = generate
    dv.run = ctl.run_with_error
    # GHDL reports a length that does not match as a bound check failure
    ctl.TAVIK_KINDS.append(("element count does not match", "range"))
    dv.VARIANTS.append(("jit-on-default", '"jit":"on"'))
    if "--keep" not in sys.argv:
        sys.argv += ["--keep", "/tmp/difftest-subprograms"]
    dv.main()
