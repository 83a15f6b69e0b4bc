#!/usr/bin/env python3
"""Random test benches of composite values, run through Tavik and through GHDL and compared.

Usage:
  scripts/difftest-composites.py gen --seed N [--errors]          print the program of seed N
  scripts/difftest-composites.py run --seed N --count M [--errors] [--jobs J] [--build DIR] [--keep DIR]
The driver (runs with jit off and eager, comparison, kept disagreements, default DIR
/tmp/difftest-composites) is the one of difftest-values.py. The programs cover records nested in arrays and
arrays in records; arrays of unconstrained arrays and records with unconstrained fields, constrained by
declarations, by initial values and by partial constraints; aggregates (positional, named, ranges, others,
nested, as targets); slices and slices of slices; concatenations; conversions between closely related array
types; array attributes of multi-dimensional and nested arrays; comparisons; functions returning
unconstrained composites; procedures with composite out and inout parameters; access types to composites;
composite signals assigned by parts; tables indexed by enumeration, boolean and character types. Values are
printed with images that show the bounds and the direction of every array. With --errors each program ends in one deliberate index, length or range failure.
"""
import importlib.util
import os
import random
import sys

_spec = importlib.util.spec_from_file_location("difftest_values", os.path.join(os.path.dirname(os.path.abspath(__file__)), "difftest-values.py"))
dv = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(dv)

lit = dv.int_lit

PACKAGE = """package ct is
  type int_arr is array (integer range <>) of integer;
  type nat_arr is array (natural range <>) of integer;
  type small is range -1000 to 1000;
  type small_arr is array (integer range <>) of small;
  type int_mat is array (integer range <>, integer range <>) of integer;
  type bv_arr is array (natural range <>) of bit_vector;
  type str_arr is array (positive range <>) of string;
  type my_string is array (natural range <>) of character;
  type urec is record n : integer; v : bit_vector; end record;
  type urec_arr is array (natural range <>) of urec;
  type point is record x, y : integer; end record;
  type point_arr is array (natural range <>) of point;
  type box is record tag : character; pts : point_arr(0 to 2); m : int_arr(1 to 3); end record;
  type box_arr is array (integer range <>) of box;
  type deep is record u : urec; rows : bv_arr; tag : integer; end record;
  type deep_arr is array (natural range <>) of deep;
  subtype int3 is int_arr(1 to 3);
  type int_ptr is access int_arr;
  type bv_ptr is access bv_arr;
  type node;
  type node_ptr is access node;
  type node is record val : int_arr(0 to 1); next_node : node_ptr; end record;
  type node_arr is array (natural range <>) of node_ptr;
  type box_ptr is access box;
  type urec_ptr is access urec;
  function bnd(l, r : integer; asc : boolean) return string;
  function img(a : int_arr) return string;
  function img(a : nat_arr) return string;
  function img(a : small_arr) return string;
  function img(a : bv_arr) return string;
  function img(a : str_arr) return string;
  function img(a : my_string) return string;
  function img(p : point) return string;
  function img(a : point_arr) return string;
  function img(b : box) return string;
  function img(a : box_arr) return string;
  function img(r : urec) return string;
  function img(a : urec_arr) return string;
  function img(m : int_mat) return string;
  function img(d : deep) return string;
  function bimg(v : bit_vector) return string;
end package;
package body ct is
  function bnd(l, r : integer; asc : boolean) return string is
  begin
    if asc then
      return "[" & integer'image(l) & " to " & integer'image(r) & "]";
    end if;
    return "[" & integer'image(l) & " downto " & integer'image(r) & "]";
  end function;
  function bimg(v : bit_vector) return string is
  begin
    return bnd(v'left, v'right, v'ascending) & to_string(v);
  end function;
  function img(a : int_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, integer'image(a(i)));
      if i /= a'right then
        write(s, string'(","));
      end if;
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(a : nat_arr) return string is
  begin
    return img(int_arr(a));
  end function;
  function img(a : small_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, small'image(a(i)));
      if i /= a'right then
        write(s, string'(","));
      end if;
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(a : bv_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, bimg(a(i)));
      if i /= a'right then
        write(s, string'(","));
      end if;
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(a : str_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, bnd(a(i)'left, a(i)'right, a(i)'ascending) & '"' & a(i) & '"');
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(a : my_string) return string is
  begin
    return bnd(a'left, a'right, a'ascending) & string(a);
  end function;
  function img(p : point) return string is
  begin
    return "<" & integer'image(p.x) & "," & integer'image(p.y) & ">";
  end function;
  function img(a : point_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, img(a(i)));
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(b : box) return string is
  begin
    return "{" & b.tag & " " & img(b.pts) & " " & img(b.m) & "}";
  end function;
  function img(a : box_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, img(a(i)));
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(r : urec) return string is
  begin
    return "{" & integer'image(r.n) & " " & bimg(r.v) & "}";
  end function;
  function img(a : urec_arr) return string is
    variable s : line;
  begin
    write(s, bnd(a'left, a'right, a'ascending) & "(");
    for i in a'range loop
      write(s, img(a(i)));
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(m : int_mat) return string is
    variable s : line;
  begin
    write(s, bnd(m'left(1), m'right(1), m'ascending(1)) & bnd(m'left(2), m'right(2), m'ascending(2)) & "(");
    for i in m'range(1) loop
      write(s, string'("("));
      for j in m'range(2) loop
        write(s, integer'image(m(i, j)) & " ");
      end loop;
      write(s, string'(")"));
    end loop;
    write(s, string'(")"));
    return s.all;
  end function;
  function img(d : deep) return string is
  begin
    return "{" & img(d.u) & " " & img(d.rows) & " " & integer'image(d.tag) & "}";
  end function;
end package body;
"""


class Rng:
    """An index range: left, right, ascending; its length and its indices from left to right."""

    def __init__(self, left, length, asc):
        self.left, self.length, self.asc = left, length, asc
        self.right = left + length - 1 if asc else left - length + 1
        self.indices = list(range(left, self.right + 1)) if asc else list(range(left, self.right - 1, -1))

    def text(self):
        return f"{lit(self.left)} {'to' if self.asc else 'downto'} {lit(self.right)}"

    def sub(self, a, b):
        """The slice text of the indices at positions a .. b (b < a gives a null slice)."""
        if b < a:
            i = self.indices[a] if a < self.length else (self.right + (1 if self.asc else -1))
            j = i - 1 if self.asc else i + 1
        else:
            i, j = self.indices[a], self.indices[b]
        return f"{lit(i)} {'to' if self.asc else 'downto'} {lit(j)}", i, j


