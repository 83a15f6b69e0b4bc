#!/usr/bin/env python3
"""Random test benches of values and expressions, run through Tavik and through GHDL and compared.

Usage:
  scripts/difftest-values.py gen --seed N [--errors]          print the program of seed N
  scripts/difftest-values.py run --seed N --count M [--errors] [--jobs J] [--build DIR] [--keep DIR]
      [--all-variants]
      generates programs N .. N+M-1, runs each with `tavik analyze` + `tavik-runner run` (jit off and
      eager; with --all-variants under every option set) and with GHDL, and compares standard output,
      the report lines (location and text) and the exit status. Programs that disagree are written to
      DIR (default /tmp/difftest-values) with the outputs of both tools (and the program as GHDL got it,
      tb-ghdl.vhd, when that differs). With --errors each program ends
      in one deliberate run error; then only the output before it and a non-zero status of both tools
      are compared.
The programs are deterministic: one process computes integer, real, physical, enumeration, logic, vector,
numeric_std, string, record and array values (records of arrays, arrays of records, slices and aliases of
both directions, attributes of scalar and physical subtypes, shifts, std_logic resolution of several
concurrent drivers, conditional variable assignments, selected variable assignments plain and matching
(which GHDL gets as the equivalent case and if statements), the condition operator, integer_vector,
boolean_vector and real_vector, time arithmetic and TO_STRING of times in a unit, scalars of every kind
read back with 'VALUE from their 'IMAGE, mod, rem and ** at the ends of INTEGER, reals at the ends of
their format through 'IMAGE and TO_STRING with digits and formats, attributes of slices and concatenations of descending
and null ranges) and prints them with `report` and textio.
"""
import argparse
import concurrent.futures
import difflib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

INT_MAX = 2**31 - 1
INT_MIN = -(2**31)
STD_ULOGIC = "UX01ZWLH-"


def two_forms(tavik, ghdl):
    """A statement written one way for Tavik and another, of the same meaning and on one line, for GHDL,
    which takes neither selected variable assignments nor matching selected assignments."""
    return f"\x01{tavik}\x02{ghdl}\x03"


def form_of(text, tool):
    """The program as `tool` (0 Tavik, 1 GHDL) gets it."""
    return re.sub("\x01(.*?)\x02(.*?)\x03", lambda m: m.group(1 + tool), text)


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def vhdl_rem(a, b):
    return a - trunc_div(a, b) * b


def vhdl_mod(a, b):
    return a % b  # Python's % takes the sign of the right operand, as mod does


def int_lit(v):
    return str(v) if v >= 0 else f"(-{-v})"


