#!/usr/bin/env python3
"""Random test benches of sequential control flow and subprograms, run through Tavik and GHDL and compared.

Usage:
  scripts/difftest-control.py gen --seed N [--errors]          print the program of seed N
  scripts/difftest-control.py run --seed N --count M [--errors] [--jobs J] [--build DIR] [--keep DIR]
The driver (runs with jit off and eager, comparison, kept disagreements, default DIR /tmp/difftest-control)
is the one of difftest-values.py. The programs nest for loops (ascending, descending, null and run-time
ranges), while loops and labelled loops with exit and next of outer loops; if/elsif chains and case
statements over integer, enumeration, character and vector selectors with ranges, `|` choices and others;
plain loops left by exit; conditional variable assignments; for loops over enumeration and character
subtype ranges whose bodies read 'SUCC, 'PRED and 'LEFTOF of the parameter;
functions and procedures with recursion, early returns, out and inout parameters of scalar and composite
types, defaults, overloading, nested subprograms that read and write the frame around them and impure
functions; linked lists on access types; protected types whose methods call each other; waits inside
procedures called from the process (also in loops of many iterations, which --all-variants runs with the
default JIT threshold too). Every step prints a trace of values with 'image. With --errors each program
ends in one run error (index, range, null access, division by zero, an INTEGER intermediate out of range, a
result or an actual out of its subtype) raised at a random depth of procedures, functions, protected
methods and loops; the kind of the error and its line are compared too.
Left out: matching case statements with '-' choices, where GHDL takes the others alternative, and with
overlapping choices, which GHDL accepts; access values compared after their object was deallocated.
"""
import importlib.util
import os
import random
import re
import sys

_spec = importlib.util.spec_from_file_location("difftest_values", os.path.join(os.path.dirname(os.path.abspath(__file__)), "difftest-values.py"))
dv = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(dv)

lit = dv.int_lit
M = 1009  # every stored integer is reduced modulo M, so nothing overflows by chance

HEADER = """library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package cp is
  type colour is (red, green, blue, cyan, magenta);
  type int_arr is array (natural range <>) of integer;
  type rec is record a : integer; b : bit_vector(3 downto 0); s : string(1 to 3); end record;
  type node;
  type node_ptr is access node;
  type node is record v : integer; next_node : node_ptr; end record;
  type counter is protected
    procedure add(n : integer);
    procedure add_twice(n : integer);
    impure function get return integer;
    impure function bump return integer;
  end protected;
  function img(a : int_arr) return string;
  function img(r : rec) return string;
end package;
package body cp is
  type counter is protected body
    variable total : integer := 0;
    variable calls : natural := 0;
    procedure add(n : integer) is
    begin
      total := (total + n) mod 1009;
      calls := calls + 1;
    end procedure;
    procedure add_twice(n : integer) is
    begin
      add(n);
      add(n * 2 mod 1009);
    end procedure;
    impure function get return integer is
    begin
      return total * 16 + calls mod 16;
    end function;
    impure function bump return integer is
    begin
      add(1);
      return get;
    end function;
  end protected body;
  function img(a : int_arr) return string is
    variable l : line;
  begin
    write(l, integer'image(a'left) & "/" & integer'image(a'right) & ":");
    for i in a'range loop
      write(l, " " & integer'image(a(i)));
    end loop;
    return l.all;
  end function;
  function img(r : rec) return string is
  begin
    return "(" & integer'image(r.a) & " " & to_string(r.b) & " " & r.s & ")";
  end function;
end package body;
"""


class Scope:
    """The integer names a body can read, those it can assign, and the labels of its enclosing loops."""

    def __init__(self, reads, writes, loops=(), in_function=False, ret=None):
        self.reads = list(reads)
        self.writes = list(writes)
        self.loops = list(loops)  # (label, kind)
        self.in_function = in_function
        self.ret = ret  # "function" or "procedure"

    def inner(self, extra_reads=(), loop=None):
        s = Scope(self.reads + list(extra_reads), self.writes, self.loops + ([loop] if loop else []), self.in_function, self.ret)
        return s


