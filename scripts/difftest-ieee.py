#!/usr/bin/env python3
"""Random test benches of the IEEE libraries beyond numeric_std, run through Tavik and GHDL and compared.

Usage:
  scripts/difftest-ieee.py gen --seed N                    print the program of seed N
  scripts/difftest-ieee.py run --seed N --count M [--jobs J] [--build DIR] [--keep DIR]
The driver (runs, comparison, kept disagreements) is the one of difftest-values.py. The programs cover
fixed_pkg, float_pkg, math_real, math_complex, numeric_bit, numeric_bit_unsigned, numeric_std_unsigned,
textio and std_logic_textio reads with the good flag and writes with justification and field widths,
'VALUE of padded and mixed-case text, to_string of reals with formats and the conversions, matching
operators, shifts and octal and hex images of std_logic_1164. Reals are printed with nine significant digits, so a last digit that differs between two correct libraries is not compared. Reads of
integers and bit vectors with underscores between digits, and of a real ending in a point, are left out:
Tavik's TEXTIO accepts the underscores and reads the digits before the point, GHDL does not; so are reals
without a point (Tavik reads them) and "true" in lower case (GHDL refuses it but reads "True").
"""
import importlib.util
import os
import random
import re

_spec = importlib.util.spec_from_file_location("difftest_values", os.path.join(os.path.dirname(os.path.abspath(__file__)), "difftest-values.py"))
dv = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(dv)

STD_ULOGIC = "UX01ZWLH-"
MOD_FUNCS = ['"mod"', "realmax", "realmin"]


def lit(v):
    return dv.int_lit(v)