class Program:
    def __init__(self, rng, errors):
        self.rng = rng
        self.errors = errors
        self.arch_decls = []
        self.vars = []
        self.stmts = []
        self.ints = {}  # integer variable -> current value
        self.counter = 0
        self.funcs = set()
        self.package = []  # a package before the entity
        self.generics = []  # the generics of tb, with defaults
        self.conc = []  # concurrent statements beside the process

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def out(self, text_expr):
        """Prints a STRING expression, by report or by textio."""
        if self.rng.random() < 0.7:
            severity = self.rng.choice(["", "", "", " severity note", " severity warning"])
            self.stmts.append(f'report "{self.name("r")}: " & {text_expr}{severity};')
        else:
            self.stmts.append(f"write(l, string'(\"{self.name('w')}: \") & {text_expr});")
            self.stmts.append("writeline(output, l);")

    def var(self, name, typ, init=None):
        self.vars.append(f"variable {name} : {typ}" + (f" := {init};" if init is not None else ";"))

    # ---- integers ---------------------------------------------------------------------------------
    def int_leaf(self):
        r = self.rng.random()
        if r < 0.45 and self.ints:
            n = self.rng.choice(sorted(self.ints))
            return n, self.ints[n]
        if r < 0.55:
            v = self.rng.choice([INT_MAX, INT_MIN + 1, 0, 1, -1, 2**16, 2**30])
        elif r < 0.85:
            v = self.rng.randint(-20, 20)
        else:
            v = self.rng.randint(-100000, 100000)
        return int_lit(v), v

    def int_expr(self, depth):
        for _ in range(30):
            got = self.try_int_expr(depth)
            if got is not None:
                return got
        return self.int_leaf()

    def try_int_expr(self, depth):
        if depth <= 0 or self.rng.random() < 0.25:
            return self.int_leaf()
        op = self.rng.choice(["+", "-", "*", "/", "mod", "rem", "abs", "neg", "**", "+", "-"])
        if op in ("abs", "neg"):
            t, v = self.int_expr(depth - 1)
            r = abs(v) if op == "abs" else -v
            text = f"(abs {t})" if op == "abs" else f"(-{t})"
        elif op == "**":
            base = self.rng.randint(-6, 6)
            exp = self.rng.randint(0, 9)
            t, v = self.int_expr(depth - 1)
            if self.rng.random() < 0.5 and -6 <= v <= 6:
                bt, base = t, v
            else:
                bt = int_lit(base)
            et = str(exp)
            if self.ints and self.rng.random() < 0.3:
                n = self.rng.choice(sorted(self.ints))
                if 0 <= self.ints[n] <= 12:
                    et, exp = n, self.ints[n]
            r = base**exp
            text = f"({bt} ** {et})"
        else:
            lt, lv = self.int_expr(depth - 1)
            rt, rv = self.int_expr(depth - 1)
            if op == "+":
                r = lv + rv
            elif op == "-":
                r = lv - rv
            elif op == "*":
                r = lv * rv
            else:
                if rv == 0:
                    return None
                r = {"/": trunc_div, "mod": vhdl_mod, "rem": vhdl_rem}[op](lv, rv)
            text = f"({lt} {op} {rt})"
        if not INT_MIN < r <= INT_MAX:
            return None
        return text, r

    def gen_integers(self):
        for _ in range(self.rng.randint(1, 3)):
            n = self.name("i")
            t, v = self.int_expr(2)
            self.var(n, "integer")
            self.stmts.append(f"{n} := {t};")
            self.ints[n] = v
        for _ in range(self.rng.randint(2, 5)):
            if self.rng.random() < 0.2:
                saved, self.ints = self.ints, {}
                t, _ = self.int_expr(self.rng.randint(1, 4))
                self.ints = saved
                c = self.name("c")
                self.vars.insert(0, f"constant {c} : integer := {t};")
                t = c
            else:
                t, _ = self.int_expr(self.rng.randint(1, 4))
            self.out(f"integer'image({t})")
        # subtypes and ranges
        lo = self.rng.randint(-50, 10)
        hi = lo + self.rng.randint(0, 60)
        st = self.name("sub")
        self.arch_decls.append(f"subtype {st} is integer range {int_lit(lo)} to {int_lit(hi)};")
        sv = self.name("sv")
        self.var(sv, st)
        self.out(f"integer'image({sv}) & \" \" & integer'image({st}'low) & \" \" & integer'image({st}'high)")
        val = self.rng.randint(lo, hi)
        self.stmts.append(f"{sv} := {int_lit(val)};")
        self.out(f"integer'image({sv} + 1) & \" \" & boolean'image({sv} >= {st}'low)")
        self.out(f"integer'image({st}'pos({sv})) & \" \" & integer'image({st}'val({int_lit(val)}))")
        if lo < hi:
            self.out(f"integer'image({st}'succ({int_lit(lo)})) & \" \" & integer'image({st}'pred({int_lit(hi)}))")
        dn = self.name("down")
        self.arch_decls.append(f"subtype {dn} is integer range {int_lit(hi)} downto {int_lit(lo)};")
        self.out(
            f"integer'image({dn}'left) & \" \" & integer'image({dn}'right) & \" \" & boolean'image({dn}'ascending)"
            + (f" & \" \" & integer'image({dn}'leftof({int_lit(lo)})) & \" \" & integer'image({dn}'rightof({int_lit(hi)}))" if lo < hi else "")
        )
        self.out(f"integer'image(integer'value(\" {int_lit(val).strip('()')} \"))")
        # a loop with exit and next
        acc = self.name("acc")
        self.var(acc, "integer", "0")
        k = self.rng.randint(1, 7)
        a, b = self.rng.randint(-10, 10), self.rng.randint(-10, 10)
        direction = self.rng.choice(["to", "downto"])
        stop = self.rng.randint(-10, 40)
        skip = self.rng.randint(2, 4)
        self.stmts.append(f"for j in {int_lit(a)} {direction} {int_lit(b)} loop")
        self.stmts.append(f"  next when j mod {skip} = 0;")
        self.stmts.append(f"  {acc} := {acc} + j * {k};")
        self.stmts.append(f"  exit when {acc} > {stop};")
        self.stmts.append("end loop;")
        self.out(f"integer'image({acc})")
        w = self.name("n")
        self.var(w, "natural", str(self.rng.randint(0, 30)))
        self.stmts.append(f"while {w} > 3 loop {w} := {w} / 2 + ({w} mod 3); end loop;")
        self.out(f"integer'image({w}) & \" \" & integer'image(minimum({w}, {k})) & \" \" & integer'image(maximum({int_lit(a)}, {int_lit(b)}))")

    # ---- enumerations -----------------------------------------------------------------------------
    def gen_enums(self):
        pool = ["idle", "run", "stop", "wait_s", "load", "store", "fetch", "decode", "halt", "reset", "xa", "yb"]
        count = self.rng.randint(2, 8)
        lits = self.rng.sample(pool, count)
        use_char = self.rng.random() < 0.3
        if use_char:
            lits[self.rng.randrange(count)] = "'q'"
        t = self.name("enum")
        self.arch_decls.append(f"type {t} is ({', '.join(lits)});")
        v = self.name("e")
        idx = self.rng.randrange(count)
        self.var(v, t, lits[idx])
        self.out(f"{t}'image({v}) & \" \" & integer'image({t}'pos({v}))")
        if idx < count - 1:
            self.out(f"{t}'image({t}'succ({v})) & \" \" & {t}'image({t}'rightof({v}))")
        if idx > 0:
            self.out(f"{t}'image({t}'pred({v})) & \" \" & {t}'image({t}'leftof({v}))")
        j = self.rng.randrange(count)
        self.out(f"{t}'image({t}'val({j})) & \" \" & {t}'image({t}'high) & \" \" & {t}'image({t}'low)")
        text = lits[j]
        if not text.startswith("'"):
            text = "".join(c.upper() if self.rng.random() < 0.5 else c for c in text)
        text = " " * self.rng.randint(0, 2) + text + " " * self.rng.randint(0, 2)
        self.out(f"{t}'image({t}'value(\"{text}\")) & \" \" & boolean'image({v} < {t}'val({j}))")
        if count >= 3:
            lo, hi = sorted(self.rng.sample(range(count), 2))
            st = self.name("esub")
            self.arch_decls.append(f"subtype {st} is {t} range {lits[lo]} to {lits[hi]};")
            acc = self.name("es")
            self.var(acc, "integer", "0")
            self.stmts.append(f"for k in {st} loop {acc} := {acc} * 3 + {t}'pos(k); end loop;")
            self.out(f"integer'image({acc}) & \" \" & {t}'image({st}'left) & \" \" & integer'image({st}'pos({st}'high))")
            rev = self.name("erev")
            self.arch_decls.append(f"subtype {rev} is {t} range {lits[hi]} downto {lits[lo]};")
            self.stmts.append(f"{acc} := 0;")
            self.stmts.append(f"for k in {rev} loop {acc} := {acc} * 3 + {t}'pos(k); exit when k = {lits[(lo + hi) // 2]}; end loop;")
            self.out(f"integer'image({acc}) & \" \" & {t}'image({rev}'rightof({lits[hi]}))" if hi > lo else f"integer'image({acc})")
        ch = self.rng.choice("azAZ09 !~")
        self.out(f"character'image('{ch}') & \" \" & integer'image(character'pos('{ch}')) & \" \" & character'image(character'val({self.rng.randint(32, 126)}))")
        self.out(f"boolean'image(boolean'succ(false)) & \" \" & bit'image(bit'pred('1')) & \" \" & severity_level'image(severity_level'val({self.rng.randint(0, 3)}))")

    # ---- reals and physical types -----------------------------------------------------------------
    def real_lit(self):
        v = self.rng.choice([0.5, 1.25, 2.0, 3.75, 0.1, 10.0, 100.0, 1.0e3, 2.5e-3, 7.0, 0.125])
        v *= self.rng.choice([1, -1, 1])
        s = repr(v)
        if "e" not in s and "." not in s:
            s += ".0"
        return f"({s})" if v < 0 else s, v

    def real_expr(self, depth):
        if depth <= 0 or self.rng.random() < 0.3:
            return self.real_lit()
        op = self.rng.choice(["+", "-", "*", "/", "abs", "**"])
        if op == "abs":
            t, v = self.real_expr(depth - 1)
            return f"(abs {t})", abs(v)
        if op == "**":
            t, v = self.real_expr(depth - 1)
            # Folding takes the power function of doubles and the run time multiplies: kept to the
            # exponents where both are exact.
            e = self.rng.choice([-1, 0, 1, 2])
            if v == 0 or abs(v) > 1e30:
                return t, v
            return f"({t} ** {int_lit(e)})", v**e
        lt, lv = self.real_expr(depth - 1)
        rt, rv = self.real_expr(depth - 1)
        if op == "/" and rv == 0:
            return lt, lv
        r = {"+": lv + rv, "-": lv - rv, "*": lv * rv}.get(op, lv / rv if rv else 0)
        return f"({lt} {op} {rt})", r

    def gen_reals(self):
        r = self.name("re")
        t, rv = self.real_expr(2)
        self.var(r, "real", t)
        for _ in range(self.rng.randint(1, 3)):
            t, _ = self.real_expr(3)
            self.out(f"real'image({t} + {r})")
        self.out(f"real'image({r} ** {int_lit(self.rng.randint(-3 if rv else 0, 3))})")
        x = self.rng.choice([0.5, 1.5, 2.5, -0.5, -1.5, 2.4999, 3.5001, -7.5, 1.0e6, 12.75])
        self.out(f"integer'image(integer({x!r} * 1.0)) & \" \" & real'image(real({self.rng.randint(-99, 99)}))")
        self.out(f"boolean'image({r} < {self.real_lit()[0]}) & \" \" & real'image(maximum({r}, 1.0)) & \" \" & to_string({r}, {self.rng.randint(0, 4)})")
        # time
        t1 = self.name("t")
        units = ["fs", "ps", "ns", "us", "ms"]
        scale = {u: 1000**i for i, u in enumerate(units)}
        a, ua = self.rng.randint(1, 999), self.rng.choice(units[1:])
        b, ub = self.rng.randint(1, 99), self.rng.choice(units[:4])
        if a * scale[ua] // (b * scale[ub]) > INT_MAX:
            ub = ua  # TIME / TIME is an INTEGER here: GHDL's INTEGER has 32 bits
        self.var(t1, "time", f"{a} {ua}")
        t2 = f"{b} {ub}"
        k = self.rng.randint(1, 9)
        self.out(f"time'image({t1} + {t2}) & \" \" & time'image({t1} * {k}) & \" \" & time'image({t1} / {k})")
        self.out(f"integer'image({t1} / ({t2})) & \" \" & time'image({t1} mod ({t2})) & \" \" & time'image({t1} rem ({t2}))")
        self.out(f"time'image(abs (-{t1})) & \" \" & boolean'image({t1} > {t2}) & \" \" & time'image({self.rng.choice(['2.0', '0.75', '1.5', '(-3.0)', '0.1', '10.0'])} * {t1})")
        self.out(f"to_string({t1}, {self.rng.choice(units)}) & \" \" & integer'image(time'pos({self.rng.randint(0, 999)} {self.rng.choice(units[:2])})) & \" \" & time'image(time'val({self.rng.randint(0, 10**6)}))")
        d = self.name("dist")
        self.arch_decls.append(f"type {d} is range 0 to 1000000000 units um; mm = 1000 um; cm = 10 mm; m = 100 cm; end units;")
        dv = self.name("dv")
        self.var(dv, d, f"{self.rng.randint(1, 99)} {self.rng.choice(['um', 'mm', 'cm', 'm'])}")
        self.out(f"{d}'image({dv}) & \" \" & {d}'image({dv} * 2 + 3 mm) & \" \" & integer'image({dv} / (1 mm)) & \" \" & {d}'image({d}'value(\"{self.rng.randint(1, 50)} cm\"))")

    # ---- logic ------------------------------------------------------------------------------------
    def gen_logic(self):
        a = self.name("u")
        b = self.name("u")
        self.var(a, "std_ulogic", f"'{self.rng.choice(STD_ULOGIC)}'")
        self.var(b, "std_ulogic", f"'{self.rng.choice(STD_ULOGIC)}'")
        for op in self.rng.sample(["and", "or", "nand", "nor", "xor", "xnor"], 3):
            self.out(f"std_ulogic'image({a} {op} {b}) & to_string({b} {op} {a})")
        self.out(f"std_ulogic'image(not {a}) & \" \" & std_ulogic'image(to_x01({a})) & std_ulogic'image(to_ux01({b})) & boolean'image(is_x({a}))")
        self.out(f"std_ulogic'image({a} ?= {b}) & std_ulogic'image({a} ?/= {b}) & boolean'image({a} = {b}) & boolean'image({a} < {b})")
        self.out(f"bit'image(to_bit({a}, '1')) & \" \" & std_ulogic'image(resolved(std_ulogic_vector'({a}, {b})))")
        x, y = self.rng.choice("01"), self.rng.choice("01")
        p, q = self.rng.choice(["true", "false"]), self.rng.choice(["true", "false"])
        self.out(f"bit'image('{x}' xor '{y}') & bit'image('{x}' nand '{y}') & boolean'image({p} xnor {q}) & boolean'image({p} nor {q}) & boolean'image({p} < {q})")
        self.out(f"boolean'image(??{a}) & std_ulogic'image(to_stdulogic('{x}'))")
        # a truth table
        tab = self.name("tab")
        self.var(tab, "string(1 to 81)")
        op = self.rng.choice(["and", "or", "xor", "nand", "nor", "xnor"])
        self.stmts.append(f"for i in std_ulogic loop for j in std_ulogic loop")
        self.stmts.append(f"  {tab}(std_ulogic'pos(i) * 9 + std_ulogic'pos(j) + 1) := std_ulogic'image(i {op} j)(2);")
        self.stmts.append("end loop; end loop;")
        self.out(tab)

    # ---- bit and logic vectors ----------------------------------------------------------------------
    def vec_decl(self, elem_values, typ):
        n = self.rng.randint(1, 12)
        lo = self.rng.randint(0, 8)
        direction = self.rng.choice(["downto", "to"])
        rng_text = f"{lo + n - 1} downto {lo}" if direction == "downto" else f"{lo} to {lo + n - 1}"
        name = self.name("v")
        value = "".join(self.rng.choice(elem_values) for _ in range(n))
        self.var(name, f"{typ}({rng_text})", f'"{value}"')
        return name, n, lo, direction

    def slice_of(self, name, n, lo, direction):
        a = self.rng.randint(lo, lo + n - 1)
        b = self.rng.randint(a, lo + n - 1)
        return f"{name}({b} downto {a})" if direction == "downto" else f"{name}({a} to {b})", b - a + 1

    def gen_vectors(self):
        bv = [self.vec_decl("01", "bit_vector") for _ in range(3)]
        sv = [self.vec_decl(self.rng.choice(["01", "01", STD_ULOGIC]), "std_logic_vector") for _ in range(3)]
        for vs in (bv, sv):
            a, b = self.rng.sample(vs, 2)
            self.out(f"to_string({a[0]} & {b[0]}) & \" \" & to_string({a[0]} & '1')")
            s, _ = self.slice_of(*a)
            self.out(f"to_string({s}) & \" \" & to_string({s} & {b[0]}({b[0]}'left))")
            self.out(f"boolean'image({a[0]} < {b[0]}) & boolean'image({a[0]} = {b[0]}) & boolean'image({a[0]} >= {b[0]}) & boolean'image({s} > {a[0]})")
            self.out(f"to_string(not {a[0]}) & \" \" & std_ulogic'image(xor {a[0]})(2) & \" \" & to_string(and {b[0]})" if vs is sv else
                     f"to_string(not {a[0]}) & \" \" & bit'image(xor {a[0]}) & \" \" & to_string(or {b[0]})")
            same = [v for v in vs if v[1] == a[1] and v is not a]
            if same:
                self.out(f"to_string({a[0]} {self.rng.choice(['and', 'or', 'xor', 'nor', 'xnor'])} {same[0][0]})")
            self.out(f"to_hstring({a[0]}) & \" \" & to_ostring({b[0]}) & \" \" & to_string({a[0]}'left) & integer'image({a[0]}'high) & boolean'image({a[0]}'ascending)")
        for a in bv:
            ops = self.rng.sample(["sll", "srl", "sla", "sra", "rol", "ror"], 3)
            amounts = [self.rng.randint(-3, a[1] + 2) for _ in ops]
            self.out(" & \" \" & ".join(f"to_string({a[0]} {op} {int_lit(k)})" for op, k in zip(ops, amounts)))
        for a in sv:
            op = self.rng.choice(["sll", "srl", "rol", "ror"])
            self.out(f"to_string({a[0]} {op} {self.rng.randint(0, a[1] + 1)})")
        a = self.rng.choice(bv)
        self.out(f"to_string(bit_vector'({a[0]}'reverse_range => '0') & {a[0]}) & integer'image({a[0]}'low) & integer'image({a[0]}'right)")
        cnt = self.name("cnt")
        self.var(cnt, "integer", "0")
        self.stmts.append(f"for k in {a[0]}'range loop if {a[0]}(k) = '1' then {cnt} := {cnt} + k; end if; end loop;")
        self.stmts.append(f"for k in {a[0]}'reverse_range loop next when k mod 2 = 0; {cnt} := {cnt} * 2 - k; end loop;")
        self.out(f"integer'image({cnt})")
        # bit-string literals
        self.out(f"to_string(bit_vector'(x\"{self.rng.randint(0, 255):02x}\")) & \" \" & to_string(std_logic_vector'(8ux\"{self.rng.randint(0, 15):x}\")) & \" \" & to_string(bit_vector'(6sb\"{self.rng.choice(['01', '10', '1', '0'])}\")) & \" \" & to_string(std_logic_vector'(o\"{self.rng.randint(0, 7)}\"))")
        self.out(f"to_hstring(std_logic_vector'(\"{''.join(self.rng.choice(STD_ULOGIC) for _ in range(self.rng.randint(1, 9)))}\")) & \" \" & to_ostring(std_logic_vector'(\"{''.join(self.rng.choice('01ZX') for _ in range(self.rng.randint(1, 9)))}\"))")
        self.out(f"to_string(std_match(std_logic_vector'(\"{''.join(self.rng.choice('01-') for _ in range(4))}\"), std_logic_vector'(\"{''.join(self.rng.choice(STD_ULOGIC) for _ in range(4))}\")))")

    # ---- numeric_std ------------------------------------------------------------------------------
    def num_decl(self, typ):
        n = self.rng.randint(1, 14)
        v = self.rng.randrange(2**n)
        name = self.name("n")
        self.var(name, f"{typ}({n - 1} downto 0)", f'"{v:0{n}b}"')
        if typ == "signed":
            v = v - 2**n if v >= 2 ** (n - 1) else v
        return name, n, v

    def gen_numeric(self):
        us = [self.num_decl("unsigned") for _ in range(3)]
        ss = [self.num_decl("signed") for _ in range(3)]
        for vs in (us, ss):
            a, b = self.rng.sample(vs, 2)
            for op in self.rng.sample(["+", "-", "*", "/", "mod", "rem"], 4):
                if op in ("/", "mod", "rem") and b[2] == 0:
                    continue
                self.out(f"to_string({a[0]} {op} {b[0]})")
            k = self.rng.randint(0, 20) if vs is us else self.rng.randint(-20, 20)
            if k != 0:
                self.out(f"to_string({a[0]} + {int_lit(k)}) & \" \" & to_string({a[0]} / {int_lit(k)}) & \" \" & to_string({int_lit(k)} - {b[0]})")
            self.out(f"to_string(resize({a[0]}, {self.rng.randint(1, 18)})) & \" \" & integer'image(to_integer({a[0]})) & \" \" & to_string(shift_left({a[0]}, {self.rng.randint(0, 15)})) & \" \" & to_string(shift_right({b[0]}, {self.rng.randint(0, 15)}))")
            self.out(f"to_string(rotate_left({a[0]}, {self.rng.randint(0, 20)})) & \" \" & to_string(rotate_right({b[0]}, {self.rng.randint(0, 20)})) & \" \" & to_string({a[0]} sll {self.rng.randint(0, 4)}) & to_string({b[0]} sra {self.rng.randint(0, 4)})")
            k2 = self.rng.randint(0, 300) if vs is us else self.rng.randint(-300, 300)
            self.out(f"boolean'image({a[0]} < {int_lit(k2)}) & boolean'image({a[0]} = {int_lit(k2)}) & boolean'image({int_lit(k2)} >= {b[0]}) & boolean'image({a[0]} > {b[0]}) & boolean'image({a[0]} = {b[0]})")
            self.out(f"to_string(maximum({a[0]}, {b[0]})) & \" \" & to_string({a[0]} ?< {b[0]}) & to_string({a[0]} ?= {b[0]}) & \" \" & to_hstring({a[0]}) & \" \" & to_string(not {b[0]})")
        s = self.rng.choice(ss)
        self.out(f"to_string(abs {s[0]}) & \" \" & to_string(-{s[0]}) & \" \" & to_string(resize({s[0]}, {self.rng.randint(1, 18)}))")
        u = self.rng.choice(us)
        n = self.rng.randint(1, 16)
        self.out(f"to_string(to_unsigned({self.rng.randrange(2**n)}, {n})) & \" \" & to_string(to_signed({self.rng.randint(-(2 ** (n - 1)), 2 ** (n - 1) - 1)}, {n})) & \" \" & to_string(signed({u[0]})) & \" \" & integer'image(to_integer(unsigned(std_logic_vector({s[0]}))))")
        self.out(f"boolean'image(std_match({u[0]}, {u[0]})) & \" \" & to_string(unsigned'(\"{''.join(self.rng.choice('01') for _ in range(4))}\") * {self.rng.randint(0, 15)})")
        # numeric_std_unsigned on std_logic_vector
        x = self.name("slv")
        y = self.name("slv")
        nx, ny = self.rng.randint(1, 12), self.rng.randint(1, 12)
        vx, vy = self.rng.randrange(2**nx), self.rng.randrange(2**ny)
        self.var(x, f"std_logic_vector({nx - 1} downto 0)", f'"{vx:0{nx}b}"')
        self.var(y, f"std_logic_vector({ny - 1} downto 0)", f'"{vy:0{ny}b}"')
        self.out(f"to_string(nsu.\"+\"({x}, {y})) & \" \" & to_string(nsu.\"-\"({x}, {self.rng.randint(0, 9)})) & \" \" & integer'image(nsu.to_integer({x})) & \" \" & to_string(nsu.to_slv({self.rng.randint(0, 255)}, 8))")
        self.out(f"boolean'image(nsu.\"<\"({x}, {self.rng.randint(0, 300)})) & boolean'image(nsu.\">\"({x}, {y})) & \" \" & to_string(nsu.\"*\"({x}, {y}))"
                 + (f" & \" \" & to_string(nsu.\"/\"({x}, {y})) & to_string(nsu.\"mod\"({x}, {y}))" if vy else ""))

    # ---- strings, aggregates, records, arrays -----------------------------------------------------
    def gen_composites(self):
        words = ["abc", "Hello", "x", "", "zz top", "VHDL", "a_b", "0123"]
        s1, s2 = self.rng.choice(words[:3] + words[4:]), self.rng.choice(words)
        a = self.name("s")
        self.var(a, f"string(1 to {len(s1)})", f'"{s1}"')
        self.out(f"{a} & \"|\" & \"{s2}\" & '!'")
        self.out(f"boolean'image({a} < \"{s2}\") & boolean'image({a} = \"{s2}\") & boolean'image(\"{s2}\" > {a}) & boolean'image({a} /= {a}(1 to {len(s1)}))")
        i = self.rng.randint(1, len(s1))
        j = self.rng.randint(i, len(s1))
        self.out(f"{a}({i} to {j}) & character'image({a}({i})) & integer'image({a}'length) & integer'image({a}'right)")
        self.out(f"(string'(\"ab\") & \"cd\") & string'(\"{s2}\")" if self.rng.random() < 0.5 else f"string'(1 to 3 => '{self.rng.choice('xyz')}') & string'(\"ab\") & (\"q\" & \"{s2}\")")
        # aggregates
        n = self.rng.randint(2, 10)
        ag = self.name("ag")
        self.var(ag, f"bit_vector({n - 1} downto 0)")
        k = self.rng.randint(0, n - 1)
        hi = self.rng.randint(k, n - 1)
        choice = self.rng.choice([
            f"(others => '{self.rng.choice('01')}')",
            f"({k} => '1', others => '0')",
            f"({hi} downto {k} => '1', others => '0')",
            f"('1', others => '0')",
            f"({k} | {hi} => '1', others => '0')" if k != hi else f"({k} => '1', others => '0')",
        ])
        self.stmts.append(f"{ag} := {choice};")
        self.out(f"to_string({ag}) & \" \" & to_string(bit_vector'({ag}'range => '1') xor {ag})")
        # records
        rt = self.name("rec")
        self.arch_decls.append(f"type {rt} is record id : integer; flag : boolean; bits : bit_vector(3 downto 0); name : string(1 to 3); end record;")
        rv = self.name("rv")
        rid = self.rng.randint(-99, 99)
        self.var(rv, rt, f"({int_lit(rid)}, {self.rng.choice(['true', 'false'])}, \"{''.join(self.rng.choice('01') for _ in range(4))}\", \"abc\")")
        rw = self.name("rv")
        self.var(rw, rt, f"(name => \"xyz\", bits => (others => '1'), flag => true, id => {self.rng.randint(0, 9)})")
        self.stmts.append(f"{rw}.bits(1 downto 0) := {rv}.bits(3 downto 2); {rw}.name(2) := {rv}.name(3);")
        self.out(f"integer'image({rv}.id + {rw}.id) & boolean'image({rv}.flag) & to_string({rw}.bits) & {rw}.name & boolean'image({rv} = {rw})")
        self.stmts.append(f"{rw} := {rv};")
        self.out(f"boolean'image({rv} = {rw}) & to_string({rw}.bits)")
        # two-dimensional arrays and arrays of arrays
        r, c = self.rng.randint(1, 4), self.rng.randint(1, 4)
        mt = self.name("mat")
        self.arch_decls.append(f"type {mt} is array (natural range <>, natural range <>) of integer;")
        mv = self.name("m")
        rows = ", ".join("(" + ", ".join(str(self.rng.randint(-9, 9)) for _ in range(c)) + ")" if c > 1 else f"(1 => {self.rng.randint(-9, 9)})" for _ in range(r))
        if r == 1:
            rows = f"0 => {rows}"
        self.var(mv, f"{mt}(0 to {r - 1}, 1 to {c})", f"({rows})")
        sm = self.name("sum")
        self.var(sm, "integer", "0")
        self.stmts.append(f"for i in {mv}'range(1) loop for j in {mv}'reverse_range(2) loop {sm} := {sm} * 2 + {mv}(i, j); end loop; end loop;")
        self.out(f"integer'image({sm}) & integer'image({mv}'length(1)) & integer'image({mv}'high(2)) & integer'image({mv}({self.rng.randint(0, r - 1)}, {self.rng.randint(1, c)}))")
        at = self.name("arr")
        self.arch_decls.append(f"type {at} is array (integer range <>) of bit_vector(1 to 3);")
        av = self.name("aa")
        self.var(av, f"{at}(-1 to 1)", f"(\"101\", \"011\", others => \"111\")")
        self.stmts.append(f"{av}(0)(2) := '0';")
        self.out(f"to_string({av}(-1) & {av}(0) & {av}(1)) & bit'image({av}(1)(3))")

    # ---- subprograms ------------------------------------------------------------------------------
    def gen_subprograms(self):
        which = self.rng.choice(["fact", "fib", "gcd", "rev", "swap", "acc", "pow"])
        if which in self.funcs:
            return
        self.funcs.add(which)
        if which == "fact":
            self.arch_decls.append("function fact(n : natural) return positive is begin if n <= 1 then return 1; else return n * fact(n - 1); end if; end function;")
            self.out(f"integer'image(fact({self.rng.randint(0, 12)}))")
        elif which == "fib":
            self.arch_decls.append("function fib(n : natural) return natural is begin if n < 2 then return n; end if; return fib(n - 1) + fib(n - 2); end function;")
            self.out(f"integer'image(fib({self.rng.randint(0, 18)}))")
        elif which == "gcd":
            self.arch_decls.append("function gcd(a, b : integer) return integer is begin if b = 0 then return abs a; end if; return gcd(b, a rem b); end function;")
            self.out(f"integer'image(gcd({int_lit(self.rng.randint(-500, 500))}, {int_lit(self.rng.randint(-500, 500))}))")
        elif which == "rev":
            self.arch_decls.append("function rev(v : bit_vector) return bit_vector is variable r : bit_vector(v'reverse_range); begin for i in v'range loop r(i) := v(i); end loop; return r; end function;")
            self.arch_decls.append("function ones(v : std_logic_vector) return natural is variable n : natural := 0; begin for i in v'range loop if v(i) = '1' then n := n + 1; end if; end loop; return n; end function;")
            bits = "".join(self.rng.choice("01") for _ in range(self.rng.randint(1, 10)))
            self.out(f"to_string(rev(\"{bits}\")) & integer'image(ones(\"{bits}\" & \"1\"))")
        elif which == "swap":
            self.arch_decls.append("procedure swap(a, b : inout integer) is variable t : integer; begin t := a; a := b; b := t; end procedure;")
            x, y = self.name("p"), self.name("p")
            self.var(x, "integer", int_lit(self.rng.randint(-50, 50)))
            self.var(y, "integer", int_lit(self.rng.randint(-50, 50)))
            self.stmts.append(f"swap({x}, {y});")
            self.out(f"integer'image({x}) & \" \" & integer'image({y})")
        elif which == "acc":
            self.arch_decls.append("procedure split(v : in integer; q, r : out integer; d : in positive := 7) is begin q := v / d; r := v mod d; end procedure;")
            self.arch_decls.append("procedure bump(x : inout bit_vector; n : out natural) is begin n := 0; for i in x'range loop n := n + 1; if x(i) = '0' then x(i) := '1'; exit; end if; x(i) := '0'; end loop; end procedure;")
            q, r = self.name("q"), self.name("q")
            self.var(q, "integer")
            self.var(r, "integer")
            b = self.name("bv")
            width = self.rng.randint(1, 8)
            self.var(b, f"bit_vector({width - 1} downto 0)", f"\"{''.join(self.rng.choice('01') for _ in range(width))}\"")
            cnt = self.name("bn")
            self.var(cnt, "natural")
            self.stmts.append(f"split({int_lit(self.rng.randint(-100, 100))}, {q}, {r}" + (f", {self.rng.randint(1, 9)});" if self.rng.random() < 0.5 else ");"))
            self.stmts.append(f"bump({b}, {cnt});")
            self.out(f"integer'image({q}) & \" \" & integer'image({r}) & \" \" & to_string({b}) & integer'image({cnt})")
        else:
            self.arch_decls.append("function ipow(b : integer; e : natural) return integer is variable r : integer := 1; begin for i in 1 to e loop r := r * b; end loop; return r; end function;")
            self.out(f"integer'image(ipow({int_lit(self.rng.randint(-5, 5))}, {self.rng.randint(0, 10)}))")

    # ---- bounds of array results, case statements, text conversions ---------------------------------
    def bounds_helpers(self):
        if "bounds" in self.funcs:
            return
        self.funcs.add("bounds")
        self.arch_decls.append("function bnd(v : bit_vector) return string is begin return integer'image(v'left) & (1 to 1 => ':') & integer'image(v'right) & boolean'image(v'ascending) & (1 to 1 => '/') & to_string(v); end function;")
        self.arch_decls.append("function bnd(v : std_logic_vector) return string is begin return integer'image(v'left) & ':' & integer'image(v'right) & boolean'image(v'ascending) & '/' & to_string(v); end function;")
        self.arch_decls.append("function bnd(v : string) return string is begin return integer'image(v'left) & ':' & integer'image(v'right) & boolean'image(v'ascending) & '/' & v; end function;")
        self.arch_decls.append("function bnd(v : unsigned) return string is begin return integer'image(v'left) & ':' & integer'image(v'right) & boolean'image(v'ascending) & '/' & to_string(v); end function;")
        self.arch_decls.append("function bnd(v : signed) return string is begin return integer'image(v'left) & ':' & integer'image(v'right) & boolean'image(v'ascending) & '/' & to_string(v); end function;")

    def gen_bounds(self):
        self.bounds_helpers()
        bv = [self.vec_decl("01", "bit_vector") for _ in range(2)]
        a, b = bv
        sa, _ = self.slice_of(*a)
        lo = self.rng.randint(0, 5)
        hi = lo + self.rng.randint(0, 4)
        forms = [
            f"{a[0]} & {b[0]}", f"'1' & {a[0]}", f"{a[0]} & '0'", f"{sa} & {b[0]}", f"{sa}",
            f"bit_vector'({hi} downto {lo} => '1')", f"bit_vector'({lo} to {hi} => '1')",
            f"bit_vector'(\"{''.join(self.rng.choice('01') for _ in range(self.rng.randint(0, 5)))}\") & {a[0]}",
            f"bit_vector'(\"\") & {b[0]}", f"{a[0]} & bit_vector'(\"\")", f"bit_vector'('0' & '1')",
            f"bit_vector'({lo + 1} => '1', {lo} => '0')", f"{a[0]} sll 1", f"{a[0]} ror 2", f"not {sa}",
            f"{a[0]}({a[0]}'range)", f"bit_vector'('1', '0', '1')",
        ]
        for f in self.rng.sample(forms, 5):
            self.out(f"bnd({f})")
        sv = self.vec_decl("01XZ", "std_logic_vector")
        self.out(f"bnd({sv[0]} & '1') & \" \" & bnd(std_logic_vector'(\"01\") & {sv[0]}) & \" \" & bnd(to_stdlogicvector({a[0]}))")
        u = self.num_decl("unsigned")
        s = self.num_decl("signed")
        self.out(f"bnd({u[0]} + {u[0]}) & \" \" & bnd(resize({u[0]}, {self.rng.randint(1, 9)})) & \" \" & bnd({s[0]} * {s[0]}) & \" \" & bnd(-{s[0]})")
        st = self.name("st")
        self.var(st, "string(1 to 3)", '"xyz"')
        self.out(f"bnd(string'(\"ab\") & \"cd\") & \" \" & bnd({st}(2 to 3)) & \" \" & bnd('a' & string'(\"\")) & \" \" & bnd(integer'image({self.rng.randint(-99, 99)}))")
        # an unconstrained constant's bounds come from its value
        n = self.name("uc")
        self.vars.append(f"constant {n} : bit_vector := {b[0]} & {a[0]};")
        self.out(f"bnd({n})")
        # case statements
        c = self.name("cs")
        self.var(c, "integer", "0")
        k = self.rng.randint(-5, 15)
        self.stmts.append(f"case {int_lit(k)} + {c} is when 0 to 3 => {c} := 1; when 4 | 6 | 8 => {c} := 2; when -5 to -1 => {c} := 3; when others => {c} := 4; end case;")
        self.stmts.append(f"case {a[0]}({a[0]}'left) is when '0' => {c} := {c} * 10; when '1' => {c} := {c} * 100; end case;")
        v3 = "".join(self.rng.choice("01") for _ in range(3))
        self.stmts.append(f"case bit_vector'(\"{v3}\") is when \"000\" | \"111\" => {c} := {c} + 1; when \"010\" => {c} := {c} + 2; when others => {c} := {c} + 3; end case;")
        # GHDL's case? takes no choice with '-' as matching (std_match covers '-')
        l4 = "".join(self.rng.choice("01") for _ in range(4))
        r4 = "".join(self.rng.choice("01") for _ in range(4))
        self.stmts.append(f"case? std_logic_vector'(\"{r4}\") is when \"{l4}\" => {c} := {c} + 5; when others => {c} := {c} + 7; end case?;")
        self.out(f"integer'image({c})")
        # text conversions
        self.out(f"to_string({self.rng.randint(-999, 999)}) & \" \" & to_string({self.rng.choice(['true', 'false'])}) & \" \" & to_string({self.rng.choice(['bit', 'std_ulogic', 'character'])}'('{self.rng.choice('01')}')) & \" \" & to_string({self.rng.randint(1, 99)} ns) & \" \" & to_string({self.rng.choice(['1.5', '0.25', '(-2.0)', '100.0'])}, \"%{self.rng.randint(1, 9)}.{self.rng.randint(0, 4)}f\")")
        self.out(f"real'image(real'value(\"{self.rng.choice(['1.5', '-2.25e2', '3.0E-1', '1_000.5', '16#A.8#'])}\")) & \" \" & time'image(time'value(\"{self.rng.randint(0, 99)} {self.rng.choice(['fs', 'ps', 'ns', 'us'])}\")) & \" \" & integer'image(integer'value(\"{self.rng.choice(['16#FF#', '2#1010#', '1_000', '-42', '8#17#', '1E3'])}\"))")
        self.out(f"boolean'image(boolean'value(\"{self.rng.choice(['TRUE', 'false', ' True '])}\")) & \" \" & character'image(character'value(\"'{self.rng.choice('ab@')}'\")) & \" \" & std_ulogic'image(std_ulogic'value(\"'{self.rng.choice(STD_ULOGIC)}'\"))")
        self.out(f"to_hstring(bit_vector'(\"{''.join(self.rng.choice('01') for _ in range(self.rng.randint(1, 13)))}\")) & \" \" & to_ostring(bit_vector'(\"{''.join(self.rng.choice('01') for _ in range(self.rng.randint(1, 13)))}\")) & \" \" & to_hstring(signed'(\"{''.join(self.rng.choice('01') for _ in range(self.rng.randint(1, 13)))}\"))")

    # ---- VHDL-2008 operations on arrays, math_real, arrays indexed by enumerations -------------------
    def gen_mixed(self):
        bv = self.vec_decl("01", "bit_vector")
        sv = self.vec_decl(self.rng.choice(["01", STD_ULOGIC]), "std_logic_vector")
        b = self.rng.choice("01")
        u = self.rng.choice(STD_ULOGIC)
        op = self.rng.choice(["and", "or", "xor", "nand", "nor", "xnor"])
        self.out(f"to_string({bv[0]} {op} '{b}') & \" \" & to_string('{b}' {op} {bv[0]}) & \" \" & to_string({sv[0]} {op} '{u}') & \" \" & to_string('{u}' {op} {sv[0]})")
        self.out(f"std_ulogic'image(and {sv[0]}) & std_ulogic'image(nor {sv[0]}) & std_ulogic'image(xnor {sv[0]}) & bit'image(nand {bv[0]}) & \" \" & std_ulogic'image({sv[0]} ?= {sv[0]}) & std_ulogic'image({sv[0]} ?/= not {sv[0]})")
        n = self.rng.randint(1, 6)
        ints = ", ".join(int_lit(self.rng.randint(-50, 50)) for _ in range(n))
        iv = self.name("iv")
        self.var(iv, f"integer_vector(1 to {n})", f"({ints})" if n > 1 else f"(1 => {ints})")
        self.out(f"integer'image(maximum({iv})) & \" \" & integer'image(minimum({iv}))")
        self.out(f"boolean'image({iv} < (1, 2)) & boolean'image({iv} = {iv}) & \" \" & to_string(maximum({bv[0]}, not {bv[0]})) & \" \" & bit'image(maximum({bv[0]})) & bit'image(minimum({bv[0]}))")
        bl = self.name("bl")
        self.var(bl, "boolean_vector(0 to 2)", f"({self.rng.choice(['true', 'false'])}, {self.rng.choice(['true', 'false'])}, others => true)")
        self.out(f"boolean'image(and {bl}) & boolean'image(or {bl}) & boolean'image(xor {bl}) & boolean'image(maximum({bl}))")
        rv = self.name("rvv")
        self.var(rv, "real_vector(0 to 1)", f"({self.real_lit()[0]}, {self.real_lit()[0]})")
        self.out(f"real'image(maximum({rv})) & \" \" & real'image(minimum({rv}(0), {rv}(1)))")
        tv = self.name("tvv")
        self.var(tv, "time_vector(1 to 2)", f"({self.rng.randint(0, 99)} ns, {self.rng.randint(0, 99)} ps)")
        self.out(f"time'image(maximum({tv})) & \" \" & time'image(minimum({tv}))")
        # arrays indexed by an enumeration, arrays of enumerations compared
        lits = self.rng.sample(["red", "green", "blue", "cyan", "black"], self.rng.randint(2, 5))
        t = self.name("col")
        self.arch_decls.append(f"type {t} is ({', '.join(lits)});")
        at = self.name("tab")
        self.arch_decls.append(f"type {at} is array ({t}) of integer;")
        ct = self.name("cv")
        self.arch_decls.append(f"type {ct} is array (natural range <>) of {t};")
        av = self.name("ta")
        vals = [self.rng.randint(-9, 9) for _ in lits]
        self.var(av, at, "(" + ", ".join(f"{l} => {v}" for l, v in zip(lits, vals)) + ")" if len(lits) > 1 else f"(others => {vals[0]})")
        acc = self.name("ts")
        self.var(acc, "integer", "0")
        self.stmts.append(f"for c in {at}'range loop {acc} := {acc} * 2 + {av}(c); end loop;")
        self.out(f"integer'image({acc}) & \" \" & {t}'image({at}'left) & {t}'image({at}'high) & integer'image({at}'length) & integer'image({av}({lits[-1]}))")
        x = ", ".join(self.rng.choice(lits) for _ in range(self.rng.randint(2, 4)))
        y = ", ".join(self.rng.choice(lits) for _ in range(self.rng.randint(2, 4)))
        self.out(f"boolean'image({ct}'({x}) < {ct}'({y})) & boolean'image({ct}'({x}) = {ct}'({y})) & boolean'image({ct}'({x}) >= {ct}'({y}))")
        # null slices and null arrays
        self.out(f"integer'image({bv[0]}({bv[2]} to {bv[2] - 1})'length) & \" \" & to_string({bv[0]} & {bv[0]}({bv[2] + 2} to {bv[2] + 1})) & boolean'image(bit_vector'(\"\") < {bv[0]})"
                 if bv[3] == "to" else f"integer'image({bv[0]}({bv[2]} downto {bv[2] + 1})'length) & \" \" & to_string({bv[0]}({bv[2]} downto {bv[2] + 1}) & {bv[0]}) & boolean'image(bit_vector'(\"\") < {bv[0]})")
        # math_real
        xs = [self.rng.choice([0.5, 1.5, 2.5, -0.5, -2.5, 3.7, -3.7, 0.0, 10.25, 1.0e10, -7.999])]
        xv = self.name("mx")
        self.var(xv, "real", repr(xs[0]) if xs[0] >= 0 else f"({xs[0]!r})")
        self.out(f"real'image(floor({xv})) & \" \" & real'image(ceil({xv})) & \" \" & real'image(round({xv})) & \" \" & real'image(trunc({xv})) & \" \" & real'image(sign({xv}))")
        self.out(f"real'image(realmax({xv}, 1.0)) & \" \" & real'image(realmin({xv}, 1.0)) & \" \" & real'image(\"mod\"({xv}, {self.rng.choice(['2.0', '(-3.0)', '0.75'])})) & \" \" & real'image(sqrt(abs {xv})) & \" \" & real'image(math_pi) & \" \" & integer'image(integer(round(exp(1.0) * 1000.0)))")
        # physical text forms
        tv2 = self.name("tf")
        self.var(tv2, "time", f"{self.rng.randint(-99999, 99999)} {self.rng.choice(['fs', 'ps'])}")
        self.out(f"to_string({tv2}, {self.rng.choice(['fs', 'ps', 'ns', 'us'])}) & \" \" & time'image({tv2}) & \" \" & to_string({tv2})")
        self.out(f"real'image({self.rng.choice(['1.0e300', '1.0e-300', '(-0.0)', '123456789.0', '0.1', '1.0e15', '1.0e16', '2.0 ** 60', '1.0 / 3.0'])}) & \" \" & integer'image(integer'low) & \" \" & real'image(real'high) & \" \" & real'image(real'low)")

    # ---- subprograms over composites ----------------------------------------------------------------
    def gen_composite_calls(self):
        if "ccalls" not in self.funcs:
            self.funcs.add("ccalls")
            self.arch_decls += [
                "type pt is record x, y : integer; tag : bit_vector(1 to 2); end record;",
                "type pts is array (natural range <>) of pt;",
                "function mk(a, b : integer) return pt is begin return (x => a, y => b, tag => (others => '1')); end function;",
                "function sum(p : pts) return pt is variable r : pt := (0, 0, \"00\"); begin for i in p'range loop r.x := r.x + p(i).x; r.y := r.y - p(i).y; r.tag := r.tag xor p(i).tag; end loop; return r; end function;",
                "procedure fill(v : out bit_vector; b : in bit) is begin for i in v'range loop v(i) := b; b_loop : for k in 1 to 1 loop next b_loop; end loop; end loop; end procedure;",
                "procedure inc(v : inout unsigned; by : natural := 1) is begin v := v + by; end procedure;",
                "procedure minmax(a : in integer_vector; lo, hi : out integer) is begin lo := integer'high; hi := integer'low; for i in a'range loop if a(i) < lo then lo := a(i); end if; if a(i) > hi then hi := a(i); end if; end loop; end procedure;",
                "function count(s : string; c : character) return natural is variable n : natural := 0; begin for i in s'range loop if s(i) = c then n := n + 1; end if; end loop; return n; end function;",
                "function collatz(n : positive) return natural is begin if n = 1 then return 0; elsif n mod 2 = 0 then return 1 + collatz(n / 2); else return 1 + collatz(3 * n + 1); end if; end function;",
                "function image(p : pt) return string is begin return '(' & integer'image(p.x) & ',' & integer'image(p.y) & ',' & to_string(p.tag) & ')'; end function;",
            ]
        n = self.rng.randint(1, 4)
        ps = self.name("ps")
        self.var(ps, f"pts(0 to {n - 1})", "(" + ", ".join(f"mk({int_lit(self.rng.randint(-9, 9))}, {int_lit(self.rng.randint(-9, 9))})" for _ in range(n)) + ")" if n > 1 else f"(0 => mk(1, 2))")
        self.stmts.append(f"{ps}(0).tag(2) := '0';")
        self.out(f"image(sum({ps})) & image({ps}({n - 1})) & boolean'image({ps}(0) = mk(1, 2))")
        bv = self.vec_decl("01", "bit_vector")
        sl, _ = self.slice_of(*bv)
        self.stmts.append(f"fill({sl}, '{self.rng.choice('01')}');")
        self.out(f"to_string({bv[0]})")
        u = self.num_decl("unsigned")
        self.stmts.append(f"inc({u[0]});" if self.rng.random() < 0.5 else f"inc({u[0]}, by => {self.rng.randint(0, 40)});")
        self.stmts.append(f"inc({u[0]}({u[1] - 1} downto {self.rng.randint(0, u[1] - 1)}));")
        self.out(f"to_string({u[0]})")
        lo, hi = self.name("lo"), self.name("hi")
        self.var(lo, "integer")
        self.var(hi, "integer")
        m = self.rng.randint(1, 5)
        self.stmts.append(f"minmax(({', '.join(int_lit(self.rng.randint(-99, 99)) for _ in range(m))}{', 0' if m == 1 else ''}), {lo}, {hi});")
        self.out(f"integer'image({lo}) & \" \" & integer'image({hi}) & \" \" & integer'image(count(\"{self.rng.choice(['banana', 'aaa', 'xyz', 'a'])}\", 'a')) & \" \" & integer'image(collatz({self.rng.randint(1, 200)}))")
        acc = self.name("cc")
        self.var(acc, "integer", "0")
        self.stmts.append(f"for i in 1 to {self.rng.randint(10, 300)} loop {acc} := ({acc} + collatz(i mod 50 + 1) * i) mod 100003; end loop;")
        self.out(f"integer'image({acc})")
        mt = self.name("mt")
        self.arch_decls.append(f"type {mt} is array (1 to 2, 1 to 3) of character;")
        mv = self.name("mv")
        self.var(mv, mt, f"(others => (others => '{self.rng.choice('ab')}'))")
        self.stmts.append(f"{mv}(2, {self.rng.randint(1, 3)}) := 'z'; {mv}(1, 1) := {mv}(2, 3);")
        self.out(f"{mv}(1, 1) & {mv}(1, 2) & {mv}(1, 3) & {mv}(2, 1) & {mv}(2, 2) & {mv}(2, 3) & integer'image({mv}'length(2))")
        s = self.num_decl("signed")
        self.out(f"integer'image(to_integer({s[0]})) & \" \" & to_string(resize({s[0]}, {max(1, s[1] - 2)})) & \" \" & to_string(shift_right({s[0]}, {self.rng.randint(0, 5)})) & \" \" & to_string({s[0]} sra {self.rng.randint(0, 5)}) & \" \" & to_string(unsigned'(\"0011\") - unsigned'(\"0101\"))")

    # ---- constants: values of literals only, folded at analysis or computed at elaboration ------------
    def bits(self, n, alphabet="01"):
        return "".join(self.rng.choice(alphabet) for _ in range(n))

    def gen_constants(self):
        saved, self.ints = self.ints, {}
        texts = []
        for _ in range(self.rng.randint(1, 3)):
            t, _ = self.int_expr(self.rng.randint(1, 4))
            texts.append(f"integer'image({t})")
        self.ints = saved
        a, b = self.bits(self.rng.randint(1, 8)), self.bits(self.rng.randint(1, 8))
        op = self.rng.choice(["sll", "srl", "sla", "sra", "rol", "ror"])
        k = self.rng.randint(-2, 9)
        texts += [
            f"to_string(bit_vector'(\"{a}\") {op} {int_lit(k)})",
            f"to_string(bit_vector'(\"{a}\") & \"{b}\")",
            f"boolean'image(bit_vector'(\"{a}\") < \"{b}\") & boolean'image(string'(\"{a}\") >= \"{b}\")",
            f"to_string(not bit_vector'(\"{a}\")) & bit'image(xor bit_vector'(\"{a}\"))",
            f"to_hstring(bit_vector'(\"{a}\")) & to_ostring(bit_vector'(\"{b}\"))",
            f"to_string(to_unsigned({self.rng.randint(0, 15)}, 4) + {self.rng.randint(0, 20)}) & to_string(to_signed({self.rng.randint(-8, 7)}, 4) * to_signed({self.rng.randint(-8, 7)}, 5))",
            f"to_string(std_logic_vector'(\"{self.bits(4, STD_ULOGIC)}\") and \"{self.bits(4, STD_ULOGIC)}\")",
            f"time'image({self.rng.randint(1, 999)} ns + {self.rng.randint(1, 999)} ps) & time'image({self.rng.randint(1, 99)} us / {self.rng.randint(1, 9)}) & integer'image({self.rng.randint(1, 99)} ns / {self.rng.randint(1, 99)} ps)",
            f"real'image({self.real_expr(2)[0]})",
            f"character'image(character'val({self.rng.randint(32, 126)})) & boolean'image(character'succ('a') = 'b') & integer'image(severity_level'pos(failure))",
            f"integer'image(integer'value(\"{self.rng.randint(-999, 999)}\")) & std_ulogic'image(std_ulogic'val({self.rng.randint(0, 8)}))",
            f"integer'image(positive'low) & integer'image(natural'high / {self.rng.randint(1, 9)}) & integer'image(integer'low rem {self.rng.randint(1, 9)})",
        ]
        for t in self.rng.sample(texts, min(len(texts), 6)):
            c = self.name("k")
            place = self.rng.random()
            if place < 0.4:
                self.arch_decls.append(f"constant {c} : string := {t};")
            elif place < 0.8:
                self.vars.insert(0, f"constant {c} : string := {t};")
            else:
                c = t
            self.out(c)

    # ---- numeric_std and std_logic_1164 with metavalues -------------------------------------------------
    def gen_metavalues(self):
        def meta(n):
            v = list(self.bits(n))
            for _ in range(self.rng.randint(0, 2)):
                v[self.rng.randrange(n)] = self.rng.choice("UXZW-LH")
            return "".join(v)
        typ = self.rng.choice(["unsigned", "signed"])
        na, nb = self.rng.randint(1, 8), self.rng.randint(1, 8)
        a, b = self.name("ma"), self.name("mb")
        self.var(a, f"{typ}({na - 1} downto 0)", f'"{meta(na)}"')
        self.var(b, f"{typ}({nb - 1} downto 0)", f'"{meta(nb)}"')
        ops = ["+", "-", "*", "<", "<=", ">", ">=", "=", "/=", "?=", "?<", "?>="]
        for op in self.rng.sample(ops, 4):
            text = f"{a} {op} {b}"
            if op in ("<", "<=", ">", ">=", "=", "/="):
                self.out(f"boolean'image({text})")
            elif op.startswith("?"):
                self.out(f"std_ulogic'image({text})")
            else:
                self.out(f"to_string({text})")
        k = self.rng.randint(0, 20)
        self.out(f"to_string({a} + {k}) & \" \" & boolean'image({a} = {k}) & \" \" & boolean'image({k} < {b}) & \" \" & integer'image(to_integer({a}))")
        self.out(f"to_string(resize({a}, {self.rng.randint(1, 10)})) & \" \" & to_string(to_01({b})) & to_string(to_01({b}, '1')) & \" \" & to_string(shift_left({a}, {self.rng.randint(0, 3)})) & \" \" & boolean'image(std_match({a}, {a}))")
        if self.rng.random() < 0.5:
            self.out(f"to_string(abs {b}) & to_string(-{b})" if typ == "signed" else f"to_string(not {b}) & to_string({b} sll 1)")
        s = self.name("ms")
        self.var(s, f"std_logic_vector(1 to {na})", f'"{meta(na)}"')
        self.out(f"to_string(to_x01({s})) & \" \" & to_string(to_ux01({s})) & \" \" & to_string(to_x01z({s})) & \" \" & boolean'image(is_x({s})) & \" \" & to_hstring({s}) & \" \" & to_string({s} srl 1) & \" \" & to_string(to_bitvector({s}, '1'))")
        self.out(f"to_string(ieee.numeric_std_unsigned.to_integer(\"{self.bits(4)}\" & {s}(1 to 1)) + 0) & \" \" & to_string(std_logic_vector({a}) xnor std_logic_vector({a}))")

    # ---- textio: formatted writes, reads back from lines, aliases, access values ---------------------------
    def gen_textio(self):
        lw = self.name("lw")
        self.var(lw, "line")
        side = lambda: self.rng.choice(["right", "left"])
        width = lambda: self.rng.randint(0, 12)
        parts = [
            f"write({lw}, {int_lit(self.rng.randint(-9999, 9999))}, {side()}, {width()});",
            f"write({lw}, {self.rng.choice(['true', 'false'])}, {side()}, {width()});",
            f"write({lw}, bit_vector'(\"{self.bits(self.rng.randint(1, 9))}\"), {side()}, {width()});",
            f"write({lw}, {self.real_lit()[0]}, {side()}, {width()}, {self.rng.randint(0, 5)});",
            f"write({lw}, {self.rng.randint(1, 9999)} ps, {side()}, {width()}, {self.rng.choice(['fs', 'ps', 'ns'])});",
            f"write({lw}, character'('{self.rng.choice('az#')}'), {side()}, {width()});",
            f"write({lw}, string'(\"{self.rng.choice(['ab', 'xyz', ''])}\"), {side()}, {width()});",
            f"write({lw}, std_logic_vector'(\"{self.bits(self.rng.randint(1, 9), STD_ULOGIC)}\"), {side()}, {width()});",
            f"hwrite({lw}, std_logic_vector'(\"{self.bits(self.rng.randint(1, 12))}\"), {side()}, {width()});",
            f"owrite({lw}, std_logic_vector'(\"{self.bits(self.rng.randint(1, 12))}\"), {side()}, {width()});",
            f"swrite({lw}, \"{self.rng.choice(['hi', 'there'])}\");",
            f"write({lw}, bit'('1'), {side()}, {width()}); write({lw}, severity_level'image({self.rng.choice(['note', 'error'])}));",
        ]
        for p in self.rng.sample(parts, 5):
            self.stmts.append(p)
            self.stmts.append(f"write({lw}, '|');")
        self.stmts.append(f"write(l, string'(\"{self.name('w')}: \")); write(l, {lw}.all); writeline(output, l); deallocate({lw});")
        # reads back
        ri, rb, rr, rt, rs, ok = (self.name(x) for x in ("ri", "rb", "rr", "rt", "rs", "ok"))
        self.var(ri, "integer")
        self.var(rb, "bit_vector(1 to 4)")
        self.var(rr, "real")
        self.var(rt, "time")
        self.var(rs, "std_logic_vector(7 downto 0)")
        self.var(ok, "boolean")
        lr = self.name("lr")
        self.var(lr, "line")
        text = f"  {self.rng.randint(-999, 999)} {self.bits(4)}\" & HT & \"{self.rng.choice(['1.5', '-2.25', '3.0e2', '0.125'])} {self.rng.randint(0, 99)} {self.rng.choice(['ns', 'ps', 'us'])} {self.rng.randint(0, 255):02X} {self.rng.choice(['x', '12', ''])}"
        self.stmts.append(f"{lr} := new string'(\"{text}\");")
        # What a failed read leaves of the line differs (GHDL drops the blanks): its length is taken before.
        rl = self.name("rl")
        self.var(rl, "integer")
        self.stmts.append(f"read({lr}, {ri}); read({lr}, {rb}); read({lr}, {rr}); read({lr}, {rt}); hread({lr}, {rs}); {rl} := {lr}'length; read({lr}, {ri}, {ok});")
        self.out(f"integer'image({ri}) & to_string({rb}) & real'image({rr}) & time'image({rt}) & to_string({rs}) & boolean'image({ok}) & integer'image({rl})")
        # aliases with other directions
        v = self.vec_decl("01", "bit_vector")
        al = self.name("al")
        n = v[1]
        lo = self.rng.randint(0, 5)
        self.vars.append(f"alias {al} : bit_vector({lo} to {lo + n - 1}) is {v[0]};")
        i = self.rng.randint(lo, lo + n - 1)
        self.stmts.append(f"{al}({i}) := not {al}({i});")
        self.out(f"to_string({al}) & to_string({v[0]}) & integer'image({al}'left) & bit'image({al}({lo}))")
        # access values
        if "list" not in self.funcs:
            self.funcs.add("list")
            self.arch_decls += ["type node;", "type node_ptr is access node;", "type node is record val : integer; link : node_ptr; end record;"]
        hd = self.name("hd")
        self.var(hd, "node_ptr")
        sm = self.name("lsum")
        self.var(sm, "integer", "0")
        cnt = self.rng.randint(0, 6)
        self.stmts.append(f"for i in 1 to {cnt} loop {hd} := new node'(i * {int_lit(self.rng.randint(-5, 5))}, {hd}); end loop;")
        self.stmts.append(f"while {hd} /= null loop {sm} := {sm} * 3 + {hd}.val; {hd} := {hd}.link; end loop;")
        self.out(f"integer'image({sm}) & boolean'image({hd} = null)")

    # ---- packages with deferred constants, generics and signals' initial values ---------------------------
    def gen_package(self):
        if self.package:
            return
        n = self.rng.randint(1, 9)
        k = self.rng.randint(-20, 20)
        w = self.rng.randint(1, 10)
        self.package = [
            "package pk is",
            f"  constant width : positive := {w};",
            "  constant mask : bit_vector;",
            f"  constant scale : integer := {int_lit(k)} * width - {n};",
            "  type small is range -100 to 100;",
            "  subtype word is bit_vector(width - 1 downto 0);",
            "  function twice(x : integer) return integer;",
            "  function pattern(n : natural) return word;",
            "end package;",
            "package body pk is",
            f"  constant mask : bit_vector := \"{self.bits(self.rng.randint(1, 6))}\" & '1';",
            "  function twice(x : integer) return integer is begin return 2 * x + scale; end function;",
            "  function pattern(n : natural) return word is variable r : word := (others => '0'); begin for i in r'range loop if (i + n) mod 3 = 0 then r(i) := '1'; end if; end loop; return r; end function;",
            "end package body;",
        ]
        g = self.rng.randint(-50, 50)
        self.generics = [f"g_count : integer := {int_lit(g)}", f"g_name : string := \"{self.rng.choice(['abc', 'tb', 'x y'])}\"",
                         f"g_bits : bit_vector := \"{self.bits(self.rng.randint(1, 6))}\"", f"g_delay : time := {self.rng.randint(0, 99)} ns"]
        self.arch_decls.append(f"constant from_generics : integer := g_count * pk.width + g_bits'length;")
        self.arch_decls.append(f"signal sig : pk.word := pk.pattern({self.rng.randint(0, 5)});")
        self.arch_decls.append(f"signal sig_int : integer range -10 to 10;")
        self.arch_decls.append(f"signal sig_small : pk.small := pk.\"-\"(pk.small'high, {self.rng.randint(0, 9)});")
        self.out("integer'image(pk.width) & to_string(pk.mask) & integer'image(pk.scale) & integer'image(pk.twice(g_count)) & to_string(pk.pattern(g_count mod 7))")
        self.out("g_name & integer'image(g_name'length) & to_string(g_bits) & integer'image(g_bits'left) & time'image(g_delay) & integer'image(from_generics)")
        self.out("to_string(sig) & integer'image(sig'length) & integer'image(sig_int) & pk.small'image(sig_small) & integer'image(pk.word'high) & boolean'image(sig = pk.pattern(0))")

    # ---- records of arrays, arrays of records, slices of both directions -------------------------------
    def gen_structured(self):
        rt = self.name("rarr")
        n = self.rng.randint(1, 5)
        lo = self.rng.randint(0, 6)
        self.arch_decls.append(f"type {rt} is record up : bit_vector({lo} to {lo + n - 1}); dn : std_logic_vector({lo + n - 1} downto {lo}); s : string(1 to 3); k : integer_vector(0 to 1); end record;")
        at = self.name("arec")
        self.arch_decls.append(f"type {at} is array (integer range <>) of {rt};")
        m = self.rng.randint(1, 4)
        base = self.rng.randint(-3, 3)
        direction = self.rng.choice(["to", "downto"])
        rng_text = f"{base} to {base + m - 1}" if direction == "to" else f"{base + m - 1} downto {base}"
        av = self.name("ar")

        def rec_agg():
            return (f"(up => \"{self.bits(n)}\", dn => \"{self.bits(n, '01XZ')}\", s => \"{self.bits(3, 'abc')}\", "
                    f"k => ({int_lit(self.rng.randint(-9, 9))}, {int_lit(self.rng.randint(-9, 9))}))")
        self.var(av, f"{at}({rng_text})", "(" + ", ".join(rec_agg() for _ in range(m)) + ")" if m > 1 else f"(others => {rec_agg()})")
        i = self.rng.randint(base, base + m - 1)
        a = self.rng.randint(lo, lo + n - 1)
        b = self.rng.randint(a, lo + n - 1)
        self.stmts.append(f"{av}({i}).up({a} to {b}) := to_bitvector({av}({i}).dn({b} downto {a}));")
        self.stmts.append(f"{av}({i}).dn({b} downto {a}) := \"{self.bits(b - a + 1)}\";")
        self.stmts.append(f"{av}({i}).s(2 to 3) := {av}({base}).s(1 to 2);")
        self.stmts.append(f"{av}({i}).k(1) := {av}({i}).k(0) + {av}({base + m - 1}).k(1);")
        self.out(f"to_string({av}({i}).up) & \" \" & to_string({av}({i}).dn) & \" \" & {av}({i}).s & integer'image({av}({i}).k(1))")
        self.out(f"integer'image({av}'left) & integer'image({av}'right) & integer'image({av}({i}).up'left) & integer'image({av}({i}).dn'left) & boolean'image({av}({i}).dn'ascending)")
        if m > 1:
            j = self.rng.randint(base, base + m - 2)
            sl = f"{av}({j} to {j + 1})" if direction == "to" else f"{av}({j + 1} downto {j})"
            self.stmts.append(f"{sl} := ({sl}({j + 1}), {sl}({j}));" if direction == "to" else f"{sl} := ({sl}({j}), {sl}({j + 1}));")
            self.out(f"{av}({j}).s & {av}({j + 1}).s & boolean'image({av}({j}) = {av}({j + 1})) & to_string({av}({j}).up & {av}({j + 1}).up)")
        # a record holding a record and an array of records
        nt = self.name("nest")
        self.arch_decls.append(f"type {nt} is record inner : {rt}; list : {at}(1 to 2); tag : character; end record;")
        nv = self.name("nv")
        self.var(nv, nt, f"(inner => {rec_agg()}, list => (others => {rec_agg()}), tag => '{self.rng.choice('xyz')}')")
        self.stmts.append(f"{nv}.list(2).up := not {nv}.inner.up; {nv}.list(1) := {av}({i}); {nv}.inner.k := {nv}.list(2).k(1) & {nv}.list(1).k(0);")
        self.out(f"to_string({nv}.list(2).up) & \" \" & {nv}.list(1).s & \" \" & integer'image({nv}.inner.k(0)) & integer'image({nv}.inner.k(1)) & {nv}.tag & boolean'image({nv}.list(1) = {av}({i}))")
        # aliases of slices that run the other way, and mixed slices of a string indexed downward
        v = self.vec_decl("01", "bit_vector")
        al = self.name("al")
        other = "downto" if v[3] == "to" else "to"
        k = self.rng.randint(0, 9)
        self.vars.append(f"alias {al} : bit_vector({k + v[1] - 1 if other == 'downto' else k} {other} {k if other == 'downto' else k + v[1] - 1}) is {v[0]};")
        p = self.rng.randint(k, k + v[1] - 1)
        q = self.rng.randint(p, k + v[1] - 1)
        asl = f"{al}({q} downto {p})" if other == "downto" else f"{al}({p} to {q})"
        self.stmts.append(f"{asl} := not {asl};")
        self.out(f"to_string({al}) & \" \" & to_string({v[0]}) & \" \" & to_string({asl}) & integer'image({asl}'left) & integer'image({al}'right)")
        ds = self.name("ds")
        w = self.rng.choice(["Hello", "abcdef", "VHDL-08", "xy"])
        self.var(ds, f"string({len(w) + 2} downto 3)", f'"{w}"')
        p = self.rng.randint(3, len(w) + 2)
        q = self.rng.randint(p, len(w) + 2)
        self.out(f"{ds}({q} downto {p}) & \"|\" & {ds} & character'image({ds}({ds}'left)) & integer'image({ds}'low) & boolean'image({ds} < \"{self.rng.choice(['Help', 'b', 'abc', 'xz'])}\")")
        self.out(f"integer'image(character'pos({ds}({p}))) & character'image(character'succ({ds}({q}))) & boolean'image({ds}({p}) < 'm') & \" \" & (\"[\" & {ds}({q} downto {p}) & ']')")

    # ---- attributes of scalar types -----------------------------------------------------------------------
    def gen_scalar_attributes(self):
        t = self.name("len")
        self.arch_decls.append(f"type {t} is range -100000 to 1000000 units nm; um = 1000 nm; mm = 1000 um; end units;")
        st = self.name("lsub")
        lo = self.rng.randint(-1000, 500)
        hi = lo + self.rng.randint(1, 5000)
        self.arch_decls.append(f"subtype {st} is {t} range {lo} nm to {hi} nm;".replace("range -", "range (-").replace(" nm to", " nm) to" if lo < 0 else " nm to"))
        v = self.name("pv")
        val = self.rng.randint(lo + 1, hi - 1) if hi - lo > 1 else lo
        self.var(v, st, f"{val} nm" if val >= 0 else f"(-{-val} nm)")
        self.out(f"{t}'image({st}'low) & \" \" & {t}'image({st}'high) & \" \" & integer'image({st}'pos({v})) & \" \" & {t}'image({st}'val({val}))")
        if lo < val < hi:
            # (GHDL fails on these attributes of a variable of a physical type other than TIME)
            lit = f"{val} nm" if val >= 0 else f"(-{-val} nm)"
            self.out(f"{t}'image({st}'succ({lit})) & \" \" & {t}'image({st}'pred({lit})) & \" \" & {t}'image({st}'leftof({lit})) & \" \" & {t}'image({st}'rightof({lit}))")
        tv = self.name("tv")
        self.var(tv, "time", f"{self.rng.randint(1, 999)} {self.rng.choice(['fs', 'ps', 'ns'])}")
        self.out(f"time'image(time'succ({tv})) & \" \" & time'image(time'pred({tv})) & \" \" & time'image(time'rightof({tv})) & \" \" & integer'image(time'pos({tv})) & \" \" & time'image(time'val(time'pos({tv}) / {self.rng.randint(1, 9)}))")
        self.out(f"{t}'image({t}'value(\"{self.rng.randint(0, 999)} {self.rng.choice(['nm', 'um', 'UM'])}\")) & \" \" & {t}'image({v} * {int_lit(self.rng.randint(-3, 3))}) & \" \" & integer'image({v} / (1 nm)) & \" \" & {t}'image(abs {v})")
        self.out(f"time'image(time'succ({self.rng.randint(0, 99)} ns)) & \" \" & time'image(time'pred({self.rng.randint(1, 99)} ps)) & \" \" & integer'image(time'pos({self.rng.randint(0, 9)} ps)) & \" \" & time'image(time'leftof({self.rng.randint(1, 9)} fs))")
        self.out(f"time'image(time'value(\"{self.rng.choice([str(self.rng.randint(0, 999)) + ' ' + self.rng.choice(['fs', 'ps', 'ns', 'us', 'ms', 'sec', 'NS']), str(self.rng.randint(0, 2)) + ' ' + self.rng.choice(['min', 'hr', 'Hr'])])}\")) & \" \" & time'image({self.rng.randint(1, 9)} min) & \" \" & time'image(1 hr / {self.rng.randint(1, 7)})")
        # integer subtypes running downward
        dn = self.name("dn")
        a = self.rng.randint(-20, 20)
        b = a - self.rng.randint(2, 20)
        self.arch_decls.append(f"subtype {dn} is integer range {int_lit(a)} downto {int_lit(b)};")
        x = self.rng.randint(b + 1, a - 1)
        self.out(f"integer'image({dn}'succ({int_lit(x)})) & \" \" & integer'image({dn}'pred({int_lit(x)})) & \" \" & integer'image({dn}'leftof({int_lit(x)})) & \" \" & integer'image({dn}'rightof({int_lit(x)})) & \" \" & integer'image({dn}'pos({int_lit(x)})) & integer'image({dn}'val({int_lit(x)}))")
        self.out(f"integer'image({dn}'low) & integer'image({dn}'high) & integer'image({dn}'left) & integer'image({dn}'right) & boolean'image({dn}'ascending) & \" \" & {dn}'image({int_lit(x)})")
        # real subtypes, 'image and 'value
        rs = self.name("rsub")
        self.arch_decls.append(f"subtype {rs} is real range {self.rng.choice(['-1.0', '0.0', '-100.5'])} to {self.rng.choice(['1.0', '2.5', '1.0e3'])};")
        self.out(f"real'image({rs}'low) & \" \" & real'image({rs}'high) & \" \" & boolean'image({rs}'ascending) & \" \" & real'image(real'value(\"{self.rng.choice(['-0.5', '1.0e-2', '2.5E+1', '0.0', '7.125', '-1.5e3'])}\")) & \" \" & {rs}'image({self.rng.choice(['0.5', '0.25', '1.0'])})")
        # enumeration subtypes running downward, character attributes
        ch = self.rng.choice("bcdxyz")
        self.out(f"character'image(character'leftof('{ch}')) & character'image(character'rightof('{ch}')) & integer'image(character'pos(character'value(\"'{ch}'\"))) & character'image(character'val(character'pos('{ch}') + {int_lit(self.rng.randint(-1, 1))}))")
        self.out(f"std_ulogic'image(std_ulogic'succ('{self.rng.choice('UX01ZWL')}')) & std_ulogic'image(std_ulogic'leftof('{self.rng.choice('X01ZWLH-')}')) & integer'image(std_ulogic'pos('{self.rng.choice(STD_ULOGIC)}')) & \" \" & severity_level'image(severity_level'value(\"{self.rng.choice(['note', 'WARNING', ' error ', 'Failure'])}\"))")
        self.out(f"integer'image(integer'value(\"{self.rng.choice(['-0', '  12', '2#1111_0000#', '16#7fff_ffff#', '-2147483648'])}\")) & \" \" & integer'image(natural'value(\"{self.rng.randint(0, 999)}\")) & \" \" & integer'image(positive'pred({self.rng.randint(2, 99)}))")

    # ---- conditional and selected variable assignments, condition operator, vectors of scalars ---------
    def gen_seq2008(self):
        ri = self.rng.randint
        a, b, c, sl, sv = (self.name(x) for x in ("ca", "cb", "cc", "cl", "cs"))
        self.var(a, "integer", int_lit(ri(-20, 20)))
        self.var(b, "integer", int_lit(ri(-20, 20)))
        self.var(c, "integer", "0")
        self.var(sl, "std_ulogic", f"'{self.rng.choice(STD_ULOGIC)}'")
        self.var(sv, "std_ulogic_vector(2 downto 0)", '"' + "".join(self.rng.choice("01LH") for _ in range(3)) + '"')
        self.stmts.append(f"{c} := {a} + 1 when {a} > {b} else {b} * 2 when {a} = {b} else {a} - {b};")
        self.out(f"integer'image({c})")
        # (GHDL takes no selected variable assignment)
        self.stmts.append(f"{c} := {c} + 1 when ({sv} ?= \"1-0\") = '1' else {c} - 1;")
        self.out(f"integer'image({c})")
        self.stmts.append(f"if {sl} then {c} := 1; elsif {sl} = '0' or (?? {sv}(0)) then {c} := 2; else {c} := 3; end if;")
        self.out(f"integer'image({c}) & boolean'image(?? {sl}) & std_ulogic'image(to_x01({sl}))")
        iv, bv, rv = self.name("iv"), self.name("bv"), self.name("rv")
        n = ri(1, 5)
        self.var(iv, f"integer_vector(1 to {n})", "(" + ", ".join(int_lit(ri(-50, 50)) for _ in range(n)) + ")" if n > 1 else f"(others => {int_lit(ri(-50, 50))})")
        self.var(bv, f"boolean_vector({n - 1} downto 0)", f"(others => {self.rng.choice(['true', 'false'])})")
        self.var(rv, "real_vector(0 to 1)", f"({ri(-9, 9)}.25, {ri(-9, 9)}.5)")
        self.stmts.append(f"{bv}({ri(0, n - 1)}) := not {bv}(0);")
        self.stmts.append(f"for i in {iv}'range loop {iv}(i) := {iv}(i) * 2 when {bv}(i - 1) else {iv}(i); end loop;")
        self.out(f"integer'image(minimum({iv})) & \" \" & integer'image(maximum({iv})) & \" \" & boolean'image({bv}(0)) & \" \" & boolean'image(and {bv}) & boolean'image(or {bv})")
        self.out(f"integer'image(integer(maximum({rv}) * 4.0)) & \" \" & integer'image({iv}({iv}'high)) & \" \" & boolean'image({iv} < {iv}) & boolean'image({bv} = not (not {bv}))")

    # ---- selected variable assignments, plain and matching ------------------------------------------
    def gen_selected(self):
        ri, ch = self.rng.randint, self.rng.choice
        r = self.name("sr")
        self.var(r, "integer", "0")
        # an integer selector with ranges and alternatives
        x = self.name("sx")
        self.var(x, "integer", int_lit(ri(-5, 12)))
        self.stmts.append(f"{x} := {x} + {ri(-3, 3)};")
        a, b = ri(-5, 3), ri(4, 9)
        arms = [(f"{a} to {a + 2}", ri(-99, 99)), (f"{b} | {b + 2}", ri(-99, 99))]
        tav = f"with {x} select {r} := " + ", ".join(f"{v} when {c}" for c, v in arms) + f", {x} * 2 when others;"
        gh = f"case {x} is " + " ".join(f"when {c} => {r} := {v};" for c, v in arms) + f" when others => {r} := {x} * 2; end case;"
        self.stmts.append(two_forms(tav, gh))
        self.out(f"integer'image({r})")
        # an enumeration selector
        e, ev = self.name("senum"), self.name("se")
        lits = ["s_a", "s_b", "s_c", "s_d"]
        self.arch_decls.append(f"type {e} is ({', '.join(lits)});")
        self.var(ev, e, ch(lits))
        self.stmts.append(f"{ev} := {e}'val(({e}'pos({ev}) + {ri(0, 3)}) mod 4);")
        tav = f"with {ev} select {r} := {r} + 1 when s_a | s_c, {r} - 1 when s_b, {r} * 3 when s_d;"
        gh = f"case {ev} is when s_a | s_c => {r} := {r} + 1; when s_b => {r} := {r} - 1; when s_d => {r} := {r} * 3; end case;"
        self.stmts.append(two_forms(tav, gh))
        self.out(f"integer'image({r}) & \" \" & {e}'image({ev})")
        # a matching selected assignment on a std_ulogic_vector, with disjoint choices and others; 'L' and
        # 'H' match '0' and '1', a metavalue matches no choice
        sv = self.name("sv")
        self.var(sv, "std_ulogic_vector(2 downto 0)", '"' + "".join(ch("01LHXZ") for _ in range(3)) + '"')
        choices = self.rng.sample(["1--", "01-", "001", "000"], ri(1, 4))
        vals = [ri(-50, 50) for _ in choices]
        other = ri(-50, 50)
        tav = f"with {sv} select? {r} := " + ", ".join(f'{v} when "{c}"' for c, v in zip(choices, vals)) + f", {other} when others;"
        gh = " els".join(f'if ({sv} ?= "{c}") = \'1\' then {r} := {v};' for c, v in zip(choices, vals)) + f" else {r} := {other}; end if;"
        self.stmts.append(two_forms(tav, gh))
        self.out(f"integer'image({r}) & \" \" & to_string({sv})")
        # the same on a std_ulogic selector
        sl = self.name("sl")
        self.var(sl, "std_ulogic", f"'{ch('01LHXZW')}'")
        v1, v2, v3 = ri(0, 9), ri(10, 19), ri(20, 29)
        tav = f"with {sl} select? {r} := {v1} when '1', {v2} when '0', {v3} when others;"
        gh = f"if ({sl} ?= '1') = '1' then {r} := {v1}; elsif ({sl} ?= '0') = '1' then {r} := {v2}; else {r} := {v3}; end if;"
        self.stmts.append(two_forms(tav, gh))
        self.out(f"integer'image({r}) & \" \" & std_ulogic'image({sl})")

    # ---- time arithmetic, TO_STRING with a unit, 'IMAGE and 'VALUE round trips -----------------------
    def gen_time_text(self):
        ri, ch = self.rng.randint, self.rng.choice
        # (GHDL garbles TO_STRING in the units min and hr)
        units = ["fs", "ps", "ns", "us", "ms", "sec"]
        t, u, k = self.name("tt"), self.name("tu"), self.name("tk")
        # whole picoseconds, so that the products with reals below never end in half a femtosecond, which
        # GHDL and Tavik round differently
        self.var(t, "time", f"{ri(1, 99999)} {ch(['ps', 'ns'])}")
        self.var(u, "time", f"{ri(1, 999)} {ch(['ps', 'ns'])}")
        self.var(k, "integer", int_lit(ri(-7, 7)))
        self.stmts.append(f"{t} := {t} * {k} + {u};")
        self.stmts.append(f"if {self.rng.random() < 0.5} then {t} := -{t}; end if;")
        self.out(f"time'image({t}) & \" \" & to_string({t}, {ch(units[:4])}) & \" \" & to_string(abs {t}, {ch(units[:3])})")
        self.out(f"time'image({t} mod {u}) & \" \" & time'image({t} rem {u}) & \" \" & integer'image({t} / {u}) & \" \" & time'image({t} / {ri(1, 9)})")
        self.out(f"time'image({t} * {ch(['0.5', '2.5', '1.0e-3', '0.125'])}) & \" \" & time'image({ch(['3.0', '0.25', '1.5'])} * {u}) & \" \" & time'image({u} / {ch(['4.0', '0.5', '3.0'])})")
        self.out(f"time'image(minimum({t}, {u})) & \" \" & time'image(maximum({t}, -{u})) & \" \" & boolean'image({t} < {u}) & \" \" & to_string({u} * {ri(1, 60)}, {ch(units[3:])})")
        # each scalar type read back from its own image
        e = self.name("rtenum")
        lits = self.rng.sample(["alpha", "beta", "gamma", "delta", "eps"], 3) + ["'x'"]
        self.arch_decls.append(f"type {e} is ({', '.join(lits)});")
        p = self.name("rtphys")
        self.arch_decls.append(f"type {p} is range 0 to 1_000_000 units pa; pb = 10 pa; pc = 1000 pb; end units;")
        cases = [
            ("integer", int_lit(ri(-10**6, 10**6))),
            # (GHDL reads some texts with a negative exponent back into a neighbouring real)
            ("real", ch(["1.5", "-0.125", "1.0e10", "0.0", "1024.75", "-3.0e5", "2.5e-1"])),
            ("time", f"{ri(0, 10**6)} {ch(['fs', 'ps', 'ns', 'us'])}"),
            ("boolean", ch(["true", "false"])),
            ("bit", ch(["'0'", "'1'"])),
            ("character", ch(["'a'", "'Z'", "' '", "'~'", "'0'"])),
            ("severity_level", ch(["note", "warning", "error", "failure"])),
            ("std_ulogic", f"'{ch(STD_ULOGIC)}'"),
            (e, ch(lits)),
            (p, f"{ri(0, 99)} {ch(['pa', 'pb', 'pc'])}"),
            ("natural", str(ri(0, 10**5))),
        ]
        for typ, val in self.rng.sample(cases, ri(3, len(cases))):
            v = self.name("rt")
            self.var(v, typ, val)
            self.out(f"{typ}'image({v}) & \" \" & {typ}'image({typ}'value({typ}'image({v}))) & \" \" & "
                     f"boolean'image({typ}'value({typ}'image({v})) = {v}) & \" \" & to_string({v})")

    # ---- shifts and numeric_std conversions with negative values ------------------------------------------
    def gen_shifts(self):
        u = self.num_decl("unsigned")
        s = self.num_decl("signed")
        b = self.vec_decl("01", "bit_vector")
        for v, n in ((u[0], u[1]), (s[0], s[1])):
            ops = self.rng.sample(["sll", "srl", "rol", "ror", "sla", "sra"], 3)
            self.out(" & \" \" & ".join(f"to_string({v} {op} {int_lit(self.rng.randint(-n - 2, n + 2))})" for op in ops))
            self.out(f"to_string(shift_left({v}, {self.rng.randint(0, n + 2)})) & \" \" & to_string(shift_right({v}, {self.rng.randint(0, n + 2)})) & \" \" & to_string(rotate_left({v}, {self.rng.randint(0, 2 * n)})) & \" \" & to_string(rotate_right({v}, {self.rng.randint(0, 2 * n)}))")
        self.out(" & \" \" & ".join(f"to_string({b[0]} {op} {int_lit(self.rng.randint(-b[1] - 2, b[1] + 2))})" for op in self.rng.sample(["sll", "srl", "rol", "ror", "sla", "sra"], 4)))
        k = self.rng.randint(-2**15, 2**15)
        w = self.rng.randint(1, 20)
        self.out(f"to_string(resize(to_signed({int_lit(k)}, 17), {w})) & \" \" & integer'image(to_integer(resize(to_signed({int_lit(k)}, 17), {self.rng.randint(17, 32)}))) & \" \" & integer'image(to_integer(to_signed({int_lit(k)}, 17) / {int_lit(self.rng.choice([-7, -3, -1, 2, 5]))}))")
        self.out(f"integer'image(to_integer({s[0]})) & \" \" & integer'image(to_integer(resize({s[0]}, {self.rng.randint(1, 20)}))) & \" \" & to_string(resize({s[0]}, {self.rng.randint(1, 20)})) & \" \" & to_string(resize(unsigned({s[0]}), {self.rng.randint(1, 20)})) & \" \" & integer'image(to_integer(-{s[0]} - 1))")
        self.out(f"integer'image(to_integer(signed'(\"{'1' + self.bits(self.rng.randint(0, 30))}\"))) & \" \" & to_string(to_signed({int_lit(self.rng.randint(-128, -1))}, 8) sra {self.rng.randint(0, 9)}) & \" \" & to_string(to_signed({int_lit(self.rng.randint(-128, -1))}, 8) mod to_signed({self.rng.randint(1, 7)}, 4)) & \" \" & to_string(to_signed({int_lit(self.rng.randint(-128, -1))}, 8) rem to_signed({int_lit(self.rng.choice([-5, -3, 3, 7]))}, 4))")

    # ---- resolution of a std_logic signal driven by several concurrent statements ------------------------------
    def gen_resolution(self):
        n = self.rng.randint(1, 4)
        s = self.name("rs")
        v = self.name("rvec")
        self.arch_decls.append(f"signal {s} : std_logic;")
        self.arch_decls.append(f"signal {v} : std_logic_vector({n - 1} downto 0);")
        for _ in range(self.rng.randint(2, 4)):
            self.conc.append(f"{s} <= '{self.rng.choice(STD_ULOGIC)}';")
            self.conc.append(f"{v} <= \"{self.bits(n, STD_ULOGIC)}\";")
        if self.rng.random() < 0.5:
            self.conc.append(f"{v}(0) <= '{self.rng.choice(STD_ULOGIC)}';")
        rf = "resolve_min"
        if rf not in self.funcs:
            self.funcs.add(rf)
            self.arch_decls.append("function resolve_min(v : integer_vector) return integer is variable r : integer := integer'high; begin for i in v'range loop if v(i) < r then r := v(i); end if; end loop; return r; end function;")
            self.arch_decls.append("subtype min_int is resolve_min integer;")
        mi = self.name("mi")
        self.arch_decls.append(f"signal {mi} : min_int;")
        for _ in range(self.rng.randint(1, 3)):
            self.conc.append(f"{mi} <= {int_lit(self.rng.randint(-99, 99))};")
        self.stmts.append("wait for 1 ns;")
        self.out(f"std_logic'image({s}) & \" \" & to_string({v}) & \" \" & integer'image({mi}) & \" \" & std_ulogic'image(resolved(std_ulogic_vector'(\"{self.bits(self.rng.randint(1, 5), STD_ULOGIC)}\")))")

    # ---- one deliberate run error -----------------------------------------------------------------
    def gen_error(self):
        kind = self.rng.choice(["index", "overflow", "range", "div", "length", "succ", "value", "natural", "slice",
                                "numeric", "val", "time", "char", "concat", "null", "exponent", "enum_range",
                                "phys_range", "time_value", "alias_index", "slice_direction", "record_index", "int_edge",
                                "real_edge"])
        e = self.name("err")
        if kind == "index":
            self.var(e, "integer", str(self.rng.choice([4, -1, 100])))
            self.var(e + "v", "bit_vector(3 downto 0)", '"0101"')
            self.stmts.append(f"{e}v({e}) := '1';")
        elif kind == "overflow":
            self.var(e, "integer", "integer'high - 2")
            self.stmts.append(f"{e} := {e} + {self.rng.randint(3, 10)};")
        elif kind == "range":
            self.var(e, "integer range 0 to 9", "5")
            self.stmts.append(f"{e} := {e} * {self.rng.randint(2, 5)};")
        elif kind == "div":
            self.var(e, "integer", "0")
            self.stmts.append(f"{e} := {self.rng.randint(1, 9)} {self.rng.choice(['/', 'mod', 'rem'])} {e};")
        elif kind == "length":
            self.var(e, "bit_vector(3 downto 0)")
            self.var(e + "n", "natural", str(self.rng.choice([3, 5])))
            self.stmts.append(f"{e} := ({e}n - 1 downto 0 => '1');")
        elif kind == "succ":
            self.var(e, "boolean", "true")
            self.stmts.append(f"{e} := boolean'succ({e});")
        elif kind == "value":
            self.var(e, "integer")
            self.var(e + "s", "string(1 to 3)", '"1x2"')
            self.stmts.append(f"{e} := integer'value({e}s);")
        elif kind == "natural":
            self.var(e, "natural", "1")
            self.stmts.append(f"{e} := {e} - {self.rng.randint(2, 5)};")
        elif kind == "slice":
            self.var(e, "string(1 to 4)", '"abcd"')
            self.var(e + "n", "integer", "5")
            self.stmts.append(f"report {e}(2 to {e}n);")
        elif kind == "val":
            self.var(e, "integer", str(self.rng.choice([2, -1])))
            self.stmts.append(f"report boolean'image(boolean'val({e}));")
        elif kind == "time":
            self.var(e, "time", "time'high")
            self.stmts.append(f"{e} := {e} + {self.rng.randint(1, 9)} fs;")
        elif kind == "char":
            self.var(e, "integer", "256")
            self.stmts.append(f"report character'image(character'val({e}));")
        elif kind == "concat":
            self.var(e, "string(1 to 3)", '"abc"')
            self.stmts.append(f"{e} := {e} & \"x\";")
        elif kind == "null":
            self.var(e, "line")
            self.var(e + "c", "character")
            self.stmts.append(f"{e}c := {e}.all(1);")  # (GHDL breaks down on `report {e}.all`)
        elif kind == "exponent":
            self.var(e, "integer", "-1")
            self.stmts.append(f"report integer'image(2 ** {e});")
        elif kind == "enum_range":
            self.var(e, "character range 'a' to 'f'", "'e'")
            self.stmts.append(f"{e} := character'succ(character'succ({e}));")
        elif kind == "phys_range":
            self.var(e, "time range 0 ns to 10 ns", f"{self.rng.randint(4, 9)} ns")
            self.stmts.append(f"{e} := {e} * {self.rng.randint(2, 4)};")
        elif kind == "time_value":
            self.var(e, "time")
            self.var(e + "s", "string(1 to 4)", f'"{self.rng.randint(1, 9)} {self.rng.choice(["xs", "sn", "n1"])}"')
            self.stmts.append(f"{e} := time'value({e}s);")
        elif kind == "alias_index":
            self.var(e, "bit_vector(7 downto 4)", '"1010"')
            self.vars.append(f"alias {e}a : bit_vector(0 to 3) is {e};")
            self.var(e + "i", "integer", str(self.rng.choice([4, 7, -1])))
            self.stmts.append(f"{e}a({e}i) := '0';")
        elif kind == "slice_direction":
            self.var(e, "bit_vector(7 downto 0)", '"11110000"')
            self.var(e + "i", "integer", str(self.rng.randint(1, 3)))
            self.stmts.append(f"report to_string({e}({e}i to {e}i + 2));")
        elif kind == "record_index":
            rt = self.name("erec")
            self.arch_decls.append(f"type {rt} is record v : bit_vector(1 to 2); end record;")
            self.arch_decls.append(f"type {rt}s is array (0 to 2) of {rt};")
            self.var(e, f"{rt}s", "(others => (v => \"01\"))")
            self.var(e + "i", "integer", str(self.rng.choice([3, -1])))
            self.stmts.append(f"{e}({e}i).v(1) := '1';")
        elif kind == "int_edge":
            self.var(e, "integer", "integer'low")
            self.var(e + "k", "integer", "-1")
            self.var(e + "j", "natural", str(self.rng.choice([31, 32])))
            # (GHDL lets -integer'low pass: left out)
            self.stmts.append(self.rng.choice([f"{e} := {e} / {e}k;", f"{e} := abs {e};", f"{e} := 2 ** {e}j;",
                                               f"{e} := (-2) ** ({e}j + 1);"]))
        elif kind == "real_edge":
            self.var(e, "real", "2.0")
            self.var(e + "k", "integer", "1024")
            self.stmts.append(self.rng.choice([f"{e} := {e} ** {e}k;", f"{e} := real'high * {e};",
                                               f"{e} := (-{e}) ** ({e}k + 1);", f"{e} := real'low - real'high / {e};"]))
        else:
            # (numeric_std's division by zero is no run error: the native operations yield 'X's)
            self.var(e, "unsigned(3 downto 0)", '"1001"')
            self.var(e + "v", "bit_vector(0 to 7)")
            self.stmts.append(f"{e}v(to_integer({e})) := '1';")
        self.stmts.append(f'report "after the error {e}";')

    def gen_edges(self):
        """mod, rem and ** at the ends of INTEGER, reals at the ends of their formats, and the attributes of
        slices and concatenations of descending and null ranges."""
        a, b = self.name("ea"), self.name("eb")
        # (GHDL stops with an exception of its own on integer'low mod -1 and rem -1, both 0: left out)
        pairs = [(INT_MIN, 1), (INT_MIN, INT_MAX), (INT_MAX, INT_MIN), (INT_MIN, INT_MIN), (-7, 3), (7, -3),
                 (-7, -3), (INT_MIN + 1, 7), (-1, INT_MIN), (INT_MAX, -2), (0, -5), (-6, 3), (6, -3)]
        x, y = self.rng.choice(pairs)
        lx = "integer'low" if x == INT_MIN else int_lit(x)
        ly = "integer'low" if y == INT_MIN else int_lit(y)
        self.var(a, "integer", lx)
        self.var(b, "integer", ly)
        self.out(f"integer'image({a} mod {b}) & \" \" & integer'image({a} rem {b}) & \" \" & integer'image({lx} mod {ly}) & \" \" & integer'image({lx} rem {ly})")
        if y != 0 and not (x == INT_MIN and y == -1):
            self.out(f"integer'image({a} / {b}) & \" \" & integer'image({lx} / {ly})")
        base, exp = self.rng.choice([(-2, 31), (2, 30), (-1, INT_MAX), (1, INT_MAX), (0, 0), (-3, 19), (0, 5), (-46340, 2), (7, 11)])
        e = self.name("ee")
        self.var(e, "natural", int_lit(exp))
        self.out(f"integer'image({int_lit(base)} ** {e}) & \" \" & integer'image({int_lit(base)} ** {int_lit(exp)})")
        rv = self.name("er")
        # (GHDL reads a denormal literal such as 4.9e-324 as another value, rounds 9007199254740993.0 up
        # instead of to even, and crashes on TO_STRING with digits of a real near REAL'HIGH: none is here)
        real = self.rng.choice(["2.2250738585072014e-308", "(-0.0)", "1.0e19", "9007199254740995.0",
                                "0.30000000000000004", "(-1.0e-5)", "123.456", "0.000123", "1.0e20",
                                "5.0e-5", "99999.99999", "(-2.5)", "0.5"])
        self.var(rv, "real", real)
        digits = self.rng.choice([0, 1, 3, 6, 9, 12, 17])
        self.out(f"real'image({rv}) & \" \" & to_string({rv}, {digits}) & \" \" & real'image({rv} * 0.5) & \" \" & real'image(-{rv})")
        # (a folded power is the correctly rounded one; GHDL, like Tavik's run time, squares and multiplies and
        # takes the reciprocal of a power with a negative exponent: 10.0 ** 308 and 2.0 ** (-1074), where the
        # two differ, are left out)
        pb, pe = self.rng.choice([("2.0", -1022), ("2.0", 1023), ("0.5", 1074), ("10.0", 22), ("10.0", -5), ("(-2.0)", 63),
                                 ("(-0.5)", -3), ("10.0", 15), ("2.0", 0), ("0.0", 0), ("(-1.0)", 1000001)])
        fmt = (self.rng.choice(["", "-", "+", "0", " "]) + self.rng.choice(["", "8", "12"]) +
               self.rng.choice(["", ".0", ".3", ".9"]) + self.rng.choice("efgEG"))
        self.out(f"to_string({rv}, \"%{fmt}\") & \"|\" & to_string({rv} * {self.rng.choice(['1.0e10', '1.0e-7', '(-3.0)'])}, \"%{fmt}\") & \"|\"")
        tail = f" & \" \" & real'image({pb} ** {e} + 0.0)" if exp <= 31 or abs(float(pb.strip("()"))) <= 1 else ""
        self.out(f"real'image({pb} ** {int_lit(pe)}) & \" \" & to_string({rv})" + tail)
        v = self.name("ev")
        hi = self.rng.randint(5, 12)
        self.var(v, f"bit_vector({hi} downto 0)", f'"{self.bits(hi + 1)}"')
        sv = self.name("es")
        self.var(sv, "string(3 to 10)", '"' + "".join(self.rng.choice("abcdXYZ") for _ in range(8)) + '"')
        h, l = self.rng.randint(1, hi), self.rng.randint(0, 1)
        fb, fs = self.name("bva"), self.name("sta")
        for f, t in ((fb, "bit_vector"), (fs, "string")):
            self.arch_decls.append(f"function {f}(x : {t}) return string is begin return integer'image(x'left) & "
                                   f"integer'image(x'right) & integer'image(x'high) & integer'image(x'low) & "
                                   f"integer'image(x'length) & boolean'image(x'ascending); end function;")
        for t in [f"{v}({h} downto {l})", f"{v}({l} downto {h})", f"{v}({h} downto {l}) & {v}({h} downto {l})",
                  f"{v}({l} downto {h}) & {v}({h} downto {h})", f"'1' & {v}({h} downto {l})", f"{v}({h} downto {l}) & '0'",
                  f"{sv}(4 to 7)", f"{sv}(7 to 4)", f"{sv}(5 to 6) & {sv}(3 to 4)", f"{sv}(7 to 4) & {sv}(9 to 10)", f"'q' & {sv}(8 to 9)"]:
            if self.rng.random() < 0.5:
                self.out(f"{fb if v in t else fs}({t})" + (f" & integer'image({t}'left) & integer'image({t}'length)" if "&" not in t else ""))
        self.out(f"to_string({v}({h} downto {l})) & \" \" & {sv}(4 to 7) & integer'image({v}({h} downto {l})'high - {v}({h} downto {l})'low)")

    def render(self):
        gens = [self.gen_integers, self.gen_enums, self.gen_reals, self.gen_logic, self.gen_vectors, self.gen_numeric, self.gen_composites, self.gen_subprograms, self.gen_bounds, self.gen_mixed, self.gen_composite_calls, self.gen_constants, self.gen_metavalues, self.gen_textio, self.gen_package,
                self.gen_structured, self.gen_scalar_attributes, self.gen_shifts, self.gen_resolution, self.gen_seq2008,
                self.gen_time_text, self.gen_selected, self.gen_edges]
        picks = self.rng.sample(gens, self.rng.randint(2, 5)) + [self.gen_subprograms]
        for g in picks:
            g()
        if self.errors:
            self.gen_error()
        lines = []
        if self.package:
            lines += self.package
        lines += [
            "library ieee;",
            "use ieee.std_logic_1164.all;",
            "use ieee.numeric_std.all;",
            "use ieee.math_real.all;",
            "use std.textio.all;",
            *(["use work.pk;"] if self.package else []),
            "entity tb is",
            *(["  generic (" + "; ".join(self.generics) + ");"] if self.generics else []),
            "end entity;",
            "architecture test of tb is",
        ]
        lines += ["  " + d for d in self.arch_decls]
        lines += ["begin", "  process", "    variable l : line;"]
        lines += ["    " + v for v in self.vars]
        lines += ["  begin"]
        lines += ["    " + s for s in self.stmts]
        lines += ["    wait;", "  end process;"]
        lines += ["  " + c for c in self.conc]
        lines += ["end architecture;"]
        text = "\n".join(lines) + "\n"
        # numeric_std_unsigned is used by selected names, so its operators on std_logic_vector do not
        # hide the ones of std_logic_1164.
        return text.replace("nsu.", "ieee.numeric_std_unsigned.")