class Program:
    def __init__(self, rng, errors):
        self.rng = rng
        self.errors = errors
        self.arch_decls = []  # subprograms and signals of the architecture
        self.proc_decls = []  # of the process
        self.stmts = []
        self.counter = 0
        self.funcs = []  # (name, number of integer parameters) callable in expressions
        self.procs = []  # (name, number of inout integer parameters)
        self.budget = 0

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def out(self, text_expr, into):
        r = self.rng.random()
        if r < 0.7:
            into.append(f'report "{self.name("t")}: " & {text_expr};')
        else:
            into.append(f"write(l, string'(\"{self.name('w')}: \") & {text_expr}); writeline(output, l);")

    # ---- expressions --------------------------------------------------------------------------------
    def leaf(self, scope):
        if scope.reads and self.rng.random() < 0.7:
            return self.rng.choice(scope.reads)
        return lit(self.rng.randint(-9, 30))

    def expr(self, scope, depth=2, calls=True):
        r = self.rng.random()
        if depth <= 0 or r < 0.3:
            return self.leaf(scope)
        funcs = [(t, n) for t, n, pure in self.funcs if pure or not scope.in_function]
        if r < 0.4 and calls and funcs:
            template, n = self.rng.choice(funcs)
            return template.format(*(self.expr(scope, depth - 1, False) for _ in range(n)))
        if r < 0.5:
            return f"(abs {self.expr(scope, depth - 1, calls)} mod 17)"
        op = self.rng.choice(["+", "-", "*", "mod", "rem", "/"])
        a, b = self.expr(scope, depth - 1, calls), self.expr(scope, depth - 1, calls)
        if op in ("mod", "rem", "/"):
            return f"({a} {op} ({lit(self.rng.randint(1, 12))} + abs {b} mod 5))"
        if op == "*":
            return f"(({a} rem 1000) * ({b} rem 1000))"  # products stay far below the INTEGER bounds
        return f"({a} {op} {b})"

    def cond(self, scope):
        r = self.rng.random()
        a = self.expr(scope, 1)
        if r < 0.15 and scope.reads:
            return f"({self.cond(scope)} and not ({self.cond(scope)}))"
        if r < 0.3:
            return f"({a} mod {self.rng.randint(2, 5)} = {self.rng.randint(0, 1)})"
        op = self.rng.choice(["<", ">", "=", "/=", "<=", ">="])
        return f"({a} {op} {self.expr(scope, 1)})"

    # ---- statements ---------------------------------------------------------------------------------
    def stmts_(self, scope, depth, n=None):
        out = []
        for _ in range(n if n is not None else self.rng.randint(1, 4)):
            out += self.stmt(scope, depth)
        return out

    def stmt(self, scope, depth):
        self.budget -= 1
        # functions stay pure: they neither print nor call the procedures, which print
        kinds = ["assign", "assign", "cond_assign"] + ([] if scope.in_function else ["print"])
        if depth > 0 and self.budget > 0:
            kinds += ["if", "case_int", "case_enum", "case_char", "case_vec", "for", "for", "while", "loop"]
        if scope.loops:
            kinds += ["exit", "next"]
        if self.procs and depth > 0 and not scope.in_function:
            kinds += ["call"]
        if scope.ret == "function":
            kinds += ["return"]
        elif scope.ret == "procedure":
            kinds += ["return_proc"]
        k = self.rng.choice(kinds)
        s = []
        if k == "assign" and scope.writes:
            v = self.rng.choice(scope.writes)
            s.append(f"{v} := {self.expr(scope)} mod {M};")
        elif k == "cond_assign" and scope.writes:
            v = self.rng.choice(scope.writes)
            alts = [f"{self.expr(scope)} mod {M} when {self.cond(scope)}" for _ in range(self.rng.randint(1, 3))]
            s.append(f"{v} := {' else '.join(alts)} else {self.expr(scope, 1)} mod {M};")
        elif k in ("assign", "cond_assign") and scope.in_function:
            s.append("null;")
        elif k in ("print", "assign", "cond_assign"):
            parts = self.rng.sample(scope.reads, min(len(scope.reads), 3)) or ["0"]
            self.out(' & " " & '.join(f"integer'image({p})" for p in parts), s)
        elif k == "if":
            s.append(f"if {self.cond(scope)} then")
            s += ind(self.stmts_(scope, depth - 1))
            for _ in range(self.rng.randint(0, 2)):
                s.append(f"elsif {self.cond(scope)} then")
                s += ind(self.stmts_(scope, depth - 1))
            if self.rng.random() < 0.6:
                s.append("else")
                s += ind(self.stmts_(scope, depth - 1))
            s.append("end if;")
        elif k == "case_int":
            s.append(f"case integer'({self.expr(scope, 1)}) mod 10 is")
            cut = sorted(self.rng.sample(range(1, 10), 3))
            s.append(f"  when 0 | {cut[0]} =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append(f"  when {cut[0] + 1} to {cut[1]} =>" if cut[0] + 1 <= cut[1] else f"  when {cut[1]} to {cut[0]} =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            if self.rng.random() < 0.5:
                s.append(f"  when {cut[2]} downto {cut[1] + 1} | -1 =>" if cut[1] + 1 <= cut[2] else "  when -5 =>")
                s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("  when others =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("end case;")
        elif k == "case_enum":
            s.append(f"case colour'val(abs ({self.expr(scope, 1)}) mod 5) is")
            s.append(f"  when {self.rng.choice(['red', 'green to blue', 'cyan | red'])} =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append(f"  when magenta =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("  when others => " + (f"{scope.writes[0]} := ({scope.writes[0]} + 1) mod {M};" if scope.writes else "null;"))
            s.append("end case;")
        elif k == "case_char":
            s.append(f"case character'val(character'pos('a') + abs ({self.expr(scope, 1)}) mod 26) is")
            s.append("  when 'a' to 'f' | 'x' =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append(f"  when '{self.rng.choice('ghijk')}' | 'z' =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("  when others => null;")
            s.append("end case;")
        elif k == "case_vec":
            e = self.expr(scope, 1)
            s.append(f"case to_bv3(abs ({e}) mod 8) is")
            s.append(f"  when \"{self.rng.choice(['000', '111', '010'])}\" | \"101\" =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append(f"  when \"{self.rng.choice(['001', '110'])}\" =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("  when others =>")
            s += ind(self.stmts_(scope, depth - 1), 2)
            s.append("end case;")
        elif k == "for":
            lab = self.name("L")
            i = self.name("i")
            kind = self.rng.choice(["to", "downto", "null", "dynamic", "attr", "enum"])
            a = self.rng.randint(-3, 4)
            n = self.rng.randint(1, 4)
            if kind == "to":
                rng = f"{lit(a)} to {lit(a + n - 1)}"
            elif kind == "downto":
                rng = f"{lit(a + n - 1)} downto {lit(a)}"
            elif kind == "null":
                rng = self.rng.choice([f"{lit(a)} to {lit(a - 1)}", f"{lit(a)} downto {lit(a + 2)}"])
            elif kind == "dynamic":
                lo, d = self.leaf(scope), self.rng.randint(-1, 2)
                rng = self.rng.choice([f"({lo}) mod 3 to ({lo}) mod 3 + {lit(d)}", f"({lo}) mod 3 + {lit(d)} downto ({lo}) mod 3"])
            elif kind == "attr":
                rng = self.rng.choice(["colour", "bv3'range", "small", "small'high downto small'low"])
            else:
                # a range of an enumeration or character subtype; the body reads the parameter's neighbours
                rng, pos = self.rng.choice([("colour range green to cyan", "colour'pos(colour'succ({}))"),
                                            ("colour range magenta downto green", "colour'pos(colour'pred({}))"),
                                            ("character range 'c' to 'f'", "character'pos(character'leftof({}))"),
                                            ("colour range cyan to green", "colour'pos({})")])
            labelled = self.rng.random() < 0.7
            head = f"{lab}: " if labelled else ""
            s.append(f"{head}for {i} in {rng} loop")
            reads = [f"colour'pos({i})"] if rng == "colour" else [pos.format(i)] if kind == "enum" else [i]
            body = self.stmts_(scope.inner(reads, (lab if labelled else None, "for")), depth - 1)
            s += ind(body)
            s.append(f"end loop{' ' + lab if labelled else ''};")
        elif k == "while":
            lab = self.name("W")
            w = self.name("w")
            self.proc_scope_var(w, scope)
            s.append(f"{w} := 0;")
            s.append(f"{lab}: while {w} < {self.rng.randint(1, 4)} loop")
            s.append(f"  {w} := {w} + 1;")
            s += ind(self.stmts_(scope.inner([w], (lab, "while")), depth - 1))
            s.append(f"end loop {lab};")
        elif k == "loop":
            # a plain loop: its count is raised and tested first, so a next of it also ends it in time
            lab = self.name("B")
            w = self.name("w")
            self.proc_scope_var(w, scope)
            s.append(f"{w} := 0;")
            s.append(f"{lab}: loop")
            s.append(f"  {w} := {w} + 1;")
            s.append(f"  exit {lab} when {w} > {self.rng.randint(1, 4)};")
            s += ind(self.stmts_(scope.inner([w], (lab, "loop")), depth - 1))
            s.append(f"end loop {lab};")
        elif k in ("exit", "next"):
            # an unlabelled loop is the target only as the innermost one
            labs = [lab for lab, _ in scope.loops if lab is not None] + ([None] if scope.loops[-1][0] is None else [])
            target = self.rng.choice(labs)
            when = f" when {self.cond(scope)}" if self.rng.random() < 0.7 else ""
            s.append(f"{k}{' ' + target if target else ''}{when};")
        elif k == "call":
            p, n, ov, image = self.rng.choice(self.procs)
            if len(scope.writes) >= n:
                args = self.rng.sample(scope.writes, n)
                s.append(f"{p}({', '.join(args + [ov])});")
                self.out(image.format(ov), s)
            else:
                self.out(f"integer'image({self.expr(scope)})", s)
        elif k == "return":
            s.append(f"if {self.cond(scope)} then return {self.expr(scope, 1)} mod {M}; end if;")
        elif k == "return_proc":
            s.append(f"if {self.cond(scope)} then return; end if;")
        return s

    def proc_scope_var(self, w, scope):
        """A loop counter: declared where the body runs (the process or the subprogram being built)."""
        self.local_decls.append(f"variable {w} : integer := 0;")

    # ---- subprograms --------------------------------------------------------------------------------
    def subprogram_body(self, params, writable, ret, depth=2):
        saved = self.local_decls
        self.local_decls = []
        locals_ = [self.name("x") for _ in range(self.rng.randint(1, 2))]
        for x in locals_:
            self.local_decls.append(f"variable {x} : integer := {lit(self.rng.randint(-5, 20))};")
        scope = Scope(params + locals_, writable + locals_, in_function=ret == "function", ret=ret)
        self.budget = 12
        body = self.stmts_(scope, depth)
        if ret == "function":
            body.append(f"return {self.expr(scope, 2, False)} mod {M};")
        decls = self.local_decls
        self.local_decls = saved
        return decls, body, scope

    def gen_functions(self):
        for _ in range(self.rng.randint(1, 3)):
            f = self.name("f")
            n = self.rng.randint(1, 3)
            ps = [self.name("p") for _ in range(n)]
            default = self.rng.random() < 0.5
            plist = "; ".join(f"{p} : integer" + (" := 7" if default and j == n - 1 else "") for j, p in enumerate(ps))
            decls, body, _ = self.subprogram_body(ps, [], "function")
            self.proc_decls += [f"function {f}({plist}) return integer is"] + ind(decls) + ["begin"] + ind(body) + ["end function;"]
            self.funcs.append((f"{f}(" + ", ".join(["{}"] * n) + ")", n, True))
            if default:
                self.funcs.append((f"{f}(" + ", ".join(["{}"] * (n - 1)) + ")" if n > 1 else f, n - 1, True))

    OUT_TYPES = [("integer", "integer'image({})", "{} mod 50"), ("natural", "integer'image({})", "abs {} mod 50"),
                 ("colour", "colour'image({})", "colour'val(abs {} mod 5)"), ("boolean", "boolean'image({})", "{} > 3"),
                 ("character", "integer'image(character'pos({}))", "character'val(abs {} mod 128)"),
                 ("small", "integer'image({})", "abs {} mod 4 - 1")]

    def gen_procedures(self):
        """Procedures of the process: inout parameters, an out parameter of a scalar subtype that is read
        before it is assigned (it starts at the subtype's left bound) and perhaps never assigned, and a
        variable of the process that the bodies read and write beside their parameters."""
        pv = self.name("pv")
        self.proc_decls.append(f"variable {pv} : integer := {self.rng.randint(-5, 9)};")
        for _ in range(self.rng.randint(1, 2)):
            p = self.name("pr")
            n = self.rng.randint(1, 2)
            ps = [self.name("q") for _ in range(n)]
            ins = [self.name("a") for _ in range(self.rng.randint(0, 1))]
            o = self.name("o")
            typ, image, conv = self.rng.choice(self.OUT_TYPES)
            decls, body, _ = self.subprogram_body(ps + ins + [pv], ps + [pv], "procedure")
            first = []
            self.out(image.format(o), first)
            assign = f"if {ps[0]} mod 3 /= 0 then {o} := {conv.format(ps[0])}; end if;"
            plist = "; ".join([f"{q} : inout integer" for q in ps] + [f"{o} : out {typ}"] + [f"{a} : in integer := 3" for a in ins])
            self.proc_decls += [f"procedure {p}({plist}) is"] + ind(decls) + ["begin"] + ind(first + [assign] + body) + ["end procedure;"]
            ov = self.name("ov")
            self.proc_decls.append(f"variable {ov} : {typ};")
            self.procs.append((p, n, ov, image))

    def gen_recursion(self):
        f = self.name("rec")
        k = self.rng.randint(2, 5)
        self.arch_decls += [
            f"function {f}(n : natural; a : integer) return integer is",
            "begin",
            f"  if n = 0 then return a; end if;",
            f"  if a mod {k} = 0 then return {f}(n - 1, (a + n) mod {M}); end if;",
            f"  return ({f}(n - 1, (a * 3 + 1) mod {M}) + {f}(n / 2, a - n)) mod {M};",
            "end function;",
        ]
        g = self.name("ack")
        self.arch_decls += [
            f"function {g}(m, n : natural) return natural is",
            "begin",
            f"  if m = 0 then return n + 1; elsif n = 0 then return {g}(m - 1, 1); else return {g}(m - 1, {g}(m, n - 1)); end if;",
            "end function;",
        ]
        self.out(f"integer'image({f}({self.rng.randint(0, 7)}, {self.rng.randint(-20, 50)})) & \" \" & integer'image({g}({self.rng.randint(0, 2)}, {self.rng.randint(0, 3)}))", self.stmts)
        self.funcs.append((f"{f}(abs ({{}}) mod 6, {{}})", 2, True))
        self.funcs.append((f"{g}(abs ({{}}) mod 3, abs ({{}}) mod 4)", 2, True))

    def gen_nested(self):
        f = self.name("outer")
        x = self.name("x")
        g = self.name("inner")
        h = self.name("bump")
        k = self.rng.randint(1, 9)
        self.arch_decls += [
            f"impure function {f}(n : integer) return integer is",
            f"  variable {x} : integer := n mod 7;",
            f"  procedure {h}(d : integer) is",
            "  begin",
            f"    {x} := ({x} * 2 + d + n) mod {M};",
            "  end procedure;",
            f"  impure function {g}(m : integer) return integer is",
            f"    variable t : integer := {k};",
            "  begin",
            f"    for i in 1 to m mod 4 loop t := (t + {x} * i + n) mod {M}; end loop;",
            "    return t;",
            "  end function;",
            "begin",
            f"  {h}({k});",
            f"  for i in 0 to 2 loop",
            f"    {h}({g}(i + n));",
            f"    if {x} mod 5 = {self.rng.randint(0, 4)} then return {x} + 1000 * i; end if;",
            "  end loop;",
            f"  return {g}({x});",
            "end function;",
        ]
        self.funcs.append((f + "({})", 1, False))

    def gen_overloads(self):
        o = self.name("ov")
        self.arch_decls += [
            f"function {o}(x : integer) return integer is begin return x mod 97 + 1; end function;",
            f"function {o}(x : character) return integer is begin return character'pos(x); end function;",
            f"function {o}(x : bit_vector) return integer is",
            "  variable n : integer := 0;",
            "begin",
            "  for i in x'range loop n := n * 2 + bit'pos(x(i)); end loop;",
            "  return n + 1000 * x'length;",
            "end function;",
            f"function {o}(x : colour; y : integer := 2) return integer is begin return colour'pos(x) * 10 + y; end function;",
            f"procedure {o}(x : inout integer; y : in integer := 1) is begin x := (x * 3 + y) mod {M}; end procedure;",
        ]
        v = self.name("o")
        self.proc_decls.append(f"variable {v} : integer := {self.rng.randint(-9, 9)};")
        self.stmts.append(f"{o}({v}); {o}({v}, {self.rng.randint(0, 5)}); {o}(y => 4, x => {v});")
        bits = "".join(self.rng.choice("01") for _ in range(self.rng.randint(0, 5)))
        self.out(f"integer'image({o}({v})) & \" \" & integer'image({o}('{self.rng.choice('aZ0 ~')}')) & \" \" & integer'image({o}(bit_vector'(\"{bits}\"))) & \" \" & integer'image({o}({self.rng.choice(['red', 'blue', 'magenta'])})) & \" \" & integer'image({o}(green, {v}))", self.stmts)

    def gen_composites(self):
        p = self.name("cp")
        r = self.name("r")
        a = self.name("arr")
        n = self.rng.randint(1, 5)
        lo = self.rng.randint(0, 4)
        self.arch_decls += [
            f"procedure {p}(x : inout rec; v : inout int_arr; o : out integer; k : in integer := 2) is",
            "begin",
            "  o := 0;",
            "  for i in v'range loop",
            f"    v(i) := (v(i) * k + x.a + i) mod {M};",
            "    x.b := x.b(2 downto 0) & x.b(3);",
            "    o := o + v(i);",
            f"    if v(i) mod 7 = {self.rng.randint(0, 6)} then x.s(1) := 'q'; return; end if;",
            "  end loop;",
            "  x.a := o mod 100;",
            "  x.s := x.s(2 to 3) & x.s(1);",
            "end procedure;",
            f"function {p}f(v : int_arr) return int_arr is",
            "  variable t : int_arr(v'length - 1 downto 0);",
            "begin",
            "  for i in v'range loop",
            f"    t(i - v'low) := v(i) * 2 mod {M};",
            "  end loop;",
            "  return t;",
            "end function;",
        ]
        self.proc_decls += [f"variable {r} : rec := ({self.rng.randint(-5, 5)}, \"{''.join(self.rng.choice('01') for _ in range(4))}\", \"abc\");",
                            f"variable {a} : int_arr({lo} {'to' if self.rng.random() < 0.5 else 'downto'} {lo + n - 1}) := (others => {self.rng.randint(-3, 9)});"]
        if "downto" in self.proc_decls[-1]:
            self.proc_decls[-1] = f"variable {a} : int_arr({lo + n - 1} downto {lo}) := (others => {self.rng.randint(-3, 9)});"
        o = self.name("o")
        self.proc_decls.append(f"variable {o} : integer;")
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(f"{p}({r}, {a}, {o}{', ' + str(self.rng.randint(1, 4)) if self.rng.random() < 0.5 else ''});")
            self.out(f"img({r}) & \" \" & img({a}) & \" \" & integer'image({o}) & \" \" & img({p}f({a}))", self.stmts)

    def gen_access(self):
        h = self.name("head")
        p = self.name("p")
        s = self.name("sum")
        n = self.rng.randint(0, 5)
        self.proc_decls += [f"variable {h}, {p} : node_ptr;", f"variable {s} : integer := 0;"]
        self.arch_decls += [
            f"procedure push(variable hd : inout node_ptr; v : integer) is",
            "begin",
            "  hd := new node'(v, hd);",
            "end procedure;",
            f"procedure drop_odd(variable hd : inout node_ptr) is",
            "  variable q, prev, nx : node_ptr;",
            "begin",
            "  q := hd;",
            "  while q /= null loop",
            "    nx := q.next_node;",
            "    if q.v mod 2 /= 0 then",
            "      if prev = null then hd := nx; else prev.next_node := nx; end if;",
            "      deallocate(q);",
            "    else",
            "      prev := q;",
            "    end if;",
            "    q := nx;",
            "  end loop;",
            "end procedure;",
        ] if not any(d.startswith("procedure push(") for d in self.arch_decls) else []
        vals = [self.rng.randint(-9, 30) for _ in range(n)]
        for v in vals:
            self.stmts.append(f"push({h}, {lit(v)});")
        walk = [f"{s} := 0; {p} := {h};", f"while {p} /= null loop {s} := {s} * 3 + {p}.v; {p} := {p}.next_node; end loop;"]
        self.stmts += walk
        self.out(f"integer'image({s}) & \" \" & boolean'image({h} = null)", self.stmts)
        self.stmts.append(f"drop_odd({h});")
        self.stmts += walk
        self.out(f"integer'image({s}) & \" \" & boolean'image({h} = null) & \" \" & boolean'image({p} = null)", self.stmts)
        self.stmts.append(f"while {h} /= null loop {p} := {h}; {h} := {h}.next_node; deallocate({p}); end loop;")
        self.out(f"boolean'image({h} = null)", self.stmts)

    def gen_protected(self):
        c = self.name("cnt")
        self.arch_decls.append(f"shared variable {c} : counter;")
        f = self.name("imp")
        self.arch_decls += [
            f"impure function {f}(n : integer) return integer is",
            "begin",
            f"  {c}.add_twice(n);",
            f"  return {c}.get;",
            "end function;",
        ]
        v = self.name("g")
        self.proc_decls.append(f"variable {v} : integer;")
        # one impure call a statement: the order in which operands are evaluated is not defined
        for _ in range(self.rng.randint(1, 3)):
            self.stmts.append(f"{c}.{self.rng.choice(['add', 'add_twice'])}({self.rng.randint(-5, 40)});")
            self.out(f"integer'image({c}.get)", self.stmts)
            self.stmts.append(f"{v} := {c}.bump;")
            self.out(f"integer'image({v}) & \" \" & integer'image({f}({self.rng.randint(0, 9)}))", self.stmts)

    def gen_edge_loops(self):
        """Loops at the ends of INTEGER, null and one-element ranges of run-time bounds, and loops left from
        the inside of a case in a procedure."""
        acc = self.name("e")
        n = self.name("n")
        self.proc_decls += [f"variable {acc} : integer := 0;", f"variable {n} : integer := {self.rng.randint(-2, 3)};"]
        b = self.rng.randint(0, 3)
        for rng in self.rng.sample([f"integer'high - {b} to integer'high", f"integer'low + {b} downto integer'low",
                                    f"integer'low to integer'low + {b}", f"integer'high downto integer'high - {b}",
                                    f"{n} to {n} - 1", f"{n} downto {n} + 1", f"{n} to {n}", f"{n} + 1 downto {n}",
                                    f"natural'high - 1 to natural'high", f"{n} * 2 to {n} + {b}"], 3):
            i = self.name("i")
            self.stmts.append(f"{acc} := 0;")
            self.stmts.append(f"for {i} in {rng} loop {acc} := ({acc} * 5 + {i} mod {M}) mod {M}; end loop;")
            self.out(f"integer'image({acc}) & \" \" & integer'image({n})", self.stmts)
        # a loop parameter hidden by the one of an inner loop of the same name
        i = self.name("i")
        self.stmts += [f"for {i} in 0 to {self.rng.randint(0, 2)} loop", f"  for {i} in {self.rng.randint(3, 6)} downto 4 loop {acc} := {acc} * 3 + {i}; end loop;",
                       f"  {acc} := ({acc} + {i} * 100) mod {M};", "end loop;"]
        self.out(f"integer'image({acc})", self.stmts)
        p = self.name("sel")
        lab = self.name("Q")
        c = self.rng.sample(range(7), 5)
        self.proc_decls += [
            f"procedure {p}(k : integer; variable r : out integer) is",
            "begin",
            "  r := -1;",
            f"  {lab}: for i in 0 to 9 loop",
            "    for j in i downto 0 loop",
            "      case (i * 3 + j) mod 7 is",
            f"        when {c[0]} => next {lab};",
            f"        when {c[1]} | {c[2]} => r := i * 10 + j; exit when i > k;",
            f"        when {c[3]} to {c[3]} | {c[4]} => if j = k then r := i; return; end if;",
            f"        when others => exit {lab} when i + j > k + 4;",
            "      end case;",
            "    end loop;",
            "  end loop;",
            "end procedure;",
        ]
        for _ in range(2):
            self.stmts.append(f"{p}({self.rng.randint(0, 8)}, {acc});")
            self.out(f"integer'image({acc})", self.stmts)

    def gen_static_link(self):
        """A recursive function whose nested subprograms read and write the frame of their own call."""
        f = self.name("walk")
        k = self.rng.randint(2, 9)
        self.arch_decls += [
            f"impure function {f}(n : natural; seed : integer) return integer is",
            f"  variable here : integer := seed * {k} mod {M};",
            "  variable a : int_arr(0 to n);",
            "  procedure mark(d : integer) is",
            "  begin",
            "    here := (here + d) mod 1009;",
            "    a(n) := here;",
            "  end procedure;",
            "  impure function look(m : integer) return integer is",
            "  begin",
            "    mark(m);",
            "    return here + a(0) + n;",
            "  end function;",
            "begin",
            "  if n = 0 then return look(seed); end if;",
            "  a(0) := n;",
            f"  here := ({f}(n - 1, here + 1) + look(n)) mod {M};",
            "  mark(1);",
            f"  return (here * 2 + a(n) + {f}(n / 2, seed)) mod {M};",
            "end function;",
        ]
        self.out(f"integer'image({f}({self.rng.randint(0, 6)}, {self.rng.randint(-9, 9)}))", self.stmts)
        self.funcs.append((f + "(abs ({}) mod 4, {})", 2, False))

    def gen_actuals(self):
        """Elements, fields and slices as actuals of out and inout parameters; out parameters of
        unconstrained arrays; functions returning records and null arrays."""
        pr = self.name("upd")
        self.proc_decls += [
            f"procedure {pr}(x : inout integer; y : out integer; z : inout int_arr; w : out bit_vector) is",
            "begin",
            "  y := x * 2;",
            f"  x := (x + z'length) mod {M};",
            "  for i in z'range loop z(i) := z(i) + i; end loop;",
            "  w := (w'range => '0');",
            "  if z'length > 0 then w(w'left) := '1'; end if;",
            "end procedure;",
            f"function {pr}_r(n : integer) return rec is",
            "  variable r : rec := (n, \"0000\", \"xyz\");",
            "begin",
            "  if n mod 2 = 0 then return (n / 2, \"1111\", \"abc\"); end if;",
            "  r.b(n mod 4) := '1';",
            "  return r;",
            "end function;",
            f"function {pr}_a(n : integer) return int_arr is",
            "begin",
            "  if n <= 0 then return (1 to 0 => 0); end if;",
            f"  return {pr}_a(n - 1) & n;",
            "end function;",
        ]
        a, r = self.name("aa"), self.name("rr")
        lo = self.rng.randint(0, 3)
        self.proc_decls += [f"variable {a} : int_arr({lo} to {lo + 4}) := (others => {self.rng.randint(0, 9)});",
                            f"variable {r} : rec := {pr}_r({self.rng.randint(-5, 9)});",
                            f"variable {a}b : bit_vector(5 downto 0);"]
        j = self.rng.randint(lo, lo + 2)
        calls = [f"{pr}({r}.a, {a}({j}), {a}({j + 1} to {j + 2}), {r}.b);",
                 f"{pr}({a}({lo}), {r}.a, {a}, {a}b({self.rng.randint(2, 5)} downto 1));",
                 f"{pr}({a}({lo + 4}), {a}({lo}), {a}({lo + 2} to {lo + 1}), {a}b);"]
        for c in self.rng.sample(calls, self.rng.randint(1, 3)):
            self.stmts.append(c)
            self.out(f"img({a}) & \" \" & img({r}) & \" \" & to_string({a}b)", self.stmts)
        self.out(f"img({pr}_r({self.rng.randint(-5, 9)})) & \" \" & img({pr}_a({self.rng.randint(-1, 5)}))", self.stmts)

    def gen_access_arrays(self):
        t = self.name("ia_ptr")
        self.arch_decls += [f"type {t} is access int_arr;", f"type {t}_ptr is access {t};"]
        p, q = self.name("pa"), self.name("pq")
        n = self.rng.randint(0, 4)
        self.proc_decls += [f"variable {p} : {t};", f"variable {q} : {t}_ptr;"]
        elems = [str(self.rng.randint(-5, 9)) for _ in range(n + 1)]
        self.stmts.append(f"{p} := new int_arr'({', '.join(elems) if n else '0 => ' + elems[0]});")
        self.stmts.append(f"{q} := new {t}'({p});")
        self.stmts.append(f"{q}.all(0) := {q}.all(0) + 1;")
        self.out(f"img({p}.all) & \" \" & integer'image({p}'length) & \" \" & boolean'image({q}.all = {p})", self.stmts)
        self.stmts.append(f"deallocate({p}); {p} := new int_arr({self.rng.randint(0, 3)} to {self.rng.randint(2, 5)});")
        # (the pointer to pointer now holds the deallocated value: it is compared with nothing but null)
        self.out(f"img({p}.all) & \" \" & boolean'image({q}.all = null)", self.stmts)
        self.stmts.append(f"deallocate({q}); {p} := null;")
        self.out(f"boolean'image({p} = null) & \" \" & boolean'image({q} = null)", self.stmts)

    def gen_nested_waits(self):
        """Procedures that wait inside loops, called from loops of procedures that wait too, with signal
        parameters of both modes."""
        sa, sb = self.name("sa"), self.name("sb")
        self.arch_decls += [f"signal {sa}, {sb} : integer := 0;"]
        inner, outer = self.name("tick"), self.name("drive")
        d = self.rng.randint(1, 4)
        self.proc_decls += [
            f"procedure {inner}(signal s : out integer; signal r : in integer; n : integer; variable c : inout integer) is",
            "begin",
            "  for i in 1 to n loop",
            f"    s <= (r + i * {d}) mod {M};",
            f"    wait for {d} ns;",
            "    c := (c * 3 + r) mod 1009;",
            f"    exit when c mod 5 = {self.rng.randint(0, 4)};",
            "  end loop;",
            "end procedure;",
            f"procedure {outer}(k : integer; variable c : inout integer) is",
            "  variable rounds : integer := 0;",
            "begin",
            f"  L: while rounds < k loop",
            "    rounds := rounds + 1;",
            f"    {inner}({sa}, {sb}, rounds, c);",
            f"    {inner}({sb}, {sa}, 2, c);",
            f"    next L when c mod 2 = 0;",
            f"    wait until {sa}'event or {sb}'event for 3 ns;",
            f"    report \"round \" & integer'image(rounds) & \" \" & integer'image(c) & \" \" & time'image(now);",
            "  end loop;",
            "end procedure;",
        ]
        c = self.name("c")
        self.proc_decls.append(f"variable {c} : integer := {self.rng.randint(0, 9)};")
        for _ in range(self.rng.randint(1, 2)):
            self.stmts.append(f"{outer}({self.rng.randint(0, 3)}, {c});")
            self.out(f"integer'image({c}) & \" \" & integer'image({sa}) & \" \" & integer'image({sb}) & \" \" & time'image(now)", self.stmts)

    def gen_strings(self):
        """Recursive functions building strings, and case statements over string selectors."""
        f = self.name("spell")
        self.arch_decls += [
            f"function {f}(n : natural) return string is",
            "begin",
            "  if n = 0 then return \"\"; end if;",
            "  if n mod 3 = 0 then return " + f + "(n / 3) & \"t\"; end if;",
            f"  return {f}(n - 1) & integer'image(n mod 10);",
            "end function;",
            f"function {f}_k(s : string) return integer is",
            "  variable two : string(1 to 2);",
            "begin",
            "  if s'length < 2 then return -1; end if;",
            "  two := s(s'left to s'left + 1);",
            "  case two is",
            "    when \"12\" | \"1t\" => return 1;",
            "    when \"tt\" => return 2;",
            "    when others => return character'pos(two(2)) mod 10;",
            "  end case;",
            "end function;",
        ]
        for _ in range(self.rng.randint(1, 3)):
            n = self.rng.randint(0, 40)
            self.out(f"{f}({n}) & \" \" & integer'image({f}_k({f}({n})))", self.stmts)

    def gen_dynamic_locals(self):
        """Subprograms whose local subtypes, arrays and loop ranges take the bounds of their parameters."""
        f = self.name("span")
        self.arch_decls += [
            f"function {f}(lo, hi : integer) return integer is",
            "  subtype r is integer range lo to hi;",
            "  variable t : int_arr(0 to hi - lo);",
            "  variable n : integer := 0;",
            "begin",
            "  for i in r loop t(i - lo) := i * i mod 101; end loop;",
            "  for i in r'high downto r'low loop",
            "    n := (n * 7 + t(i - lo)) mod 1009;",
            "    next when i mod 2 = 0;",
            "    n := n + 1;",
            "  end loop;",
            "  if t'length = 0 then return -1; end if;",
            "  return n + 10000 * t'length;",
            "end function;",
        ]
        for _ in range(self.rng.randint(1, 3)):
            lo = self.rng.randint(-5, 5)
            self.out(f"integer'image({f}({lit(lo)}, {lit(lo + self.rng.randint(-2, 6))}))", self.stmts)
        self.funcs.append((f + "(({}) mod 5, ({}) mod 7)", 2, True))

    def gen_impure_conditions(self):
        """Impure functions of the process, on its variables, as the conditions of loops and exits."""
        st = self.name("st")
        f = self.name("step")
        self.proc_decls += [f"variable {st} : integer := {self.rng.randint(0, 20)};",
                            f"impure function {f}(d : integer) return boolean is",
                            "begin",
                            f"  {st} := ({st} * 3 + d) mod 31;",
                            f"  return {st} mod 4 /= {self.rng.randint(0, 3)};",
                            "end function;"]
        lab = self.name("I")
        n = self.name("n")
        self.proc_decls.append(f"variable {n} : integer := 0;")
        self.stmts += [f"{n} := 0;",
                       f"{lab}: while {f}(1) loop",
                       f"  {n} := {n} + 1;",
                       f"  exit when {n} > 20;",
                       f"  for j in 0 to 3 loop",
                       f"    next {lab} when {f}(j);",
                       f"    exit {lab} when {st} > 25;",
                       "  end loop;",
                       f"end loop {lab};"]
        self.out(f"integer'image({n}) & \" \" & integer'image({st})", self.stmts)
        # the logical operators of BOOLEAN leave their right operand unevaluated when the left decides
        t = self.name("sc")
        self.proc_decls.append(f"variable {t} : integer := 0;")
        ops = self.rng.sample(["and", "or", "nand", "nor"], 2)
        self.stmts += [f"for i in 0 to 3 loop",
                       f"  if ({st} > {self.rng.randint(5, 25)} {ops[0]} {f}(i)) then {t} := {t} * 2 + 1; end if;",
                       f"  if (i mod 2 = {self.rng.randint(0, 1)} {ops[1]} {f}(i + 1)) then {t} := {t} + 3; end if;",
                       f"  {t} := {t} mod {M};",
                       "end loop;"]
        self.out(f"integer'image({t}) & \" \" & integer'image({st})", self.stmts)

    def gen_queue(self):
        """A protected queue on a linked list, whose functions call each other, emptied by a loop."""
        q = self.name("queue")
        self.arch_decls += [
            f"type {q}_t is protected",
            "  procedure push(v : integer);",
            "  impure function pop return integer;",
            "  impure function empty return boolean;",
            "  impure function size return natural;",
            "end protected;",
            f"type {q}_t is protected body",
            "  variable head, tail : node_ptr;",
            "  variable n : natural := 0;",
            "  procedure push(v : integer) is",
            "    variable c : node_ptr := new node'(v, null);",
            "  begin",
            "    if tail = null then head := c; else tail.next_node := c; end if;",
            "    tail := c;",
            "    n := n + 1;",
            "  end procedure;",
            "  impure function pop return integer is",
            "    variable c : node_ptr := head;",
            "    variable v : integer;",
            "  begin",
            "    v := c.v;",
            "    head := c.next_node;",
            "    if head = null then tail := null; end if;",
            "    deallocate(c);",
            "    n := n - 1;",
            "    return v;",
            "  end function;",
            "  impure function empty return boolean is begin return size = 0; end function;",
            "  impure function size return natural is begin return n; end function;",
            "end protected body;",
            f"shared variable {q} : {q}_t;",
        ]
        s_ = self.name("qs")
        self.proc_decls.append(f"variable {s_} : integer := 0;")
        for _ in range(self.rng.randint(1, 2)):
            k = self.rng.randint(0, 6)
            self.stmts.append(f"for i in 1 to {k} loop {q}.push(i * {self.rng.randint(1, 9)} - {self.rng.randint(0, 9)}); end loop;")
            self.stmts += [f"while not {q}.empty loop", f"  {s_} := ({s_} * 3 + {q}.pop) mod {M};",
                           f"  exit when {q}.size = {self.rng.randint(0, 3)};", "end loop;"]
            self.out(f"integer'image({s_}) & \" \" & integer'image({q}.size)", self.stmts)

    def gen_nested_procs(self):
        """A procedure of the process with a recursive procedure nested in it, which writes the outer
        procedure's variable and a variable of the process."""
        o = self.name("outerp")
        sv = self.name("sv")
        k = self.rng.randint(2, 5)
        self.proc_decls += [
            f"variable {sv} : integer := {self.rng.randint(0, 9)};",
            f"procedure {o}(n : integer) is",
            "  variable acc : integer := n;",
            "  procedure rec(m : integer) is",
            "  begin",
            "    if m <= 0 then return; end if;",
            f"    acc := (acc * {k} + m) mod {M};",
            f"    {sv} := {sv} + 1;",
            "    rec(m - 1);",
            f"    if m mod 2 = 0 then rec(m - 3); end if;",
            "  end procedure;",
            "begin",
            "  rec(n);",
            f"  report \"{o} \" & integer'image(acc) & \" \" & integer'image({sv});",
            "end procedure;",
        ]
        for _ in range(self.rng.randint(1, 2)):
            self.stmts.append(f"{o}({self.rng.randint(-1, 7)});")

    def gen_hot(self):
        """A loop of many iterations around a procedure that waits now and then and calls a recursive
        function, so that code is compiled while frames of it are live."""
        sg, st = self.name("hs"), self.name("hot")
        self.arch_decls.append(f"signal {sg} : integer := 0;")
        f = self.name("hrec")
        self.arch_decls += [
            f"function {f}(n : natural; a : integer) return integer is",
            "begin",
            "  if n = 0 then return a; end if;",
            f"  return ({f}(n - 1, (a * 3 + 1) mod {M}) + {f}(n / 2, a - n)) mod {M};",
            "end function;",
        ]
        acc = self.name("ha")
        w = self.rng.randint(3, 9)
        self.proc_decls += [
            f"variable {acc} : integer := {self.rng.randint(0, 9)};",
            f"procedure {st}(k : integer; variable c : inout integer) is",
            "begin",
            "  for i in 0 to k mod 4 loop",
            f"    {sg} <= ({sg} + i + k) mod {M};",
            f"    if (c + i) mod {w} = 0 then wait for 1 ns; end if;",
            f"    c := (c * 5 + {f}(k mod 6, c) + {sg}) mod {M};",
            "    exit when c mod 11 = 3;",
            "  end loop;",
            "  if c mod 2 = 0 then wait for 0 ns; end if;",
            "end procedure;",
        ]
        n = self.rng.randint(100, 1500)
        self.stmts += [f"for k in 1 to {n} loop", f"  {st}(k, {acc});",
                       f"  if k mod 100 = 0 then report integer'image({acc}) & \" \" & integer'image({sg}) & \" \" & time'image(now); end if;",
                       "end loop;"]

    def gen_deep_nesting(self):
        """Subprograms nested three deep, the innermost recursive and reading both frames around it; a
        recursive function of a record result; a protected method whose loops are left from a case; an
        out parameter of an unconstrained array whose actuals are a slice and a record field."""
        g, b, pt, fl = self.name("g"), self.name("build"), self.name("scan"), self.name("fill")
        k = self.rng.randint(2, 9)
        c = self.rng.sample(range(4), 4)
        self.arch_decls += [
            f"impure function {g}(x : integer) return integer is",
            "  variable a1 : integer := x;",
            "  impure function g2(y : integer) return integer is",
            "    variable a2 : integer := y + a1;",
            "    impure function g3(z : integer) return integer is",
            "    begin",
            f"      if z <= 0 then return a1 * {k} + a2; end if;",
            f"      a2 := (a2 + z) mod {M};",
            "      return (g3(z - 1) + z + a1) mod 1009;",
            "    end function;",
            "  begin",
            "    return g3(y) + a2;",
            "  end function;",
            "begin",
            "  return g2(abs x mod 5) + g2(3) + a1;",
            "end function;",
            f"function {b}(n : natural) return rec is",
            "  variable r : rec;",
            "begin",
            f"  if n = 0 then return ({k}, \"0110\", \"abc\"); end if;",
            f"  r := {b}(n - 1);",
            f"  r.a := (r.a * 2 + n) mod {M};",
            "  r.s := r.s(2 to 3) & character'val(character'pos('a') + n mod 26);",
            "  r.b(n mod 4) := not r.b(n mod 4);",
            "  return r;",
            "end function;",
            f"type {pt}_t is protected",
            "  impure function scan(n : integer) return integer;",
            "end protected;",
            f"type {pt}_t is protected body",
            "  variable hits : integer := 0;",
            "  impure function scan(n : integer) return integer is",
            "  begin",
            "    outer: for i in 0 to n loop",
            "      for j in 0 to i loop",
            "        case (i + j) mod 4 is",
            f"          when {c[0]} => next outer;",
            f"          when {c[1]} => hits := hits + 1;",
            f"          when {c[2]} => exit outer when hits > {self.rng.randint(2, 9)};",
            "          when others => exit;",
            "        end case;",
            "      end loop;",
            "    end loop outer;",
            "    return hits;",
            "  end function;",
            "end protected body;",
            f"shared variable {pt} : {pt}_t;",
            f"procedure {fl}(v : out int_arr; k : integer) is",
            "begin",
            "  for i in v'range loop v(i) := i * k; end loop;",
            "end procedure;",
        ]
        r, a = self.name("r"), self.name("a")
        self.proc_decls += [f"variable {r} : rec;", f"variable {a} : int_arr(0 to 7) := (others => -1);"]
        self.stmts.append(f"{r} := {b}({self.rng.randint(0, 8)});")
        self.out(f"img({r}) & \" \" & integer'image({g}({self.rng.randint(-9, 9)}))", self.stmts)
        self.out(f"integer'image({pt}.scan({self.rng.randint(0, 6)}))", self.stmts)
        self.out(f"integer'image({pt}.scan({self.rng.randint(0, 9)}))", self.stmts)
        lo = self.rng.randint(0, 4)
        self.stmts.append(f"{fl}({a}({lo} to {lo + self.rng.randint(-1, 3)}), {self.rng.randint(-3, 3)});")
        self.out(f"img({a})", self.stmts)

    def gen_waits(self):
        sg = self.name("sig")
        self.arch_decls.append(f"signal {sg} : integer := 0;")
        w = self.name("waiter")
        d = self.rng.randint(1, 5)
        self.proc_decls += [
            f"procedure {w}(n : integer; variable acc : inout integer) is",
            "begin",
            "  for i in 1 to n loop",
            f"    {sg} <= {sg} + i;",
            f"    wait for {d} ns;",
            f"    acc := (acc + {sg}) mod {M};",
            f"    if acc mod 4 = {self.rng.randint(0, 3)} then",
            f"      wait on {sg} for 1 ns;",
            "      return;",
            "    end if;",
            "  end loop;",
            "  wait for 0 ns;",
            "end procedure;",
        ]
        v = self.name("acc")
        self.proc_decls.append(f"variable {v} : integer := {self.rng.randint(0, 9)};")
        self.stmts.append(f"{w}({self.rng.randint(0, 4)}, {v});")
        self.out(f"integer'image({v}) & \" \" & integer'image({sg}) & \" \" & time'image(now)", self.stmts)

    def gen_flow(self):
        """The process's own random statements over a few variables."""
        vs = [self.name("v") for _ in range(self.rng.randint(2, 3))]
        for v in vs:
            self.proc_decls.append(f"variable {v} : integer := {lit(self.rng.randint(-9, 30))};")
        self.local_decls = self.proc_decls
        self.budget = 25
        self.stmts += self.stmts_(Scope(vs, vs), self.rng.randint(2, 4), self.rng.randint(2, 5))
        self.out(" & \" \" & ".join(f"integer'image({v})" for v in vs), self.stmts)

    # ---- one deliberate run error -------------------------------------------------------------------
    def gen_error(self):
        # (a scalar copied back out of its subtype is left out: GHDL places it in the callee's declaration)
        kind = self.rng.choice(["index", "range", "null", "div", "overflow", "return", "actual"])
        depth = self.rng.randint(0, 3)
        at = self.rng.randint(0, 3)
        chain = [self.name("e") for _ in range(depth)]
        if kind == "index":
            decl, bad = "variable ev : bit_vector(0 to 3);", f"ev(k + 4 - {at}) := '1';"
        elif kind == "range":
            decl, bad = "variable ev : integer range 0 to 9 := 0;", "ev := 10 + k;"
        elif kind == "null":
            decl, bad = "variable ev : node_ptr;", "k := k + ev.v;"
        elif kind == "div":
            decl, bad = "variable ev : integer := 1;", f"k := k / (ev * (k - {at}));"
        elif kind == "overflow":
            decl, bad = "variable ev : integer := integer'high - 3;", "k := (ev + k + 4) - 10;"
        elif kind == "return":
            f = self.name("ret")
            self.arch_decls.append(f"function {f}(n : integer) return small is begin return n - 5; end function;")
            decl, bad = "variable ev : integer := 0;", f"ev := {f}(k);"
        else:
            f = self.name("arg")
            self.arch_decls.append(f"function {f}(n : natural) return integer is begin return n; end function;")
            decl, bad = "variable ev : integer := 0;", f"ev := {f}(k - 1 - {at});"
        # the innermost runs a loop whose iteration `at` fails; it is a procedure, a function or a method of a
        # protected type, and the ones around it are procedures and functions
        if self.rng.random() < 0.5:
            body = [f"for i in 0 to 3 loop", f"  k := i;", f"  if i = {at} then {bad} end if;", "  report \"step \" & integer'image(i);", "end loop;"]
        else:
            body = ["while k < 9 loop", f"  if k = {at} then {bad} end if;", "  report \"step \" & integer'image(k);", "  k := k + 1;", "end loop;"]
        if not chain:
            self.proc_decls += ["variable k : integer := 0;", decl]
            self.stmts += body
        else:
            inner = chain[-1]
            how = self.rng.choice(["procedure", "function", "method"])
            if how == "procedure":
                self.arch_decls += [f"procedure {inner}(n : integer) is", "  variable k : integer := 0;", f"  {decl}", "begin"] + ind(body) + ["end procedure;"]
                call = f"{inner}({{}});"
            elif how == "function":
                self.arch_decls += [f"function {inner}(n : integer) return integer is", "  variable k : integer := 0;", f"  {decl}", "begin"] + ind(body) + ["  return k;", "end function;"]
                call = f"report integer'image({inner}({{}}));"
            else:
                self.arch_decls += [f"type {inner}_t is protected", "  procedure run(n : integer);", "end protected;",
                                    f"type {inner}_t is protected body", "  variable k : integer := 0;", f"  {decl}",
                                    "  procedure run(n : integer) is", "  begin"] + ind(body, 2) + ["  end procedure;", "end protected body;",
                                    f"shared variable {inner}_v : {inner}_t;"]
                call = f"{inner}_v.run({{}});"
            for outer in reversed(chain[:-1]):
                if self.rng.random() < 0.5:
                    self.arch_decls += [f"procedure {outer}(n : integer) is", "begin", f"  report \"into {outer}\";", "  " + call.format("n + 1"), "end procedure;"]
                    call = f"{outer}({{}});"
                elif how != "method":  # (a pure function calls no method of a shared variable)
                    self.arch_decls += [f"function {outer}(n : integer) return integer is", "  variable r : integer := n;", "begin",
                                        "  for i in 0 to 1 loop", "    if i = 1 then " + call.format("n + i"), "    end if;", "  end loop;",
                                        "  return r;", "end function;"]
                    call = f"report integer'image({outer}({{}}));"
                else:
                    self.arch_decls += [f"procedure {outer}(n : integer) is", "begin", "  " + call.format("n + 1"), "end procedure;"]
                    call = f"{outer}({{}});"
            self.stmts.append(call.format("0"))
        self.stmts.append('report "after the error";')

    def render(self):
        self.local_decls = self.proc_decls
        gens = [self.gen_functions, self.gen_procedures, self.gen_recursion, self.gen_nested, self.gen_overloads,
                self.gen_composites, self.gen_access, self.gen_protected, self.gen_waits, self.gen_edge_loops,
                self.gen_static_link, self.gen_actuals, self.gen_access_arrays, self.gen_nested_waits, self.gen_strings,
                self.gen_dynamic_locals, self.gen_impure_conditions, self.gen_queue, self.gen_nested_procs, self.gen_hot,
                self.gen_deep_nesting]
        for g in self.rng.sample(gens, self.rng.randint(2, 5)):
            g()
        self.gen_flow()
        if self.rng.random() < 0.5:
            self.gen_flow()
        if self.errors:
            self.gen_error()
        lines = HEADER.splitlines()
        lines += ["library ieee;", "use ieee.std_logic_1164.all;", "use std.textio.all;", "use work.cp.all;", "entity tb is", "end entity;", "architecture test of tb is",
                  "  subtype bv3 is bit_vector(2 downto 0);", "  subtype small is integer range -1 to 2;",
                  "  function to_bv3(n : natural) return bv3 is",
                  "    variable r : bv3;",
                  "  begin",
                  "    for i in r'reverse_range loop r(i) := bit'val((n / 2 ** i) mod 2); end loop;",
                  "    return r;",
                  "  end function;"]
        lines += ["  " + d for d in self.arch_decls]
        lines += ["begin", "  process", "    variable l : line;"]
        lines += ["    " + v for v in self.proc_decls]
        lines += ["  begin"]
        lines += ["    " + s for s in self.stmts]
        lines += ["    wait;", "  end process;", "end architecture;"]
        return "\n".join(lines) + "\n"


def ind(lines, n=1):
    return ["  " * n + s for s in lines]


def generate(seed, errors):
    return Program(random.Random(seed), errors).render()


# ---- the run error: its kind and line, from either tool --------------------------------------------
GHDL_KINDS = [(r"index \(.*\) out of bounds", "index"), (r"bound check failure", "range"), (r"NULL access", "null"),
              (r"overflow detected", "range"), (r"SIGFPE", "div")]
TAVIK_KINDS = [("index does not belong", "index"), ("does not belong to subtype", "range"), ("null access", "null"),
               ("division by zero", "div")]


def ghdl_error(out, err):
    text = out + err
    kind = next((k for pat, k in GHDL_KINDS if re.search(pat, text)), None)
    if kind is None:
        return None
    m = re.search(r"ghdl-mcode:error: .* at tb\.vhd:(\d+)", out) or re.search(r"from: .* at tb\.vhd:(\d+)", out)
    line = m.group(1) if m and kind != "div" else "-"  # GHDL breaks down on a division by zero, without a place
    return kind, line


def tavik_error(err):
    m = re.search(r"^tb\.vhd:(\d+):\d+:@[^:]*:\((?:error|failure)\): (.*)$", err, re.M)
    if not m:
        return None
    kind = next((k for pat, k in TAVIK_KINDS if pat in m.group(2)), m.group(2))
    return kind, m.group(1) if kind != "div" else "-"


def run_with_error(cmd, cwd, env):
    """The driver's run, with the run error (of --errors) turned into a plain line that is compared."""
    rc, out, err = _run(cmd, cwd, env)
    # both tools refusing a program counts as an agreement for the driver, but every program is meant to be
    # valid and, without --errors, to run to its end
    seed = os.path.basename(os.path.dirname(cwd)).split("-")[0][2:]
    if cmd[:2] == ["ghdl", "-a"] and rc != 0:
        print(f"seed {seed}: GHDL does not analyse the program: {err.splitlines()[:1]}", flush=True)
    if cmd[:2] == ["ghdl", "--elab-run"] and rc != 0 and "--errors" not in sys.argv:
        print(f"seed {seed}: GHDL fails the program (status {rc})", flush=True)
    if "--errors" not in sys.argv or rc == 0 or not isinstance(rc, int):
        return rc, out, err
    if cmd[0] == "ghdl" and cmd[1] == "--elab-run":
        e = ghdl_error(out, err)
        cut = out.split("/usr/bin/ghdl-mcode:error:")[0]
        return rc, cut + f"w0: error {e}\n", err
    if cmd[0].endswith("tavik-runner"):
        return rc, out + f"w0: error {tavik_error(err)}\n", err
    return rc, out, err


_run = dv.run

if __name__ == "__main__":
    dv.generate = generate
    dv.run = run_with_error
    # with --all-variants also the default threshold, which compiles code in the middle of a run
    dv.VARIANTS.append(("jit-on-default", '"jit":"on"'))
    if "--keep" not in sys.argv:
        sys.argv += ["--keep", "/tmp/difftest-control"]
    dv.main()