def real_text(r):
    return f'to_string({r}, "%.8e")'


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.vars = []
        self.stmts = []
        self.counter = 0
        self.numeric_bit = rng.random() < 0.3  # numeric_bit in place of numeric_std

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def var(self, typ, init=None):
        n = self.name("v")
        self.vars.append(f"variable {n} : {typ}" + (f" := {init};" if init is not None else ";"))
        return n

    def out(self, text_expr):
        if self.rng.random() < 0.7:
            self.stmts.append(f'report "{self.name("r")}: " & {text_expr};')
        else:
            self.stmts.append(f"write(l, string'(\"{self.name('w')}: \") & {text_expr});")
            self.stmts.append("writeline(output, l);")

    def real_lit(self, lo=-100.0, hi=100.0):
        r = self.rng.random()
        if r < 0.15:
            v = self.rng.choice([0.0, 1.0, -1.0, 0.5, -0.5, 0.25, 0.0625, 127.9375, -128.0])
        elif r < 0.3:
            v = round(self.rng.uniform(lo, hi) * 16) / 16  # exact in the fixed formats
        else:
            v = self.rng.uniform(lo, hi)
        t = repr(float(v))
        if "e" in t or "inf" in t:
            t = f"{v:.6f}"
        return t if v >= 0 else f"({t})"

    # ---- fixed_pkg --------------------------------------------------------------------------------
    def gen_fixed(self):
        ri = self.rng.randint
        hi, lo = ri(2, 9), -ri(1, 6)
        a = self.var(f"sfixed({hi} downto {lo})")
        b = self.var(f"sfixed({hi} downto {lo})")
        u = self.var(f"ufixed({hi} downto {lo})")
        m = 2 ** (hi - 1)
        self.stmts.append(f"{a} := to_sfixed({self.real_lit(-m, m)}, {hi}, {lo});")
        if self.rng.random() < 0.5:
            self.stmts.append(f"{b} := to_sfixed({lit(ri(-m, m - 1))}, {b}'high, {b}'low);")
        else:
            self.stmts.append(f"{b} := to_sfixed({self.real_lit(-m, m)}, {b});")
        if self.rng.random() < 0.5:
            ovf = self.rng.choice(["fixed_saturate", "fixed_wrap"])
            rnd = self.rng.choice(["fixed_round", "fixed_truncate"])
            self.stmts.append(f"{a} := to_sfixed({self.real_lit(-2 * m, 2 * m)}, {hi}, {lo}, overflow_style => {ovf}, round_style => {rnd}, guard_bits => {ri(0, 4)});")
        self.stmts.append(f"{u} := to_ufixed({self.real_lit(0, 2 * m)}, {hi}, {lo});")
        for _ in range(ri(3, 8)):
            k = self.rng.choice(["add", "sub", "mul", "div", "resize", "real", "slv", "cmp", "scalb", "str", "abs", "recip", "uops", "neg"])
            if k in ("add", "sub", "mul"):
                op = {"add": "+", "sub": "-", "mul": "*"}[k]
                x, y = self.rng.choice([(a, b), (b, a), (a, a)])
                self.out(f"to_string({x} {op} {y})")
                self.out(f"to_string({u} {op} {u})")
            elif k == "div":
                self.stmts.append(f"if to_real({b}) /= 0.0 then")
                self.out(f"to_string(resize({a} / {b}, {hi}, {lo}))")
                self.stmts.append("end if;")
            elif k == "resize":
                rnd = self.rng.choice(["fixed_round", "fixed_truncate"])
                ovf = self.rng.choice(["fixed_saturate", "fixed_wrap"])
                nh, nl = ri(1, hi), -ri(0, -lo + 1)
                self.out(f"to_string(resize({self.rng.choice([a, b])}, {nh}, {nl}, {ovf}, {rnd}))")
                self.out(f"to_string(resize({u}, {nh}, {nl}, {ovf}, {rnd}))")
            elif k == "real":
                self.out(real_text(f"to_real({a})"))
                self.out(real_text(f"to_real({u})"))
                self.out(f"integer'image(to_integer({self.rng.choice([a, b])}))")
            elif k == "slv":
                self.out(f"to_string(to_slv({a}))")
                self.out(f"to_hstring(to_slv({u}))")
                self.out(f"to_string(to_sfixed(to_slv({b}), {hi}, {lo}))")
            elif k == "cmp":
                op = self.rng.choice(["=", "/=", "<", "<=", ">", ">="])
                self.out(f"boolean'image({a} {op} {b})")
                self.out(f"std_ulogic'image({a} ?{op} {b})")
                self.out(f"to_string(maximum({a}, {b})) & \" \" & to_string(minimum({a}, {b}))")
            elif k == "scalb":
                self.out(f"to_string(scalb({a}, {lit(ri(-3, 3))}))")
            elif k == "str":
                self.out(f"to_string({a}) & \" \" & to_hstring({a}) & \" \" & to_ostring({u}) & \" \" & to_hstring({u})")
            elif k == "abs":
                self.out(f"to_string(abs {a})")
            elif k == "recip":
                self.stmts.append(f"if to_real({b}) /= 0.0 then")
                self.out(f"to_string(resize(reciprocal({b}), {hi}, {lo}))")
                self.stmts.append("end if;")
            elif k == "uops":
                self.out(f"to_string(to_sfixed({u})) & \" \" & to_string(to_ufixed({ri(0, m)}, {hi}, {lo}))")
            else:
                self.out(f"to_string(-{a})")

    # ---- fixed_pkg over operands of different formats, with reals, integers and metavalues ----------
    def gen_fixed_mixed(self):
        ri = self.rng.randint
        wide = self.rng.random() < 0.4  # results beyond 64 bits
        fmts = [(ri(0, 40), -ri(0, 40)) if wide else (ri(0, 8), -ri(0, 6)) for _ in range(3)]
        a = self.var(f"sfixed({fmts[0][0]} downto {fmts[0][1]})")
        b = self.var(f"sfixed({fmts[1][0]} downto {fmts[1][1]})")
        u = self.var(f"ufixed({fmts[2][0]} downto {fmts[2][1]})")
        w = self.var(f"ufixed({fmts[1][0]} downto {fmts[1][1]})")
        for n, (h, lo), kind in ((a, fmts[0], "s"), (b, fmts[1], "s"), (u, fmts[2], "u"), (w, fmts[1], "u")):
            m = 2 ** min(max(h, 1), 30)
            src = self.rng.random()
            if src < 0.15:
                bits = "".join(self.rng.choice("01" * 6 + "XUZ-") for _ in range(h - lo + 1))
                self.stmts.append(f'{n} := "{bits}";')
            elif src < 0.3:
                self.stmts.append(f"{n} := to_{kind}fixed(std_logic_vector'(\"{''.join(self.rng.choice('01') for _ in range(h - lo + 1))}\"), {h}, {lo});")
            else:
                lim = -m if kind == "s" else 0
                self.stmts.append(f"{n} := to_{kind}fixed({self.real_lit(lim, m)}, {n});")
        ops = [
            f"{a} + {b}", f"{a} - {b}", f"{a} * {b}", f"{u} + {w}", f"{u} - {w}", f"{u} * {w}", f"{a} + {self.real_lit(-4, 4)}",
            f"{u} + {ri(0, 5)}", f"{a} * {lit(ri(-3, 3))}", f"{a} sll {lit(ri(-2, 3))}", f"{u} srl {ri(0, 3)}", f"{a} sra {ri(0, 3)}",
            f"{a} rol {ri(0, 3)}", f"{u} ror {ri(0, 3)}", f"abs {a}", f"-{b}", f"resize({a}, {b})", f"resize({u}, {w}, fixed_wrap, fixed_truncate)",
            f"saturate({a})", f"to_sfixed({lit(ri(-300, 300))}, {a}'high, {a}'low, fixed_saturate)",
            f"to_ufixed({ri(0, 300)}, {u}, fixed_wrap)", f"scalb({u}, {lit(ri(-2, 2))})", f"{a} and {a}", f"not {u}",
            f"to_sfixed({u})", f"{a} mod {b}", f"{a} rem {b}", f"{u} mod {w}", f"{u} / {w}", f"{a} / {b}",
            f"divide({a}, {b}, fixed_truncate, {ri(0, 3)})", f"reciprocal({u})", f"to_sfixed(to_slv({b}), {b})",
        ]
        for _ in range(ri(4, 10)):
            e = self.rng.choice(ops)
            guard = ""
            if any(op in e for op in (" / ", " mod ", " rem ", "divide", "reciprocal")):
                guard = f"{w} /= 0 and {b} /= 0 and not is_x(to_slv({w})) and not is_x(to_slv({b}))"
            if guard:
                self.stmts.append(f"if {guard} then")
            self.out(f"to_string({e})")
            if guard:
                self.stmts.append("end if;")
        for _ in range(ri(1, 4)):
            e = self.rng.choice([
                f"integer'image(to_integer({a}))" if not wide else real_text(f"to_real({a})"),
                f"integer'image(to_integer({u}))" if not wide else real_text(f"to_real({u})"), real_text(f"to_real({b})"),
                f"boolean'image({a} = {b}) & boolean'image({a} < {b}) & boolean'image({u} >= {w}) & boolean'image({u} = {ri(0, 4)})",
                f"boolean'image({a} > {self.real_lit(-4, 4)})", f"std_ulogic'image({a} ?= {b}) & std_ulogic'image({u} ?< {w})",
                f"to_hstring({a}) & \" \" & to_ostring({b}) & \" \" & to_hstring({u})", f"to_string(to_slv({a})) & to_string(to_sulv({u}))",
                f"integer'image(find_leftmost({a}, '1')) & integer'image(find_rightmost({u}, '1'))",
                f"boolean'image(is_negative({a})) & std_ulogic'image(and {a}) & std_ulogic'image(xor {u})",
                f"integer'image(sfixed_high({a}, '*', {b})) & integer'image(sfixed_low({a}, '/', {b})) & integer'image(ufixed_high({u}, '+', {w}))",
                f"to_string(std_logic_vector(to_unsigned({u}, 6))) & to_string(std_logic_vector(to_signed({a}, 6)))" if not self.numeric_bit else f"to_string({a})",
                f"to_string(from_string(to_string({a}), {a}'high, {a}'low)) & to_string(from_hstring(to_hstring({u}), {u}'high, {u}'low))",
                f"to_string(to_ufixed(to_real({u}) * 0.75, {u}))",
            ])
            self.out(e)

    # ---- float_pkg in small formats, with rounding and conversions -----------------------------
    def gen_float_small(self):
        ri = self.rng.randint
        e, f = ri(3, 6), ri(2, 9)
        t = f"float({e} downto -{f})"
        a, b = self.var(t), self.var(t)
        big = 2.0 ** (2 ** (e - 1))
        for n in (a, b):
            r = self.rng.random()
            if r < 0.15:
                self.stmts.append(f"{n} := to_float({self.real_lit(-1e-3, 1e-3)}, {e}, {f});")
            elif r < 0.3:
                self.stmts.append(f"{n} := to_float({lit(ri(-300, 300))}, {e}, {f});")
            elif r < 0.4:
                self.stmts.append(f'{n} := "{"".join(self.rng.choice("01") for _ in range(e + f + 1))}";')
            else:
                rnd = self.rng.choice(["", ", round_nearest", ", round_zero", ", round_inf", ", round_neginf"])
                self.stmts.append(f"{n} := to_float({self.real_lit(-big, big)}, {e}, {f}{rnd});")
        for _ in range(ri(3, 8)):
            x = self.rng.choice([
                f"to_string({a} + {b})", f"to_string({a} - {b})", f"to_string({a} * {b})", f"to_string({a} / {b})",
                f"to_string(sqrt(abs {a}))", f"to_string({a} rem {b})", f"to_string({a} mod {b})", f"to_string(nextafter({a}, {b}))",
                f"to_string(copysign({a}, {b}))", f"to_string(scalb({a}, {lit(ri(-4, 4))}))",
                f"integer'image(to_integer({a}))", f"to_string(std_logic_vector(to_unsigned(abs {a}, 8)))" if not self.numeric_bit else f"to_string({a})",
                f"to_string(to_sfixed({a}, 6, -3))", f"to_string(to_ufixed(abs {a}, 6, -3))", f"to_string(resize({a}, 8, 23))",
                f"to_string(resize({a}, {max(3, e - 1)}, {max(2, f - 2)}))", f"to_string(to_float(to_slv({b}), {e}, {f}))",
                f"valid_fpstate'image(classfp({a})) & valid_fpstate'image(classfp({a} / {b}))",
                f"boolean'image({a} = {b}) & boolean'image({a} < {b}) & boolean'image(eq({a}, {b})) & boolean'image(unordered({a}, {b}))",
                f"boolean'image(finite({a})) & boolean'image(isnan({a})) & boolean'image(Unordered({b}, {b}))",
                real_text(f"to_real({a})") + " & \" \" & " + real_text(f"to_real({b})"), f"to_string({a} + {self.real_lit(-8, 8)})",
                f"to_string({a} * {lit(ri(-5, 5))})", f"to_string(reciprocal({a}))", f"to_string(dividebyp2({a}, {b}))",
                f"to_hstring({a}) & \" \" & to_ostring({b})", f"to_string(maximum({a}, {b})) & to_string(minimum({a}, {b}))",
            ])
            self.out(x)

    # ---- float_pkg --------------------------------------------------------------------------------
    def float_val(self, t):
        r = self.rng.random()
        if r < 0.12:
            return self.rng.choice(["pos_inffp", "neg_inffp", "nanfp", "zerofp", "neg_zerofp", "qnanfp"]) + (f"(11, 52)" if t == "float64" else "")
        if r < 0.2:
            return f"to_float({self.rng.randint(-1000, 1000)}, {t}'high, -{t}'low)"
        return f"to_float({self.real_lit(-1e4, 1e4)}, {t}'high, -{t}'low)"

    def gen_float(self):
        t = self.rng.choice(["float32", "float64"])
        a, b = self.var(t), self.var(t)
        self.stmts.append(f"{a} := {self.float_val(t)};")
        self.stmts.append(f"{b} := {self.float_val(t)};")
        for _ in range(self.rng.randint(3, 7)):
            k = self.rng.choice(["arith", "real", "class", "cmp", "str", "misc"])
            if k == "arith":
                op = self.rng.choice(["+", "-", "*", "/"])
                self.out(f"to_string({a} {op} {b})")
            elif k == "real":
                self.stmts.append(f"if not isnan({a}) and classfp({a}) /= pos_inf and classfp({a}) /= neg_inf then")
                self.out(real_text(f"to_real({a})"))
                self.stmts.append("end if;")
            elif k == "class":
                self.out(f"valid_fpstate'image(classfp({a})) & \" \" & valid_fpstate'image(classfp({a} * {b}))")
            elif k == "cmp":
                op = self.rng.choice(["=", "/=", "<", "<=", ">", ">="])
                self.out(f"boolean'image({a} {op} {b})")
            elif k == "str":
                self.out(f"to_hstring({a}) & \" \" & to_string(abs {b}) & \" \" & to_string(-{b})")
            else:
                self.out(f"to_string(maximum({a}, {b})) & \" \" & to_string(minimum({a}, {b})) & \" \" & boolean'image(isnan({b}))")

    # ---- math_real and math_complex ------------------------------------------------------------------
    def gen_math(self):
        for _ in range(self.rng.randint(3, 8)):
            x = self.real_lit(-50, 50)
            p = self.real_lit(0.001, 50)
            k = self.rng.choice(["sqrt", "exp", "log", "sin", "cos", "tan", "arctan", "arctan2", "rnd", "pow", "hyp", "log2", "cbrt", "const", "mod"])
            e = {
                "sqrt": f"sqrt({p})", "exp": f"exp({self.real_lit(-20, 20)})", "log": f"log({p})",
                "sin": f"sin({x})", "cos": f"cos({x})", "tan": f"tan({self.real_lit(-1.5, 1.5)})",
                "arctan": f"arctan({x})", "arctan2": f"arctan({x}, {self.real_lit(-50, 50)})",
                "rnd": f"{self.rng.choice(['ceil', 'floor', 'round', 'trunc', 'sign'])}({x})",
                "pow": f"{p} ** {self.real_lit(-3, 3)}", "hyp": f"{self.rng.choice(['sinh', 'cosh', 'tanh'])}({self.real_lit(-5, 5)})",
                "log2": f"{self.rng.choice(['log2', 'log10'])}({p})", "cbrt": f"cbrt({x})",
                "const": self.rng.choice(["math_pi", "math_e", "realmax(1.0, 2.0)", "realmin(1.0, 2.0)", "math_sqrt_2", "math_log_of_2"]),
                "mod": f"{self.rng.choice(MOD_FUNCS)}({x}, {p})",
            }[k]
            self.out(real_text(e))
        if self.rng.random() < 0.5:
            s1, s2, r = self.var("positive", str(self.rng.randint(1, 2147483562))), self.var("positive", str(self.rng.randint(1, 2147483398))), self.var("real")
            self.stmts.append(f"for i in 1 to {self.rng.randint(1, 5)} loop uniform({s1}, {s2}, {r}); end loop;")
            self.out(real_text(r) + f" & integer'image({s1}) & integer'image({s2})")

    # ---- math_real at the edges of its functions ----------------------------------------------
    def gen_math_edges(self):
        edge = ["0.0", "(-0.0)", "1.0", "(-1.0)", "0.5", "(-0.5)", "2.5", "(-2.5)", "1.5", "(-1.5)", "1.0e15", "(-1.0e15)",
                "4503599627370497.0", "1.0e300", "1.0e-300", "3.14159265358979", "(-1.5707963267949)", "1.0e-10", "700.0", "(-745.0)", "0.9999999"]
        for _ in range(self.rng.randint(3, 8)):
            x, y = self.rng.choice(edge), self.rng.choice(edge)
            f = self.rng.choice(["ceil", "floor", "round", "trunc", "sign", "sqrt", "cbrt", "exp", "log", "log2", "log10", "sin", "cos", "tan",
                                 "arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "arcsinh", "arccosh", "arctanh", "arctan2", "mod", "realmax",
                                 "realmin", "pow", "logb", "iexp"])
            ok = {"sqrt": x.lstrip("(").startswith("-") is False, "log": not x.startswith("(-") and x not in ("0.0",),
                  "log2": not x.startswith("(-") and x not in ("0.0",), "log10": not x.startswith("(-") and x not in ("0.0",),
                  "arcsin": x in ("0.0", "(-0.0)", "1.0", "(-1.0)", "0.5", "(-0.5)", "1.0e-10", "1.0e-300", "0.9999999"),
                  "arccos": x in ("0.0", "(-0.0)", "1.0", "(-1.0)", "0.5", "(-0.5)", "1.0e-10", "1.0e-300", "0.9999999"),
                  "arccosh": not x.startswith("(-") and x not in ("0.0", "0.5", "1.0e-10", "1.0e-300", "0.9999999"),
                  "arctanh": x in ("0.0", "(-0.0)", "0.5", "(-0.5)", "1.0e-10", "1.0e-300", "0.9999999"),
                  "arctan2": not (x in ("0.0", "(-0.0)") and y in ("0.0", "(-0.0)")), "mod": y not in ("0.0", "(-0.0)"),
                  "pow": not x.startswith("(-") and x not in ("0.0",), "logb": not x.startswith("(-") and x not in ("0.0", "1.0"),
                  "exp": x not in ("1.0e300", "1.0e15", "4503599627370497.0"), "sinh": x in ("0.0", "1.0", "(-1.0)", "0.5", "700.0", "(-0.5)"),
                  "cosh": x in ("0.0", "1.0", "(-1.0)", "0.5", "700.0"), "iexp": True}.get(f, True)
            if not ok:
                continue
            e = {"arctan2": f"arctan({x}, {y})", "mod": f'"mod"({x}, {y})', "realmax": f"realmax({x}, {y})", "realmin": f"realmin({x}, {y})",
                 "pow": f"{x} ** {self.rng.choice(['0.0', '0.5', '(-1.0)', '2.0', '1.0e-3'])}", "logb": f"log({x}, {self.rng.choice(['2.0', '10.0', '0.5'])})",
                 "iexp": f"{x} ** {self.rng.choice(['0', '1', '(-1)', '3'])}"}.get(f, f"{f}({x})")
            r = self.var("real")
            self.stmts.append(f"{r} := {e};")
            self.out(real_text(r) + f" & \" \" & real'image({r})" * (f in ("ceil", "floor", "round", "trunc", "sign", "realmax", "realmin")))
        s1 = self.var("positive", self.rng.choice(["1", "2147483562", "12345", "2147483647"]))
        s2 = self.var("positive", self.rng.choice(["1", "2147483398", "678", "2147483647"]))
        r = self.var("real")
        self.stmts.append(f"uniform({s1}, {s2}, {r});")
        self.out(real_text(r) + f" & integer'image({s1}) & \" \" & integer'image({s2})")

    def gen_complex(self):
        a, b = self.var("complex"), self.var("complex_polar")
        self.stmts.append(f"{a} := cmplx({self.real_lit(-10, 10)}, {self.real_lit(-10, 10)});")
        self.stmts.append(f"{b} := complex_to_polar(cmplx({self.real_lit(-10, 10)}, {self.real_lit(-10, 10)}));")
        z = self.var("complex")
        for _ in range(self.rng.randint(2, 5)):
            e = self.rng.choice([f"{a} + {a}", f"{a} * {a}", f"{a} - polar_to_complex({b})", f"sqrt({a})", f"exp({a})", f"conj({a})", f"{a} / polar_to_complex({b})", f"log({a})", f"sin({a})", f"{a} * {self.real_lit(-3, 3)}"])
            self.stmts.append(f"if {a} /= math_czero and polar_to_complex({b}) /= math_czero then")
            self.stmts.append(f"{z} := {e};")
            self.out(real_text(f"{z}.re") + " & \" \" & " + real_text(f"{z}.im"))
            self.stmts.append("end if;")
        self.out(real_text(f"abs({a})") + " & \" \" & " + real_text(f"arg({a})") + " & \" \" & " + real_text(f"{b}.mag"))

    # ---- numeric_bit and numeric_bit_unsigned ------------------------------------------------------
    def bits(self, n):
        return '"' + "".join(self.rng.choice("01") for _ in range(n)) + '"'

    def gen_numeric_bit(self):
        ri = self.rng.randint
        n = ri(1, 9) if self.rng.random() < 0.7 else ri(60, 70)
        if self.numeric_bit:
            a, b, s = self.var(f"unsigned({n - 1} downto 0)", self.bits(n)), self.var(f"unsigned({n - 1} downto 0)", self.bits(n)), self.var(f"signed({n} downto 0)", self.bits(n + 1))
            for _ in range(ri(3, 7)):
                e = self.rng.choice([f"{a} + {b}", f"{a} - {b}", f"{a} * {b}", f"{s} * {s}", f"{s} + {lit(ri(-5, 5))}", f"{a} + {ri(0, 9)}", f"shift_left({a}, {ri(0, n + 1)})", f"shift_right({s}, {ri(0, n + 1)})", f"rotate_left({s}, {ri(0, n + 2)})", f"resize({s}, {ri(1, 12)})", f"resize({a}, {ri(1, 12)})", f"{a} sla {lit(ri(-2, 3))}", f"{s} sra {lit(ri(-2, 3))}", f"abs {s}", f"-{s}", f"to_unsigned({ri(0, min(2 ** n - 1, dv.INT_MAX))}, {n})", f"to_signed({lit(ri(-min(2 ** (n - 1), dv.INT_MAX), min(2 ** (n - 1) - 1, dv.INT_MAX)))}, {n})", f"{a} srl {lit(ri(-2, 3))}"])
                self.out(f"to_string({e})")
                self.stmts.append(f"if {b} /= 0 then")
                self.out(f"to_string({a} / {b}) & to_string({a} rem {b}) & to_string({a} mod {b})")
                self.stmts.append("end if;")
                # (INTEGER has 32 bits in GHDL, 64 in Tavik: wide values are not converted)
                self.out((f"integer'image(to_integer({s})) & " if n < 31 else "") + f"boolean'image({a} < {b}) & boolean'image({s} >= {lit(ri(-4, 4))}) & to_string({a} ?= {b})")
        v = self.var(f"bit_vector({n - 1} downto 0)", self.bits(n))
        for _ in range(ri(1, 4)):
            e = self.rng.choice([f"{v} + {v}", f"{v} - {ri(0, 9)}", f"{v} * {v}", f"nbu.to_bitvector({ri(0, min(2 ** n - 1, dv.INT_MAX))}, {n})", f"nbu.resize({v}, {ri(1, 12)})", f"nbu.shift_left({v}, {ri(0, n)})", f"nbu.maximum({v}, {self.bits(n)})"])
            self.out(f"to_string({e})")
        self.out((f"integer'image(nbu.to_integer({v})) & " if n < 31 else "") + f"boolean'image({v} < {ri(0, 9)}) & to_string({v} ?< {self.bits(n)})")

    # ---- reads from lines -----------------------------------------------------------------------
    def gen_reads(self):
        src = self.var("line")
        good = self.var("boolean")
        cases = [
            ("std_logic_vector(3 downto 0)", "read", ["0101", " 1X0Z", "10_01", "10", "1h01", "  UW-L"]),
            ("std_logic_vector(7 downto 0)", "hread", ["A5", " 0f", "_ff", "1G", "x1", "A_5", "XZ", "zz", "-1", "U0"]),
            ("std_logic_vector(5 downto 0)", "hread", ["3F", "4F", "0A", "FF"]),
            ("std_ulogic_vector(1 to 5)", "read", ["UX01Z", "WLH-1", "01", "0 1 0 1 0"]),
            ("std_logic_vector(5 downto 0)", "oread", ["75", " 07", "8", "7_7", "XZ", "1Z"]),
            ("std_logic_vector(4 downto 0)", "oread", ["37", "77", "x7"]),
            ("std_logic_vector(3 downto 0)", "bread", ["1010", "101", "1_0_1_0"]),
            ("std_ulogic", "read", ["1", " Z", "q", "-"]),
            ("integer", "read", ["42", " -17", "+3", "12abc", "abc", "2147483647", "16#FF#"]),
            ("real", "read", ["3.25", " -1.5e3", "2.0E-2", "x"]),
            ("time", "read", ["10 ns", " 3 us", "5ps", "2.5 ns", "7 xs", "1 sec"]),
            ("boolean", "read", [" FALSE", "tru", "True"]),
            ("bit", "read", ["1", " 0", "2"]),
            ("character", "read", ["a", " b", ""]),
            ("string(1 to 3)", "read", ["abcd", "ab", " xy"]),
            ("bit_vector(0 to 3)", "read", ["1001", "12"]),
            ("bit_vector(0 to 7)", "hread", ["3C", "3c", "g1"]),
        ]
        for _ in range(self.rng.randint(2, 6)):
            typ, proc, texts = self.rng.choice(cases)
            t = self.rng.choice(texts) + self.rng.choice(["", "", " rest", ";"])
            x = self.var(typ)
            self.stmts.append(f"deallocate({src}); {src} := new string'(\"{t}\");")
            self.stmts.append(f"{proc}({src}, {x}, {good});")
            shown = {"integer": f"integer'image({x})", "real": real_text(x), "time": f"time'image({x})", "boolean": f"boolean'image({x})",
                     "bit": f"bit'image({x})", "character": f"character'image({x})", "string(1 to 3)": x, "std_ulogic": f"std_ulogic'image({x})"}.get(typ, f"to_string({x})")
            # What is left of the line after a failed read is not compared: the language does not say.
            self.stmts.append(f"if {good} then")
            self.out(f"{shown} & \" [\" & {src}.all & \"]\"")
            self.stmts.append("else")
            self.out("\"not good\"")
            self.stmts.append("end if;")

    # ---- 'VALUE and formats -----------------------------------------------------------------------
    def gen_value(self):
        cases = [
            ("integer", ["  42", "-7  ", " 1_000 ", "16#1F#", "  +0", "-0", "2#1010#", "1E3", "8#17#", "16#ff#"], "integer'image"),
            ("boolean", [" TRUE", "False  ", " tRuE "], "boolean'image"),
            ("character", ["'a'", " 'Z' ", "NUL", " nul", "CR"], "character'image"),
            ("std_ulogic", ["'1'", " 'x' ", "'Z'  "], "std_ulogic'image"),
            ("severity_level", [" Warning", "ERROR ", "note"], "severity_level'image"),
            ("real", [" 1.5", "-2.0e3 ", " 1.0E-2", "3_1.5", "16#F.8#", "2#1.1#e2", "1.0e+2", "0.000_1"], None),
            ("time", [" 5 NS", "10 ps ", "2 Us", " 1 min", "1.5 ns", "16#A# fs", " 0 hr"], "time'image"),
            ("bit", ["'0'", " '1' "], "bit'image"),
        ]
        for _ in range(self.rng.randint(1, 4)):
            typ, texts, img = self.rng.choice(cases)
            e = f"{typ}'value(\"{self.rng.choice(texts)}\")"
            self.out(real_text(e) if img is None else f"{img}({e})")
        for _ in range(self.rng.randint(1, 4)):
            f = self.rng.choice(["%8.3f", "%.2f", "%e", "%10.4e", "%g", "%.3g", "%-9.2f", "%f", "%.0f", "%12.6E"])
            self.out(f'to_string({self.real_lit(-1e5, 1e5)}, "{f}")')
        r = self.var("real", self.real_lit(-1e3, 1e3))  # (GHDL breaks down on a literal here)
        self.out(f"to_string({r}, {self.rng.randint(0, 8)})")

    # ---- std_logic_1164 conversions -------------------------------------------------------------
    def logic_vec(self, n):
        return '"' + "".join(self.rng.choice(STD_ULOGIC) for _ in range(n)) + '"'

    def gen_logic(self):
        n = self.rng.randint(1, 6)
        a = self.var(f"std_logic_vector({n - 1} downto 0)", self.logic_vec(n))
        b = self.var(f"std_ulogic_vector(1 to {n})", self.logic_vec(n))
        c = self.var("std_ulogic", f"'{self.rng.choice(STD_ULOGIC)}'")
        d = self.var("std_ulogic", f"'{self.rng.choice(STD_ULOGIC)}'")
        for _ in range(self.rng.randint(3, 8)):
            e = self.rng.choice([
                f"to_string(to_x01({a}))", f"to_string(to_ux01({b}))", f"to_string(to_x01z({a}))",
                f"std_ulogic'image(to_x01({c}))", f"std_ulogic'image(to_ux01({c}))", f"std_ulogic'image(to_x01z({c}))",
                f"to_string(to_bitvector({a}, '{self.rng.choice('01')}'))", f"to_string(to_bit({c}, '1'))", f"to_string(to_bitvector({b}))",
                f"to_string(to_stdulogicvector({a}))", f"to_string(to_stdlogicvector(to_bitvector({b})))", f"to_string(to_stdulogic(bit'('1')))",
                f"boolean'image(is_x({a})) & boolean'image(is_x({c}))", f"std_ulogic'image({c} ?= {d})", f"std_ulogic'image({c} ?/= {d})",
                f"std_ulogic'image({a} ?= std_logic_vector({b}))", f"std_ulogic'image({a} ?/= std_logic_vector({b}))",
                f"to_string(to_01(unsigned({a}), '{self.rng.choice('01X')}'))" if not self.numeric_bit else "\"\"",
                f"boolean'image(std_match({a}, std_logic_vector({b})))" if not self.numeric_bit else "\"\"",
                f"to_string({a} and {self.logic_vec(n)}) & to_string(not {b})", f"std_ulogic'image(xor {a}) & std_ulogic'image(and {b})",
                f"std_ulogic'image({c} xnor {d})",
            ])
            self.out(e)

    # ---- textio and std_logic_textio writes with justification and widths ------------------------
    def gen_writes(self):
        ri = self.rng.randint
        just = lambda: self.rng.choice(["right", "left"])
        n = ri(1, 12)
        v = self.var(f"std_logic_vector({n - 1} downto 0)", self.logic_vec(n) if self.rng.random() < 0.3 else self.bits(n))
        for _ in range(ri(2, 6)):
            k = self.rng.choice(["int", "real", "time", "bool", "bv", "slv", "hex", "str", "char"])
            if k == "int":
                self.stmts.append(f"write(l, integer'({lit(ri(-100000, 100000))}), {just()}, {ri(0, 12)});")
            elif k == "real":
                self.stmts.append(f"write(l, {self.real_lit(-1e4, 1e4)}, {just()}, {ri(0, 14)}, {ri(1, 5)});")
            elif k == "time":
                unit, scale = self.rng.choice([("fs", 1), ("ps", 1000), ("ns", 10 ** 6), ("us", 10 ** 9)])
                fs = ri(0, 5000) * scale if self.rng.random() < 0.6 else ri(-10 ** 7, 10 ** 7)
                tv = f"{fs} fs" if fs >= 0 else f"(-{-fs} fs)"
                self.stmts.append(f"write(l, {tv}, {just()}, {ri(0, 14)}, {unit});")
            elif k == "bool":
                self.stmts.append(f"write(l, {self.rng.choice(['true', 'false'])}, {just()}, {ri(0, 8)});")
            elif k == "bv":
                self.stmts.append(f"write(l, bit_vector'({self.bits(ri(1, 9))}), {just()}, {ri(0, 12)});")
            elif k == "slv":
                self.stmts.append(f"write(l, {v}, {just()}, {ri(0, 16)});")
            elif k == "hex":
                self.stmts.append(f"{self.rng.choice(['hwrite', 'owrite', 'bwrite'])}(l, {v}, {just()}, {ri(0, 8)});")
            elif k == "str":
                self.stmts.append(f"swrite(l, \"{self.name('s')}\", {just()}, {ri(0, 8)});")
            else:
                self.stmts.append(f"write(l, character'('{self.rng.choice('az#')}'), {just()}, {ri(0, 4)});")
            self.stmts.append("write(l, character'('|'));")
        self.stmts.append(f"write(l, string'(\" {self.name('w')}\"));")
        self.stmts.append("writeline(output, l);")

    # ---- numeric_std_unsigned on std_logic_vector -------------------------------------------------
    def gen_numeric_std_unsigned(self):
        if self.numeric_bit:
            return
        ri = self.rng.randint
        n = ri(1, 10)
        a = self.var(f"std_logic_vector({n - 1} downto 0)", self.bits(n))
        b = self.var(f"std_logic_vector({n - 1} downto 0)", self.bits(n))
        for _ in range(ri(2, 6)):
            e = self.rng.choice([
                f'nsu."+"({a}, {b})', f'nsu."-"({a}, {b})', f'nsu."*"({a}, {b})', f'nsu."+"({a}, {ri(0, 20)})',
                f"nsu.to_slv({ri(0, 2 ** n - 1)}, {n})", f"nsu.resize({a}, {ri(1, 14)})", f"nsu.shift_left({a}, {ri(0, n + 1)})",
                f"nsu.shift_right({a}, {ri(0, n + 1)})", f"nsu.rotate_right({a}, {ri(0, n + 1)})", f"nsu.maximum({a}, {b})",
                f"nsu.to_stdlogicvector({ri(0, 2 ** n - 1)}, {n})",
            ])
            self.out(f"to_string({e})")
        self.out(f"integer'image(nsu.to_integer({a})) & \" \" & integer'image(nsu.find_leftmost({a}, '1')) & \" \" & boolean'image(nsu.\"<\"({a}, {b})) & std_ulogic'image(nsu.\"?>=\"({a}, {b}))")
        self.stmts.append(f"if nsu.to_integer({b}) /= 0 then")
        self.out(f'to_string(nsu."/"({a}, {b})) & " " & to_string(nsu."mod"({a}, {b}))')
        self.stmts.append("end if;")

    # ---- shifts, rotations and octal and hex images of std_logic vectors ------------------------------
    def gen_logic_shifts(self):
        ri = self.rng.randint
        n = ri(1, 11)
        a = self.var(f"std_ulogic_vector({n - 1} downto 0)", self.logic_vec(n))
        b = self.var(f"std_logic_vector(0 to {n - 1})", self.logic_vec(n))
        for _ in range(ri(2, 6)):
            op = self.rng.choice(["sll", "srl", "rol", "ror"])
            x = self.rng.choice([a, b])
            self.out(f"to_string({x} {op} {lit(ri(-n - 1, n + 1))})")
        self.out(f"to_hstring({a}) & \" \" & to_ostring({b}) & \" \" & to_hex_string({b}) & \" \" & to_octal_string({a}) & \" \" & to_bstring({a})")

    def render(self):
        gens = [self.gen_fixed, self.gen_fixed_mixed, self.gen_float, self.gen_float_small, self.gen_math, self.gen_math_edges, self.gen_complex, self.gen_numeric_bit, self.gen_reads, self.gen_value, self.gen_logic, self.gen_writes, self.gen_numeric_std_unsigned, self.gen_logic_shifts]
        for g in self.rng.sample(gens, self.rng.randint(1, 4)):
            g()
        lines = [
            "library ieee;",
            "use ieee.std_logic_1164.all;",
            "use ieee.numeric_bit.all;" if self.numeric_bit else "use ieee.numeric_std.all;",
            "use ieee.math_real.all;",
            "use ieee.math_complex.all;",
            "use ieee.fixed_pkg.all;",
            "use ieee.float_pkg.all;",
            "use ieee.fixed_float_types.all;",
            "use ieee.numeric_bit_unsigned.\"+\", ieee.numeric_bit_unsigned.\"-\", ieee.numeric_bit_unsigned.\"*\", ieee.numeric_bit_unsigned.\"<\", ieee.numeric_bit_unsigned.\"?<\";",
            "use std.textio.all;",
            "entity tb is",
            "end entity;",
            "architecture test of tb is",
            "begin",
            "  process",
            "    variable l : line;",
        ]
        lines += ["    " + v for v in self.vars]
        lines += ["  begin"]
        lines += ["    " + s for s in self.stmts]
        lines += ["    wait;", "  end process;", "end architecture;"]
        return ("\n".join(lines) + "\n").replace("nbu.", "ieee.numeric_bit_unsigned.").replace("nsu.", "ieee.numeric_std_unsigned.")


def report_key(m):
    # The program's own reports begin with "rN: "; every other one comes from an IEEE package, whose
    # place is not compared (the native operations place it at the caller).
    line, column, kind, severity, text = m.groups()
    if not re.match(r"r\d+: ", text):
        line = column = "-"
    return ":".join((line, column, kind, severity, text))


def generate(seed, errors):
    return Program(random.Random(seed)).render()


if __name__ == "__main__":
    dv.generate = generate
    dv.report_key = report_key
    dv.main()