def generate(seed, errors):
    return Program(random.Random(seed), errors).render()


# ---- the driver -----------------------------------------------------------------------------------
REPORT = re.compile(r"^(?:[^:\s]*\.vhdl?):(\d+):(\d+):@[^:]*:\((report|assertion) (\w+)\): (.*?)(?: \(:tb:\))?$")


# Tavik's option sets: the first two always run, the others with --all-variants.
VARIANTS = [("off", '"jit":"off"'), ("eager", '"jit":"eager"'), ("opt-off", '"jit":"off","opt-level":"off"'),
            ("opt-full", '"jit":"off","opt-level":"full"'), ("no-builtins", '"jit":"off","ieee-builtins":"disable"'),
            ("specialize-off", '"jit":"off","opt.specialize-processes":"off"'),
            ("jit-on", '"jit":"on","jit-threshold":1'), ("eager-no-builtins", '"jit":"eager","ieee-builtins":"disable"')]


def report_key(m):
    # Assertions of the IEEE packages are placed at their callers by Tavik's native operations and in
    # the packages' bodies by GHDL: their places are not compared.
    line, column, kind, severity, text = m.groups()
    if re.match(r"[A-Z_0-9]+\.", text):
        line = column = "-"
    return ":".join((line, column, kind, severity, text))