class Program:
    def __init__(self, rng, errors):
        self.rng = rng
        self.errors = errors
        self.arch_decls = []
        self.vars = []
        self.stmts = []
        self.counter = 0

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def out(self, text_expr):
        if self.rng.random() < 0.7:
            self.stmts.append(f'report "{self.name("r")}: " & {text_expr};')
        else:
            self.stmts.append(f"write(l, string'(\"{self.name('w')}: \") & {text_expr});")
            self.stmts.append("writeline(output, l);")

    def var(self, typ, init=None, prefix="v", kind="variable"):
        n = self.name(prefix)
        self.vars.append(f"{kind} {n} : {typ}" + (f" := {init};" if init is not None else ";"))
        return n

    def const(self, typ, init):
        return self.var(typ, init, "c", "constant")

    def range_(self, lo=-5, hi=8, minlen=1, maxlen=5, nonneg=False):
        n = self.rng.randint(minlen, maxlen)
        asc = self.rng.random() < 0.6
        lo = max(lo, 0) if nonneg else lo
        left = self.rng.randint(lo, hi)
        if not asc and left - n + 1 < lo:
            left = lo + n - 1
        return Rng(left, n, asc)

    def ints(self, n):
        return [self.rng.randint(-20, 20) for _ in range(n)]

    def bits(self, n):
        return '"' + "".join(self.rng.choice("01") for _ in range(n)) + '"'

    def int_agg(self, r, values=None, others_ok=True):
        """An aggregate of r.length integers over the range r, in one of several forms; without others_ok
        (where no subtype gives the bounds) only named forms, whose choices give them."""
        vs = values if values is not None else self.ints(r.length)
        forms = ["positional", "named", "others"] if others_ok else ["named"]
        if r.length >= 3:
            forms.append("range")
        form = self.rng.choice(forms)
        if form == "positional" and r.length > 1:
            return "(" + ", ".join(lit(v) for v in vs) + ")"
        if form == "others" or (form == "positional" and others_ok):
            k = self.rng.randrange(r.length)
            return f"({lit(r.indices[k])} => {lit(vs[k])}, others => {lit(vs[0])})" if r.length > 1 else f"(others => {lit(vs[0])})"
        if form == "range":
            a = self.rng.randint(0, r.length - 2)
            b = self.rng.randint(a + 1, r.length - 1)
            s, _, _ = r.sub(a, b)
            rest = [f"{lit(r.indices[k])} => {lit(vs[k])}" for k in range(r.length) if not a <= k <= b]
            parts = rest + [f"{s} => {lit(vs[a])}"]
            self.rng.shuffle(parts)
            return "(" + ", ".join(parts) + ")"
        parts = [f"{lit(i)} => {lit(v)}" for i, v in zip(r.indices, vs)]
        self.rng.shuffle(parts)
        return "(" + ", ".join(parts) + ")"

    # ---- arrays of unconstrained arrays -----------------------------------------------------------
    def gen_array_elements(self):
        n, w = self.rng.randint(1, 4), self.rng.randint(1, 5)
        outer = self.range_(0, 5, n, n, nonneg=True)
        inner = self.range_(0, 7, w, w, nonneg=True)
        rows = [self.bits(w) for _ in range(n)]
        agg = "(" + ", ".join(rows) + ")" if n > 1 else f"(0 => {rows[0]})"
        agg3 = agg if n > 1 else f"({outer.left} => {rows[0]})"
        a = self.var(f"bv_arr({outer.text()})({inner.text()})")
        for k in range(n):
            self.stmts.append(f"{a}({lit(outer.indices[k])}) := {rows[k]};")
        self.out(f"img({a}) & integer'image({a}'element'left) & integer'image({a}'element'length)")
        c1 = self.const(f"bv_arr(open)({inner.text()})", agg)
        self.out(f"img({c1}) & integer'image({c1}'length) & boolean'image({c1}'element'ascending)")
        c2 = self.const("bv_arr", agg)
        self.out(f"img({c2}) & integer'image({c2}(0)'high)")
        c3 = self.const(f"bv_arr({outer.text()})", agg3)
        self.out(f"img({c3}) & \" \" & boolean'image({c3} = {a}) & boolean'image({c1} = {c2})")
        st = self.name("st")
        self.arch_decls.append(f"subtype {st} is bv_arr(open)({inner.text()});")
        b = self.var(f"{st}({outer.text()})", f"(others => (others => '{self.rng.choice('01')}'))")
        k = self.rng.randrange(n)
        j = self.rng.randrange(w)
        self.stmts.append(f"{b}({lit(outer.indices[k])})({lit(inner.indices[j])}) := '1';")
        self.stmts.append(f"{b}({lit(outer.indices[n - 1 - k])}) := {c1}({n - 1 - k});")
        self.out(f"img({b}) & integer'image({st}'element'length)")
        # strings of an unconstrained element type, constrained by the declaration
        sl = self.rng.randint(1, 4)
        s = self.var(f"str_arr(1 to 2)(1 to {sl})", f"(others => ({sl} => 'z', others => 'a'))")
        word = "".join(self.rng.choice("xyz") for _ in range(sl))
        self.stmts.append(f"{s}(2) := \"{word}\";")
        self.out(f"img({s}) & {s}(1) & {s}(2)({sl})")
        # two-level: an array of records whose field is unconstrained
        ua = self.var(f"urec_arr(0 to 1)(v({inner.text()}))")
        self.stmts.append(f"{ua}(0) := (n => {n}, v => {rows[0]}); {ua}(1).v := {rows[-1]}; {ua}(1).n := {w};")
        self.out(f"img({ua}) & integer'image({ua}(1).v'right)")

    # ---- records with unconstrained fields --------------------------------------------------------
    def gen_record_fields(self):
        w = self.rng.randint(1, 6)
        r = self.range_(0, 9, w, w, nonneg=True)
        v = self.var(f"urec(v({r.text()}))")
        bits = self.bits(w)
        self.stmts.append(f"{v}.v := {bits}; {v}.n := {self.rng.randint(-9, 9)};")
        self.out(f"img({v}) & integer'image({v}.v'length)")
        c = self.const("urec", f"(n => {w}, v => {bits})")
        self.out(f"img({c}) & boolean'image({c}.v'ascending) & boolean'image({c} = {v})")
        st = self.name("ur")
        self.arch_decls.append(f"subtype {st} is urec(v({r.text()}));")
        v2 = self.var(st, f"(n => 1, v => (others => '1'))")
        k = self.rng.randrange(w)
        self.stmts.append(f"{v2}.v({lit(r.indices[k])}) := '0';")
        self.out(f"img({v2}) & boolean'image({v2} /= {v})")
        self.stmts.append(f"{v2} := {v};")
        self.out(f"img({v2}) & boolean'image({v2} = {v})")
        # a record field taking its range from a function
        f = self.name("mk")
        self.arch_decls += [
            f"function {f}(n : natural; b : bit) return urec is",
            f"  variable r : urec(v(n - 1 downto 0));",
            "begin",
            "  r.n := n; r.v := (others => b);",
            "  if n > 1 then r.v(0) := not b; end if;",
            "  return r;",
            "end function;",
        ]
        n = self.rng.randint(1, 5)
        c2 = self.const("urec", f"{f}({n}, '{self.rng.choice('01')}')")
        self.out(f"img({c2}) & img({f}({self.rng.randint(1, 4)}, '1'))")

    # ---- records in arrays, arrays in records -----------------------------------------------------
    def gen_nested(self):
        r = self.range_(-3, 4, 1, 3)
        b = self.var(f"box_arr({r.text()})")
        for i in r.indices:
            tag = self.rng.choice("abcxyz")
            if self.rng.random() < 0.5:
                pts = "(" + ", ".join(f"({lit(x)}, {lit(y)})" for x, y in (self.ints(2) for _ in range(3))) + ")"
                m = self.int_agg(Rng(1, 3, True))
                self.stmts.append(f"{b}({lit(i)}) := (tag => '{tag}', pts => {pts}, m => {m});")
            else:
                self.stmts.append(f"{b}({lit(i)}).tag := '{tag}'; {b}({lit(i)}).pts(1).y := {lit(self.ints(1)[0])}; {b}({lit(i)}).m(2 to 3) := ({lit(self.ints(1)[0])}, 7);")
        self.out(f"img({b})")
        i, j = self.rng.choice(r.indices), self.rng.choice(r.indices)
        self.stmts.append(f"{b}({lit(i)}).pts := {b}({lit(j)}).pts(1 to 2) & {b}({lit(i)}).pts(0);")
        self.stmts.append(f"{b}({lit(j)}).m := {b}({lit(i)}).m(2 to 3) & {b}({lit(j)}).m(1);")
        self.out(f"img({b}({lit(i)})) & img({b}({lit(j)})) & boolean'image({b}({lit(i)}) = {b}({lit(j)}))")
        p = self.var("point", f"(y => {lit(self.ints(1)[0])}, x => 3)")
        q = self.var("point")
        self.stmts.append(f"{q} := {b}({lit(i)}).pts(2); {b}({lit(j)}).pts(0) := {p};")
        self.out(f"img({q}) & img({b}({lit(j)}).pts) & integer'image({b}({lit(j)}).pts(0).y + {b}'length)")
        c = self.const("box", f"(tag => 'k', pts => (others => (1, 2)), m => (others => 0))")
        self.out(f"img({c}) & boolean'image({c}.pts(0) = (1, 2)) & boolean'image({c}.pts(1 to 2) = point_arr'((1, 2), (1, 2)))")

    # ---- aggregates -------------------------------------------------------------------------------
    def gen_aggregates(self):
        r = self.range_()
        a = self.var(f"int_arr({r.text()})", self.int_agg(r))
        self.out(f"img({a})")
        self.stmts.append(f"{a} := {self.int_agg(r)};")
        self.out(f"img({a})")
        # unconstrained constants take the bounds of their aggregates
        n = self.rng.randint(1, 4)
        start = self.rng.randint(-3, 5)
        named = ", ".join(f"{lit(start + k)} => {lit(v)}" for k, v in enumerate(self.ints(n)))
        c1 = self.const("int_arr", f"({named})")
        c2 = self.const("nat_arr", "(" + ", ".join(lit(v) for v in self.ints(n + 1)) + ")")
        self.out(f"img({c1}) & img({c2})")
        c3 = self.const("nat_arr", f"({abs(start)} to {abs(start) + n} => {self.rng.randint(0, 9)})")
        self.out(f"img({c3}) & integer'image({c3}'low)")
        # two-dimensional and nested aggregates
        r1, r2 = self.range_(-2, 3, 1, 3), self.range_(0, 4, 1, 3)
        rows = []
        for _ in range(r1.length):
            rows.append("(" + ", ".join(lit(v) for v in self.ints(r2.length)) + ")" if r2.length > 1 else f"(others => {self.rng.randint(0, 5)})")
        agg = "(" + ", ".join(rows) + ")" if r1.length > 1 else f"(others => {rows[0]})"
        m = self.var(f"int_mat({r1.text()}, {r2.text()})", agg)
        self.out(f"img({m})")
        self.stmts.append(f"{m} := (others => (others => {self.rng.randint(0, 9)}));")
        self.stmts.append(f"{m}({lit(r1.indices[-1])}, {lit(r2.indices[0])}) := -1;")
        self.out(f"img({m})")
        # aggregates as targets
        x, y = self.var("integer", "1"), self.var("integer", "2")
        self.stmts.append(f"({x}, {y}) := point'({y}, {x} + 10);")
        self.out(f"integer'image({x}) & integer'image({y})")
        p = self.var("point", "(5, 6)")
        self.stmts.append(f"(y => {x}, x => {y}) := {p};")
        self.out(f"integer'image({x}) & integer'image({y})")
        b1, b2 = self.var("bit"), self.var("bit")
        bv = self.var("bit_vector(0 to 2)", self.bits(3))
        self.stmts.append(f"({b1}, {b2}, {bv}(0)) := {bv};")
        self.out(f"bit'image({b1}) & bit'image({b2}) & to_string({bv})")
        w1 = self.rng.randint(1, 3)
        w2 = self.rng.randint(1, 3)
        s1, s2 = self.var(f"bit_vector({w1 - 1} downto 0)"), self.var(f"bit_vector(1 to {w2})")
        self.stmts.append(f"({s1}, {s2}) := bit_vector'({self.bits(w1 + w2)});")
        self.out(f"to_string({s1}) & \" \" & to_string({s2})")
        # an aggregate of arrays and elements
        c4 = self.const("bit_vector", f"({s2}, '1', {s1})")
        self.out(f"bimg({c4})")

    # ---- slices -----------------------------------------------------------------------------------
    def gen_slices(self):
        r = self.range_(-4, 10, 3, 8)
        vs = self.ints(r.length)
        a = self.var(f"int_arr({r.text()})", "(" + ", ".join(lit(v) for v in vs) + ")")
        for _ in range(self.rng.randint(2, 4)):
            i = self.rng.randint(0, r.length - 1)
            j = self.rng.randint(i - 1, r.length - 1)
            s, li, ri = r.sub(i, j)
            text = f"img({a}({s}))"
            if j - i >= 1:
                sr = Rng(li, j - i + 1, r.asc)
                k = self.rng.randint(0, sr.length - 1)
                m = self.rng.randint(k - 1, sr.length - 1)
                s2, _, _ = sr.sub(k, m)
                text += f" & img({a}({s})({s2})) & integer'image({a}({s})({s2})'length)"
            self.out(text)
        # an overlapping slice assignment
        n = self.rng.randint(1, r.length - 1)
        d = self.rng.randint(1, r.length - n)
        if self.rng.random() < 0.5:
            dst, _, _ = r.sub(0, n - 1)
            src, _, _ = r.sub(d, d + n - 1)
        else:
            dst, _, _ = r.sub(d, d + n - 1)
            src, _, _ = r.sub(0, n - 1)
        self.stmts.append(f"{a}({dst}) := {a}({src});")
        self.out(f"img({a})")
        # slices of bit vectors and strings, with a variable bound
        bn = self.rng.randint(2, 8)
        b = self.var(f"bit_vector({bn - 1} downto 0)", self.bits(bn))
        k = self.var("integer", str(self.rng.randint(0, bn - 1)))
        self.out(f"bimg({b}({k} downto 0)) & bimg({b}({bn - 1} downto {k})) & bimg({b}({k} downto {k} + 1))")
        s = self.var("string(1 to 6)", '"abcdef"')
        self.stmts.append(f"{s}(2 to 4) := {s}(4 to 6); {s}(5 to 6)(6) := 'Z';")
        self.out(f"{s} & {s}(3 to 5)(4 to 5) & integer'image({s}(4 to 3)'length)")
        ba = self.var("bv_arr(0 to 3)(2 downto 0)", "(\"001\", \"010\", \"011\", \"100\")")
        self.out(f"img({ba}(1 to 2)) & bimg({ba}(3)(1 downto 0)) & img({ba}(2 to 1))")

    # ---- concatenation ----------------------------------------------------------------------------
    def gen_concat(self):
        ra = self.range_(0, 6, 0, 4, nonneg=True)
        rb = self.range_(-3, 6, 0, 4)
        a = self.var(f"nat_arr({ra.text()})" if ra.length else "nat_arr(1 to 0)", self.int_agg(ra) if ra.length else None)
        b = self.var(f"int_arr({rb.text()})" if rb.length else "int_arr(3 downto 4)", self.int_agg(rb) if rb.length else None)
        # the left operand gives the left bound and the direction: a descending one needs room below it
        total = ra.length + rb.length
        safe = ra.length == 0 or ra.asc or ra.left - total + 1 >= 0
        cases = [
            f"img({b} & 5)", f"img(5 & {b})", f"img(1 & 2 & {b})", f"img(int_arr'(7 downto 8 => 0) & 4)",
            f"img(nat_arr'(4 => 3) & 9)", f"img(int_arr'(2, 3) & {b})",
        ]
        # (GHDL breaks down on the concatenation of two null arrays)
        if rb.length:
            cases += [f"img({b} & {b})", f"img(int_arr'(1 to 0 => 0) & {b})", f"img({b} & int_arr'(7 downto 8 => 0))"]
        if safe:
            cases += [f"img({a} & nat_arr'(1, 2))", f"img({a} & 0)"]
            if ra.length:
                cases.append(f"img({a} & {a})")
        for e in self.rng.sample(cases, self.rng.randint(2, 5)):
            self.out(e)
        c = self.const("int_arr", f"{b} & 8 & {b}")
        self.out(f"img({c}) & integer'image({c}'length)")
        # bit vectors and strings
        x = self.var("bit_vector(3 downto 1)", self.bits(3))
        y = self.var("bit_vector(0 to 1)", self.bits(2))
        self.out(f"bimg({x} & {y}) & bimg({y} & {x}) & bimg('1' & {y}) & bimg({x}(2 downto 1) & '0') & bimg(\"\" & {y})")
        s = self.var("string(3 to 5)", '"pqr"')
        self.out(f"{s} & 'a' & {s}(4 to 3) & \"\" & ('b' & 'c')")
        z = self.var("bv_arr(0 to 1)(1 downto 0)", '("01", "10")')
        self.out(f"img({z} & {z}) & img({z} & \"11\") & img(bv_arr'(0 => \"00\") & {z}(1))")
        ba = self.var("box_arr(2 downto 1)")
        self.out(f"img({ba}(1) & {ba})")
        self.stmts.append(f"{ba} := {ba}(1) & box'(tag => 'q', pts => (others => (0, 0)), m => (3, 2, 1));")
        self.out(f"img({ba})")

    # ---- conversions between closely related arrays -----------------------------------------------
    def gen_convert(self):
        r = self.range_(0, 8, 1, 5, nonneg=True)
        vs = [self.rng.randint(-900, 900) for _ in range(r.length)]
        a = self.var(f"int_arr({r.text()})", "(" + ", ".join(lit(v) for v in vs) + ")" if r.length > 1 else f"(others => {lit(vs[0])})")
        self.out(f"img(nat_arr({a})) & img(int_arr(nat_arr({a})))")
        n = r.length
        st = self.name("nd")
        self.arch_decls.append(f"subtype {st} is nat_arr({n + 2} downto 3);")
        self.out(f"img({st}({a}))")
        st2 = self.name("sa")
        self.arch_decls.append(f"subtype {st2} is int_arr(-1 downto -{n});")
        sm = self.var(st2)
        self.stmts.append(f"{sm} := {st2}({a});")
        self.out(f"img({sm}) & integer'image(integer({sm}(-1)) + 1)")
        # arrays of unconstrained elements, with the element subtype of the target
        w = self.rng.randint(1, 4)
        bv = self.var(f"bv_arr(1 to 2)({w - 1} downto 0)", f"({self.bits(w)}, {self.bits(w)})")
        st3 = self.name("b2")
        # (GHDL breaks down on conversions of arrays of unconstrained arrays into unconstrained types)
        self.arch_decls.append(f"subtype {st3} is bv_arr(5 downto 4)(1 to {w});")
        self.out(f"img({st3}({bv}))")
        # strings
        s = self.var("string(2 to 4)", '"abc"')
        ms = self.var("my_string(4 downto 2)")
        self.stmts.append(f"{ms} := my_string({s});")
        self.out(f"img({ms}) & img(my_string({s})) & string({ms})")
        # element type changes in two dimensions are not closely related; matrices keep their own type
        mt = self.var("int_mat(0 to 1, 1 to 2)", "((1, 2), (3, 4))")
        self.out(f"img(int_mat({mt}))")

    # ---- attributes -------------------------------------------------------------------------------
    def gen_attributes(self):
        r1, r2 = self.range_(-3, 5, 1, 4), self.range_(-3, 5, 1, 4)
        m = self.var(f"int_mat({r1.text()}, {r2.text()})", "(others => (others => 0))")
        parts = []
        for d in (1, 2):
            parts.append(f"integer'image({m}'left({d})) & integer'image({m}'right({d})) & integer'image({m}'low({d})) & integer'image({m}'high({d})) & integer'image({m}'length({d})) & boolean'image({m}'ascending({d}))")
        self.out(" & \" \" & ".join(parts))
        k = self.var("integer", "0")
        self.stmts.append(f"for i in {m}'range(1) loop for j in {m}'reverse_range(2) loop {k} := {k} + 1; {m}(i, j) := {k} * (i - j); end loop; end loop;")
        self.out(f"img({m}) & integer'image({m}'length)")
        t = self.var(f"{m}'subtype")
        self.stmts.append(f"{t} := {m};")
        self.out(f"img({t}) & integer'image({t}'high(1))")
        w = self.rng.randint(1, 5)
        ri = self.range_(0, 9, w, w, nonneg=True)
        x = self.var(f"bv_arr(0 to 2)({ri.text()})")
        self.out(f"integer'image({x}'element'left) & integer'image({x}'element'right) & integer'image({x}'element'length) & boolean'image({x}'element'ascending) & integer'image({x}(1)'low) & integer'image({x}(1)'high)")
        s = self.var("integer", "0")
        self.stmts.append(f"for i in {x}'element'reverse_range loop {s} := {s} * 10 + i; end loop;")
        self.stmts.append(f"for i in {x}(0)'range loop {s} := {s} + i; end loop;")
        self.out(f"integer'image({s})")
        y = self.var(f"{x}'element", f"(others => '1')")
        self.out(f"bimg({y}) & integer'image({x}'subtype'length)")
        b = self.var("box_arr(3 downto 1)")
        self.out(f"integer'image({b}(2).pts'high) & integer'image({b}(1).pts'length) & integer'image({b}(1).m'right) & integer'image({b}'low)")
        u = self.var(f"urec(v({ri.text()}))")
        self.out(f"integer'image({u}.v'left) & integer'image({u}.v'length) & boolean'image({u}.v'ascending)")

    # ---- comparisons ------------------------------------------------------------------------------
    def gen_compare(self):
        n = self.rng.randint(1, 4)
        base = self.ints(n)
        r1, r2 = Rng(self.rng.randint(-3, 3), n, True), Rng(self.rng.randint(-3, 3), n, False)
        a = self.var(f"int_arr({r1.text()})", self.int_agg(r1, base))
        other = list(base)
        if self.rng.random() < 0.5:
            other[self.rng.randrange(n)] += self.rng.choice([-1, 1])
        b = self.var(f"int_arr({r2.text()})", self.int_agg(r2, other))
        self.out(f"boolean'image({a} = {b}) & boolean'image({a} /= {b}) & boolean'image({a} < {b}) & boolean'image({a} <= {b}) & boolean'image({a} > {b}) & boolean'image({a} >= {b})")
        self.out(f"boolean'image({a} < {a}({a}'left to {a}'left)) & boolean'image({a}({a}'left to {a}'left - 1) < {a}) & boolean'image({a} = int_arr'(1 to 0 => 0))")
        self.out(f"img(maximum({a}, {b})) & img(minimum({a}, {b})) & integer'image(maximum({a})) & integer'image(minimum({b}))")
        p, q = self.var("point", f"({self.rng.randint(0, 2)}, 1)"), self.var("point", f"({self.rng.randint(0, 2)}, 1)")
        self.out(f"boolean'image({p} = {q}) & boolean'image({p} /= {q}) & boolean'image({p} = (x => {p}.x, y => 1))")
        u, v = self.var("urec(v(0 to 2))", f"(1, {self.bits(3)})"), self.var("urec(v(5 downto 3))", f"(1, {self.bits(3)})")
        self.out(f"boolean'image({u} = {v}) & boolean'image({u}.v < {v}.v) & boolean'image({u}.v = {v}.v)")
        x, y = self.var("bv_arr(0 to 1)(1 to 2)", '("01", "10")'), self.var("bv_arr(1 downto 0)(3 downto 2)", f"({self.bits(2)}, \"10\")")
        self.out(f"boolean'image({x} = {y}) & boolean'image({x}(0) = {y}(1))")
        s = self.var("string(1 to 3)", '"abc"')
        self.out(f"boolean'image({s} < \"abd\") & boolean'image({s} > \"ab\") & boolean'image({s}(2 to 3) = \"bc\") & boolean'image(my_string({s}) >= my_string'(\"abc\"))")
        ba = self.var("box_arr(0 to 1)")
        self.stmts.append(f"{ba}(1).m(3) := {self.rng.randint(-1, 1)};")
        self.out(f"boolean'image({ba}(0) = {ba}(1)) & boolean'image({ba}(0).pts = {ba}(1).pts)")

    # ---- functions returning unconstrained composites ---------------------------------------------
    def gen_functions(self):
        f = self.name("iota")
        g = self.name("rev")
        h = self.name("rows")
        self.arch_decls += [
            f"function {f}(l, r : integer; asc : boolean) return int_arr is",
            "  variable up : int_arr(l to r);",
            "  variable down : int_arr(l downto r);",
            "begin",
            "  if asc then",
            "    for i in up'range loop up(i) := i * 3; end loop;",
            "    return up;",
            "  end if;",
            "  for i in down'range loop down(i) := i * 2; end loop;",
            "  return down;",
            "end function;",
            f"function {g}(a : int_arr) return int_arr is",
            "  variable r : int_arr(a'reverse_range);",
            "begin",
            "  for i in a'range loop r(i) := a(a'left + a'right - i); end loop;",
            "  return r;",
            "end function;",
            f"function {h}(n, w : natural) return bv_arr is",
            "  variable r : bv_arr(1 to n)(w - 1 downto 0) := (others => (others => '0'));",
            "begin",
            "  for i in r'range loop r(i)(i mod w) := '1'; end loop;",
            "  return r;",
            "end function;",
        ]
        for _ in range(self.rng.randint(2, 4)):
            left = self.rng.randint(-4, 6)
            asc = self.rng.random() < 0.5
            n = self.rng.randint(0, 4)
            right = left + n - 1 if asc else left - n + 1
            call = f"{f}({lit(left)}, {lit(right)}, {str(asc).lower()})"
            e = self.rng.choice([f"img({call})", f"img({g}({call}))", f"img({g}({g}({call})))"])
            if n >= 2:
                e = self.rng.choice([e, f"img({call}({lit(left)} {'to' if asc else 'downto'} {lit(left + 1 if asc else left - 1)}))", f"integer'image({call}({lit(right)}))"])
            self.out(e)
        n, w = self.rng.randint(1, 4), self.rng.randint(1, 4)
        c = self.const("bv_arr", f"{h}({n}, {w})")
        self.out(f"img({c}) & img({h}({w}, {n}))")
        v = self.var(f"bv_arr(0 to {n - 1})({w + 2} downto 3)")
        self.stmts.append(f"{v} := {h}({n}, {w});")
        self.out(f"img({v})")
        # a function on a record and its result in an expression
        k = self.name("flip")
        self.arch_decls += [
            f"function {k}(p : point_arr) return point_arr is",
            "  variable r : point_arr(p'range);",
            "begin",
            "  for i in p'range loop r(i) := (p(i).y, p(i).x); end loop;",
            "  return r;",
            "end function;",
        ]
        pa = self.var("point_arr(2 to 3)", f"(({self.rng.randint(0, 9)}, 1), (2, {self.rng.randint(0, 9)}))")
        self.out(f"img({k}({pa})) & img({k}({pa})(3)) & img({k}({k}({pa}) & {pa}(2)))")

    # ---- procedures with composite out and inout parameters --------------------------------------
    def gen_procedures(self):
        fill, swap, bump, grow = self.name("fill"), self.name("swap"), self.name("bump"), self.name("grow")
        self.arch_decls += [
            f"procedure {fill}(v : out int_arr; k : integer) is",
            "begin",
            "  for i in v'range loop v(i) := k * i; end loop;",
            "end procedure;",
            f"procedure {swap}(a, b : inout int_arr) is",
            "  constant t : int_arr(a'range) := a;",
            "begin",
            "  a := b; b := t;",
            "end procedure;",
            f"procedure {bump}(r : inout urec; b : out box) is",
            "begin",
            "  r.n := r.n + r.v'length; r.v := not r.v;",
            "  b.tag := 'b'; b.pts := (others => (r.n, r.v'left)); b.m := (r.v'length, r.v'right, r.n);",
            "end procedure;",
            f"procedure {grow}(s : inout bv_arr; p : out point) is",
            "begin",
            "  for i in s'range loop s(i) := s(i)(s(i)'left - 1 downto s(i)'right) & '1'; end loop;",
            "  p := (s'length, s(s'left)'length);",
            "end procedure;",
        ]
        r = self.range_(-3, 6, 1, 5)
        a = self.var(f"int_arr({r.text()})")
        self.stmts.append(f"{fill}({a}, {self.rng.randint(-3, 3)});")
        self.out(f"img({a})")
        s, _, _ = r.sub(0, self.rng.randint(0, r.length - 1))
        self.stmts.append(f"{fill}({a}({s}), 100);")
        self.out(f"img({a})")
        r2 = Rng(self.rng.randint(0, 5), r.length, not r.asc)
        b = self.var(f"int_arr({r2.text()})", self.int_agg(r2))
        self.stmts.append(f"{swap}({a}, {b});")
        self.out(f"img({a}) & img({b})")
        w = self.rng.randint(1, 4)
        u = self.var(f"urec(v({w - 1} downto 0))", f"(2, {self.bits(w)})")
        bx = self.var("box")
        self.stmts.append(f"{bump}({u}, {bx});")
        self.out(f"img({u}) & img({bx})")
        ba = self.var("box_arr(0 to 1)")
        self.stmts.append(f"{bump}({u}, {ba}(1));")
        self.out(f"img({ba})")
        w2 = self.rng.randint(2, 4)
        g = self.var(f"bv_arr(0 to 1)({w2} downto 1)", f"({self.bits(w2)}, {self.bits(w2)})")
        p = self.var("point")
        self.stmts.append(f"{grow}({g}, {p});")
        self.out(f"img({g}) & img({p})")

    # ---- access types to composites --------------------------------------------------------------
    def gen_access(self):
        p = self.var("int_ptr")
        n = self.rng.randint(1, 4)
        r = Rng(self.rng.randint(-2, 6), n, True)  # a named aggregate of an unconstrained type ascends
        self.stmts.append(f"{p} := new int_arr'{self.int_agg(r, others_ok=False)};")
        self.out(f"img({p}.all) & integer'image({p}'length) & integer'image({p}.all'left) & integer'image({p}({lit(r.indices[-1])}))")
        self.stmts.append(f"{p}({lit(r.indices[0])}) := 77;")
        self.out(f"img({p}.all({r.sub(0, 0)[0]})) & img({p}.all)")
        q = self.var("int_ptr")
        self.stmts.append(f"{q} := new int_arr({r.text()});")
        self.out(f"img({q}.all) & boolean'image({q}.all = {p}.all)")
        self.stmts.append(f"{q}.all := {p}.all; deallocate({p});")
        self.out(f"img({q}.all) & boolean'image({p} = null)")
        bp = self.var("box_ptr")
        self.stmts.append(f"{bp} := new box'(tag => 'p', pts => ((1, 2), (3, 4), (5, 6)), m => (7, 8, 9));")
        self.stmts.append(f"{bp}.pts(1).x := {bp}.m(2); {bp}.all.m(3) := {self.rng.randint(-5, 5)};")
        self.out(f"img({bp}.all) & img({bp}.pts(2)) & integer'image({bp}.m'length)")
        up = self.var("urec_ptr")
        w = self.rng.randint(1, 5)
        self.stmts.append(f"{up} := new urec'(n => {w}, v => {self.bits(w)});")
        self.out(f"img({up}.all) & integer'image({up}.v'length) & bimg({up}.v)")
        self.stmts.append(f"{up}.v := not {up}.v;")
        self.out(f"img({up}.all)")

    # ---- composite signals assigned by parts ------------------------------------------------------
    def gen_signals(self):
        sb, sv, su, sp, sm = self.name("sb"), self.name("sv"), self.name("su"), self.name("sp"), self.name("sm")
        w = self.rng.randint(2, 5)
        self.arch_decls += [
            f"signal {sb} : box_arr(0 to 1);",
            f"signal {sv} : bv_arr(0 to 2)({w - 1} downto 0);",
            f"signal {su} : urec(v(1 to {w}));",
            f"signal {sp} : point;",
            f"signal {sm} : int_mat(0 to 1, 0 to 1);",
        ]
        self.stmts.append(f"{sb}(1).pts(0).x <= {self.rng.randint(1, 9)}; {sb}(0).tag <= 't'; {sb}(1).m(2 to 3) <= (5, 6);")
        self.stmts.append(f"{sv}(2)(1) <= '1'; {sv}(0) <= {self.bits(w)}; {sv}(1)({w - 1} downto {w - 2}) <= \"11\";")
        self.stmts.append(f"{su}.n <= {self.rng.randint(-9, 9)}; {su}.v({w}) <= '1';")
        self.stmts.append(f"({sp}.y, {sp}.x) <= point'(3, 4); {sm}(1, 0) <= 9;")
        self.stmts.append("wait for 1 ns;")
        self.out(f"img({sb}) & img({sv}) & img({su}) & img({sp}) & img({sm})")
        self.stmts.append(f"{sb}(0) <= {sb}(1); {sv}(1 to 2) <= {sv}(0 to 1); {sm} <= ((1, 2), (3, 4)); {sp} <= ({sp}.x + 1, {sp}.y);")
        self.stmts.append("wait for 0 ns;")
        self.out(f"img({sb}(0)) & img({sv}) & img({sm}) & img({sp}) & boolean'image({sb}(0) = {sb}(1))")

    # ---- aliases of composite objects and of their parts -------------------------------------------
    def gen_aliases(self):
        r = self.range_(-3, 9, 3, 7)
        a = self.var(f"int_arr({r.text()})", "(" + ", ".join(lit(v) for v in self.ints(r.length)) + ")")
        n = self.rng.randint(1, r.length)
        k = self.rng.randint(0, r.length - n)
        part, _, _ = r.sub(k, k + n - 1)
        left = self.rng.randint(-2, 5)
        view = Rng(left, n, self.rng.random() < 0.5)
        al, ab = self.name("al"), self.name("ab")
        self.vars.append(f"alias {al} : int_arr({view.text()}) is {a}({part});")
        self.vars.append(f"alias {ab} is {a}({part});")
        self.out(f"img({al}) & img({ab}) & integer'image({al}'left) & integer'image({ab}'right)")
        self.stmts.append(f"{al}({lit(view.indices[0])}) := 99; {ab}({lit(r.indices[k + n - 1])}) := -99;")
        self.out(f"img({a}) & img({al})")
        w = self.rng.randint(2, 6)
        bv = self.var(f"bit_vector({w - 1} downto 0)", self.bits(w))
        rv = self.name("rv")
        self.vars.append(f"alias {rv} : bit_vector(1 to {w}) is {bv};")
        self.stmts.append(f"{rv}(1) := not {rv}(1);")
        self.out(f"bimg({bv}) & bimg({rv}) & bimg({rv}(2 to {w})) & bit'image({rv}({w}))")
        b = self.var("box_arr(1 to 2)")
        am, ap = self.name("am"), self.name("ap")
        self.vars.append(f"alias {am} : int_arr(3 downto 1) is {b}(2).m;")
        self.vars.append(f"alias {ap} is {b}(1).pts(1);")
        self.stmts.append(f"{am} := ({self.rng.randint(0, 9)}, 8, 7); {ap}.x := {am}(1); {ap} := ({ap}.x, {am}(3));")
        self.out(f"img({b}) & img({am}) & img({ap})")
        u = self.var("urec(v(2 to 5))", f"(3, {self.bits(4)})")
        au = self.name("au")
        self.vars.append(f"alias {au} : bit_vector(3 downto 0) is {u}.v;")
        self.stmts.append(f"{au}(3) := '0';")
        self.out(f"img({u}) & bimg({au})")

    # ---- records of records and arrays with unconstrained parts ------------------------------------
    def gen_deep_records(self):
        w, n, m = self.rng.randint(1, 4), self.rng.randint(1, 3), self.rng.randint(1, 3)
        ri = self.range_(0, 6, w, w, nonneg=True)
        ro = self.range_(0, 4, n, n, nonneg=True)
        d = self.var(f"deep(u(v({ri.text()})), rows({ro.text()})({m - 1} downto 0))")
        self.stmts.append(f"{d}.u.n := {w}; {d}.u.v := {self.bits(w)};")
        for i in ro.indices:
            self.stmts.append(f"{d}.rows({i}) := {self.bits(m)};")
        self.stmts.append(f"{d}.tag := {self.rng.randint(-9, 9)};")
        self.out(f"img({d})")
        c = self.const("deep", f"(u => (n => 1, v => {self.bits(w)}), rows => (0 => {self.bits(m)}), tag => 4)")
        self.out(f"img({c}) & integer'image({c}.rows'length) & integer'image({c}.u.v'length)")
        e = self.var(f"{d}'subtype", d)
        self.stmts.append(f"{e}.rows({ro.indices[-1]})(0) := '1';")
        self.out(f"img({e}) & boolean'image({e} = {d}) & boolean'image({e}.u = {d}.u)")
        da = self.var(f"deep_arr(0 to 1)(u(v(1 to {w})), rows(0 to {n - 1})(1 to {m}))")
        self.stmts.append(f"{da}(1) := {d}; {da}(0).u.v({w}) := '1';")
        self.out(f"img({da}(0)) & img({da}(1))")
        self.stmts.append(f"({da}(0).tag, {da}(1).tag) := point'({da}(1).tag, 7);")
        self.out(f"integer'image({da}(0).tag) & integer'image({da}(1).tag)")

    # ---- operations on vectors: logic, shifts, matching ---------------------------------------------
    def gen_vector_ops(self):
        n = self.rng.randint(1, 7)
        a = self.var(f"bit_vector({n + 2} downto 3)", self.bits(n))
        b = self.var(f"bit_vector(1 to {n})", self.bits(n))
        ops = ["and", "or", "xor", "nand", "nor", "xnor"]
        self.out(f"bimg({a} {self.rng.choice(ops)} {b}) & bimg({b} {self.rng.choice(ops)} {a}) & bimg(not {a}) & bimg({a} and '1')")
        k = self.rng.randint(-3, n + 1)
        sh = self.rng.choice(["sll", "srl", "sla", "sra", "rol", "ror"])
        self.out(f"bimg({a} {sh} {lit(k)}) & bimg({b} {self.rng.choice(['sll', 'srl', 'rol', 'ror'])} {lit(self.rng.randint(-2, n))})")
        self.out(f"bit'image({a} ?= {b}) & bit'image({a} ?/= {b}) & bit'image(xor {a}) & bit'image(and {b}) & boolean'image({a} = {b})")
        c = self.var(f"bit_vector({n - 1} downto 0)")
        self.stmts.append(f"{c} := {a} xor {b};")
        self.stmts.append(f"case {c}({n - 1}) & {a}({n + 2}) is when \"00\" => {c}(0) := '1'; when \"11\" => {c}(0) := '0'; when others => null; end case;")
        self.out(f"bimg({c}) & integer'image({c}'high)")
        s = self.var("string(1 to 4)", '"VhDl"')
        self.out(f"{s}(4 to 4 - 1) & {s}(2 to 3) & integer'image({s}'length)")

    # ---- bounds that a subtype imposes on a value of other bounds -----------------------------------
    def gen_subtype_bounds(self):
        f, put, cat = self.name("lft"), self.name("put"), self.name("cat")
        self.arch_decls += [
            f"function {f}(x : int3) return integer is",
            "begin",
            "  return x'left * 100 + x(1);",
            "end function;",
            f"procedure {put}(o : out int3; k : integer) is",
            "begin",
            "  o := (k, k + 1, k + 2);",
            "end procedure;",
            f"function {cat}(x, y : int_arr) return int_arr is",
            "begin",
            "  return x & y;",
            "end function;",
        ]
        r = self.range_(-2, 9, 5, 7)
        b = self.var(f"int_arr({r.text()})", "(" + ", ".join(lit(v) for v in self.ints(r.length)) + ")")
        k = self.rng.randint(0, r.length - 3)
        part, _, _ = r.sub(k, k + 2)
        c = self.const("int3", f"{b}({part})")
        self.out(f"integer'image({f}({b}({part}))) & img({c}) & img({cat}({b}({part}), {c})) & img({cat}({c}(2 to 1), {b}({part})))")
        self.stmts.append(f"{put}({b}({part}), {self.rng.randint(-5, 5)});")
        self.out(f"img({b})")
        bx = self.var("box")
        self.stmts.append(f"{bx}.m := {b}({part});")
        self.out(f"img({bx}.m) & integer'image({bx}.m'left)")
        w = self.rng.randint(1, 4)
        x = self.var(f"bit_vector({w + 3} downto 4)", self.bits(w))
        bb = self.var(f"bv_arr(0 to 1)({w - 1} downto 0)", f"(others => {x})")
        self.stmts.append(f"{bb}(1) := {x}; {bb}(0)({w - 1}) := '1';")
        self.out(f"img({bb}) & bimg({x})")
        c2 = self.const("bv_arr", f"({x}, {x})")
        self.out(f"img({c2})")
        m = self.var("int_mat(0 to 1, 2 to 4)", f"(0 => (2 to 4 => {self.rng.randint(0, 9)}), 1 => (7, 8, 9))")
        self.stmts.append(f"{m}(1, 3) := {m}(0, 4) + {m}(1, 2);")
        self.out(f"img({m})")

    # ---- allocators with constraints, linked records, access values in composites ------------------
    def gen_linked(self):
        w = self.rng.randint(1, 4)
        bp = self.var("bv_ptr")
        self.stmts.append(f"{bp} := new bv_arr(0 to 1)({w - 1} downto 0);")
        self.stmts.append(f"{bp}(1)(0) := '1';")
        self.out(f"img({bp}.all) & integer'image({bp}'length) & integer'image({bp}(0)'left)")
        self.stmts.append(f"{bp} := new bv_arr'({self.bits(w)}, {self.bits(w)}, {self.bits(w)});")
        self.out(f"img({bp}.all)")
        up = self.var("urec_ptr")
        self.stmts.append(f"{up} := new urec(v(2 to {w + 1}));")
        self.out(f"img({up}.all)")
        n = self.rng.randint(1, 5)
        head, p, pa, sm = self.var("node_ptr"), self.var("node_ptr"), self.var(f"node_arr(0 to {n - 1})"), self.var("integer", "0")
        self.stmts.append(f"for i in 0 to {n - 1} loop {p} := new node'(val => (i, i * {self.rng.randint(1, 9)}), next_node => {head}); {head} := {p}; {pa}(i) := {p}; end loop;")
        self.stmts.append(f"{p} := {head}; while {p} /= null loop {sm} := {sm} * 3 + {p}.val(1); {p} := {p}.next_node; end loop;")
        self.out(f"integer'image({sm}) & img({pa}({n - 1}).val) & boolean'image({pa}(0).next_node = null)")
        if n > 1:
            self.out(f"integer'image({pa}({n - 1}).next_node.val(0)) & boolean'image({pa}(1).next_node = {pa}(0))")

    # ---- composite signals: records with unconstrained fields, procedures driving them, attributes ---
    def gen_signal_attributes(self):
        su, sa, sua = self.name("su"), self.name("sa"), self.name("sua")
        drive = self.name("drive")
        w = self.rng.randint(1, 4)
        self.arch_decls += [
            f"signal {su} : urec(v({w - 1} downto 0));",
            f"signal {sa} : bv_arr(0 to 1)(1 to {w});",
            f"signal {sua} : urec_arr(0 to 1)(v(0 to 1));",
            f"procedure {drive}(signal s : out bv_arr; v : bit_vector) is",
            "begin",
            "  for i in s'range loop s(i) <= v; end loop;",
            "end procedure;",
        ]
        self.stmts.append(f"{su}.v({self.rng.randint(0, w - 1)}) <= '1'; {su}.n <= {self.rng.randint(-5, 5)};")
        self.stmts.append(f"{drive}({sa}, {self.bits(w)});")
        self.stmts.append(f"{sua}(1).v <= {self.bits(2)}; {sua}(0).n <= 4;")
        self.stmts.append("wait for 1 ns;")
        self.out(f"img({su}) & img({sa}) & img({sua})")
        self.out(f"boolean'image({su}'event) & boolean'image({sa}'active) & bimg({su}.v'last_value) & img({sa}'last_value) & time'image({su}'last_event)")
        d = self.rng.randint(1, 3)
        self.stmts.append(f"{sa}(1)({self.rng.randint(1, w)}) <= '0' after {d} ns; {sua}(0) <= {sua}(1); {sua}(1) <= {sua}(0);")  # (GHDL breaks down on `{sua} <= {sua}(1) & {sua}(0)`)
        self.stmts.append(f"wait for {d + 1} ns;")
        self.out(f"img({sa}) & img({sa}'last_value) & time'image({sa}'last_event) & img({sua}) & img({sua}'last_value)")

    # ---- tables indexed by enumeration, boolean and character types -----------------------------------
    def gen_enum_tables(self):
        ri = self.rng.randint
        st, tb, tm, tc, tr = (self.name(x) for x in ("state", "tbl", "tmat", "ctbl", "trec"))
        names = [f"{st}_{k}" for k in ("idle", "load", "run", "done", "halt")][: ri(2, 5)]
        vals = self.ints(len(names))
        self.arch_decls += [
            f"type {st} is ({', '.join(names)});",
            f"type {tb} is array ({st}) of integer;",
            f"type {tm} is array ({st}, boolean) of {st};",
            f"type {tc} is array (character range 'a' to 'e') of bit_vector(1 to 2);",
            f"type {tr} is record cur : {st}; counts : {tb}; end record;",
        ]
        k = ri(0, len(names) - 1)
        agg = self.rng.choice([
            "(" + ", ".join(lit(v) for v in vals) + ")" if len(names) > 1 else f"(others => {lit(vals[0])})",
            f"({names[k]} => {lit(vals[k])}, others => {lit(vals[0])})",
            f"({names[0]} to {names[-1]} => {lit(vals[-1])})",
        ])
        t = self.const(tb, agg)
        self.out(" & \",\" & ".join(f"integer'image({t}({n}))" for n in names))
        img = lambda x: f"{st}'image({x})"
        self.out(img(t + "'left") + " & " + img(t + "'right") + f" & integer'image({t}'length) & boolean'image({t}'ascending)")
        m = self.var(tm, f"(others => (false => {names[0]}, true => {names[-1]}))")
        for _ in range(ri(1, 3)):
            a, b = self.rng.choice(names), self.rng.choice(names)
            self.stmts.append(f"{m}({a}, {self.rng.choice(['true', 'false'])}) := {b};")
        c = self.var(st, names[0])
        steps = ri(1, 8)
        self.stmts.append(f"for i in 1 to {steps} loop {c} := {m}({c}, {t}({c}) mod 2 = 0); end loop;")
        self.out(img(c) + f" & integer'image({st}'pos({c}))")
        r = self.var(tr, f"(cur => {names[-1]}, counts => (others => 0))")
        self.stmts.append(f"for s in {st} loop {r}.counts(s) := {t}(s) + {st}'pos(s); end loop;")
        self.stmts.append(f"for s in {t}'reverse_range loop if s /= {st}'low then {r}.counts({st}'pred(s)) := {r}.counts({st}'pred(s)) + {r}.counts(s); end if; end loop;")
        self.stmts.append(f"{r}.cur := {st}'val({ri(0, len(names) - 1)});")
        self.out(img(f"{r}.cur") + " & " + " & \" \" & ".join(f"integer'image({r}.counts({n}))" for n in names))
        ct = self.var(tc, f"('a' => \"01\", 'c' to 'd' => \"11\", others => \"00\")")
        ch = self.rng.choice("abcde")
        self.stmts.append(f"{ct}('{ch}') := {ct}('{ch}') xor \"10\";")
        self.out(f"bimg({ct}('a')) & bimg({ct}('{ch}')) & bimg({ct}('e')) & character'image({ct}'high) & integer'image({ct}'length)")
        bt = self.const("int_arr(0 to 1)", f"({lit(ri(-9, 9))}, {lit(ri(-9, 9))})")
        self.out(f"integer'image({bt}(boolean'pos({t}({names[0]}) > 0)))")

    # ---- one deliberate run error -----------------------------------------------------------------
    def gen_error(self):
        kind = self.rng.choice(["index", "length", "slice", "convert", "field", "concat", "null", "matrix", "outer"])
        e = self.name("err")
        if kind == "index":
            a = self.var("int_arr(1 to 3)", "(1, 2, 3)")
            i = self.var("integer", str(self.rng.choice([0, 4])))
            self.stmts.append(f"{a}({i}) := 0;")
        elif kind == "length":
            a = self.var("int_arr(0 to 3)", "(others => 1)")
            n = self.var("integer", str(self.rng.choice([1, 2])))
            self.stmts.append(f"{a} := {a}(0 to {n});")
        elif kind == "slice":
            a = self.var("bv_arr(0 to 2)(3 downto 0)")
            n = self.var("integer", "4")
            self.stmts.append(f"report img({a}(1 to {n}));")
        elif kind == "convert":
            a = self.var("int_arr(-1 to 1)", "(1, 2, 3)")
            self.stmts.append(f"report img(nat_arr({a}));")
        elif kind == "field":
            u = self.var("urec(v(3 downto 0))")
            n = self.var("integer", "2")
            self.stmts.append(f"{u}.v := ({n} downto 0 => '1');")
        elif kind == "concat":
            a = self.var("nat_arr(1 downto 0)", "(4, 5)")
            self.stmts.append(f"report img({a} & {a});")
        elif kind == "null":
            p = self.var("int_ptr")
            self.stmts.append(f"{p}(0) := 1;")
        elif kind == "matrix":
            m = self.var("int_mat(0 to 1, 0 to 1)")
            j = self.var("integer", "2")
            self.stmts.append(f"{m}(1, {j}) := 0;")
        else:
            a = self.var("bv_arr(0 to 1)(1 downto 0)")
            b = self.var("bv_arr(0 to 1)(2 downto 0)")
            self.stmts.append(f"{a} := {b};")  # (GHDL misses the check on `{a} := bv_arr({b})`)
        self.stmts.append(f'report "after the error {e}";')

    def render(self):
        gens = [self.gen_array_elements, self.gen_record_fields, self.gen_nested, self.gen_aggregates, self.gen_slices, self.gen_concat,
                self.gen_convert, self.gen_attributes, self.gen_compare, self.gen_functions, self.gen_procedures, self.gen_access, self.gen_signals,
                self.gen_aliases, self.gen_deep_records, self.gen_vector_ops, self.gen_subtype_bounds, self.gen_linked,
                self.gen_signal_attributes, self.gen_enum_tables]
        for g in self.rng.sample(gens, self.rng.randint(2, 5)):
            g()
        if self.errors:
            self.gen_error()
        lines = PACKAGE.splitlines()
        lines = ["use std.textio.all;"] + lines
        lines += ["use std.textio.all;", "use work.ct.all;", "entity tb is", "end entity;", "architecture test of tb is"]
        lines += ["  " + d for d in self.arch_decls]
        lines += ["begin", "  process", "    variable l : line;"]
        lines += ["    " + v for v in self.vars]
        lines += ["  begin"]
        lines += ["    " + s for s in self.stmts]
        lines += ["    wait;", "  end process;", "end architecture;"]
        return "\n".join(lines) + "\n"


def generate(seed, errors):
    return Program(random.Random(seed), errors).render()


def run_noting_analysis(cmd, cwd, env):
    """The driver's run, which also says when GHDL refuses or fails a program: the driver counts a program
    that both tools refuse as an agreement, but every program here is meant to be valid (and, without
    --errors, to run to its end)."""
    result = _run(cmd, cwd, env)
    seed = os.path.basename(os.path.dirname(cwd)).split("-")[0][2:]
    if cmd[:2] == ["ghdl", "-a"] and result[0] != 0:
        print(f"seed {seed}: GHDL does not analyse the program: {result[2].splitlines()[:1]}", flush=True)
    if cmd[:2] == ["ghdl", "--elab-run"] and result[0] != 0 and "--errors" not in sys.argv:
        print(f"seed {seed}: GHDL fails the program (status {result[0]})", flush=True)
    return result


_run = dv.run

if __name__ == "__main__":
    dv.generate = generate
    dv.run = run_noting_analysis
    if "--keep" not in sys.argv:
        sys.argv += ["--keep", "/tmp/difftest-composites"]
    dv.main()