def normalise(stdout, stderr):
    """The plain output lines and the report lines as LINE:COLUMN:KIND:SEVERITY:TEXT. GHDL writes its
    reports to standard output, Tavik to standard error; other lines of standard error are left out."""
    plain, reports = [], []
    for line in stdout.splitlines():
        m = REPORT.match(line)
        if m:
            reports.append(report_key(m))
        elif re.match(r"w\d+: ", line):  # what the program writes; GHDL's own messages are left out
            plain.append(line)
    for line in stderr.splitlines():
        m = REPORT.match(line)
        if m:
            reports.append(report_key(m))
    return plain, reports


def run(cmd, cwd, env):
    try:
        # No limit on the address space: the runner reserves much more than it uses.
        p = subprocess.run(cmd, cwd=cwd, env=env, capture_output=True, text=True, errors="replace", timeout=20)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def check(seed, args, base_env):
    both = generate(seed, args.errors)
    text, ghdl_text = form_of(both, 0), form_of(both, 1)
    work = tempfile.mkdtemp(prefix=f"dt{seed}-", dir=args.scratch)
    try:
        tdir, gdir = os.path.join(work, "t"), os.path.join(work, "g")
        os.makedirs(tdir)
        os.makedirs(gdir)
        for d, program in ((tdir, text), (gdir, ghdl_text)):
            with open(os.path.join(d, "tb.vhd"), "w") as f:
                f.write(program)
        env = dict(base_env, TAVIK_SIMULATOR_DIR=os.path.join(work, "sims"))
        os.makedirs(env["TAVIK_SIMULATOR_DIR"], mode=0o700)
        results = {}
        rc, out, err = run(["ghdl", "-a", "--std=08", "tb.vhd"], gdir, env)
        if rc == 0:
            rc, out, err = run(["ghdl", "--elab-run", "--std=08", "tb"], gdir, env)
        else:
            rc = f"analysis {rc}"
        results["ghdl"] = (rc, out, err)
        rc, out, err = run([args.tavik, "analyze", "tb.vhd"], tdir, env)
        variants = VARIANTS if args.all_variants else VARIANTS[:2]
        if rc != 0:
            for name, _ in variants:
                results[f"tavik-{name}"] = (f"analysis {rc}", out, err)
        else:
            for name, options in variants:
                opts = '{"format":2,"top":"tb","websocket":"disable",%s}' % options
                results[f"tavik-{name}"] = run([args.runner, "run", opts], tdir, env)
        views = {}
        for k, (rc, out, err) in results.items():
            if args.errors:
                # GHDL's message of the run error and the call stack after it end its output.
                out = out.split("/usr/bin/ghdl-mcode:error:")[0]
            plain, reports = normalise(out, err)
            if args.errors:
                # Only what comes before the error, and whether the run failed.
                views[k] = (rc != 0 and not str(rc).startswith("analysis"), plain, reports)
            else:
                views[k] = (rc, plain, reports)
        if len(set(map(repr, views.values()))) == 1:
            return seed, None
        dest = os.path.join(args.keep, str(seed))
        shutil.rmtree(dest, ignore_errors=True)
        os.makedirs(dest)
        with open(os.path.join(dest, "tb.vhd"), "w") as f:
            f.write(text)
        if ghdl_text != text:
            with open(os.path.join(dest, "tb-ghdl.vhd"), "w") as f:
                f.write(ghdl_text)
        for k, (rc, out, err) in results.items():
            with open(os.path.join(dest, k + ".txt"), "w") as f:
                f.write(f"status {rc}\n--- stdout\n{out}--- stderr\n{err}")
        with open(os.path.join(dest, "diff.txt"), "w") as f:
            for k in (k for k in results if k != "ghdl"):
                theirs, ours = views["ghdl"], views[k]
                if theirs == ours:
                    continue
                f.write(f"=== ghdl against {k}\n")
                if theirs[0] != ours[0]:
                    f.write(f"status {theirs[0]} against {ours[0]}\n")
                for what, a, b in (("stdout", theirs[1], ours[1]), ("reports", theirs[2], ours[2])):
                    f.writelines(f"{line}\n" for line in difflib.unified_diff(a, b, what + " ghdl", k, n=0, lineterm=""))
        return seed, dest
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["gen", "run"])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--errors", action="store_true")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--all-variants", action="store_true", help="run Tavik under every option set, not only jit off and eager")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", default=os.path.join(root, "build", "release"))
    parser.add_argument("--keep", default="/tmp/difftest-values")
    args = parser.parse_args()
    if args.mode == "gen":
        sys.stdout.write(form_of(generate(args.seed, args.errors), 0))
        return
    args.tavik = os.path.join(args.build, "tavik", "tavik")
    args.runner = os.path.join(args.build, "tavik-runner", "tavik-runner")
    args.scratch = tempfile.mkdtemp(prefix="difftest-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("TAVIK_") and k != "NO_COLOR"}
    env.update(XDG_CACHE_HOME=os.path.join(args.scratch, "cache"), HOME=os.path.join(args.scratch, "home"),
               TAVIK_HOME=os.path.join(args.scratch, "store"))
    os.makedirs(env["HOME"])
    try:
        # The first analysis builds the cache of the built-in libraries, before the runs share it.
        warm = os.path.join(args.scratch, "warm")
        os.makedirs(warm)
        with open(os.path.join(warm, "tb.vhd"), "w") as f:
            f.write("entity tb is end;\narchitecture a of tb is begin end;\n")
        run([args.tavik, "analyze", "tb.vhd"], warm, env)
        failed = []
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for seed, dest in pool.map(lambda s: check(s, args, env), range(args.seed, args.seed + args.count)):
                if dest:
                    failed.append(seed)
                    print(f"seed {seed}: disagreement, kept in {dest}", flush=True)
        print(f"{args.count} programs, {len(failed)} disagreements" + (f": {failed}" if failed else ""))
        sys.exit(1 if failed else 0)
    finally:
        shutil.rmtree(args.scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
