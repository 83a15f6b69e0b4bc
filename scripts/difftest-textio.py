#!/usr/bin/env python3
"""Differential testing of TEXTIO round trips: generates random VHDL-2008 test benches that write values
to a file, read them back and print what they read, and compares what Tavik and GHDL print and their exit
status.

Usage: scripts/difftest-textio.py --seed N --count M [--tavik-build build/release] [--keep DIR] [--print]
       [--all-variants]
The driver (seeds, runs, comparison, kept disagreements, default DIR /tmp/difftest-textio) is the one of
difftest-timing.py. One process writes lines of integers, booleans, bits, characters, strings, bit vectors
(binary, octal and hexadecimal), times in a unit, reals with a number of digits, std_ulogic values and
vectors, strings of JUSTIFY and lines of several fields, with field widths and both justifications, by
WRITELINE or TEE, and prints each line and its length on OUTPUT; it then reopens the
file, reads every line back with the matching READ (HREAD, OREAD, SREAD) and its GOOD flag and prints the
values. Some lines hold text that does not parse as the value read, or nothing at all. Reals are multiples
of 1/4, printed back as integers of a hundred times their value, or extreme reals written with 0 to 6
digits and printed back with 'IMAGE.
"""
import importlib.util
import os
import random
import sys

_spec = importlib.util.spec_from_file_location("timing", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                      "difftest-timing.py"))
timing = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(timing)

PRINTABLE = "abcXYZ09_!#$%&()*+,-./:;<=>?@[]^{|}~"


def bits(r, n, alphabet="01"):
    return "".join(r.choice(alphabet) for _ in range(n))


def width_and_side(r):
    """A field width (often narrower than the value) and a justification, as extra actuals of WRITE."""
    c = r.random()
    if c < 0.4:
        return "", 0
    w = r.randint(0, 14)
    return f", {r.choice(['left', 'right'])}, {w}", w


def item(r, k):
    """One line: (declaration of the variable read into, writing statements, reading statement, image of
    the variable after reading)."""
    v = f"v{k}"
    kind = r.choice(["int", "int", "bool", "bit", "char", "str", "bv", "hex", "oct", "time", "real", "xreal", "slv", "shex",
                     "sread", "sl", "just", "multi", "multi", "bad", "empty"])
    just, w = width_and_side(r)
    if kind == "int":
        val = r.choice([str(r.randint(-99, 99)), str(r.randint(-2**31 + 1, 2**31 - 1)), "integer'low",
                        "integer'high", "0"])
        return (f"variable {v} : integer;", f"write(l, integer'({val}){just});", f"read(l, {v}, ok);",
                f"integer'image({v})")
    if kind == "bool":
        return (f"variable {v} : boolean;", f"write(l, {r.choice(['true', 'false'])}{just});", f"read(l, {v}, ok);",
                f"boolean'image({v})")
    if kind == "bit":
        return (f"variable {v} : bit;", f"write(l, bit'('{r.choice('01')}'){just});", f"read(l, {v}, ok);",
                f"bit'image({v})")
    if kind == "char":
        # a right-justified character is read back as its leading space
        just = just.replace("right", "left")
        return (f"variable {v} : character;", f"write(l, character'('{r.choice(PRINTABLE)}'){just});",
                f"read(l, {v}, ok);", f"character'image({v})")
    if kind == "str":
        text = "".join(r.choice(PRINTABLE + "  ") for _ in range(r.randint(1, 8)))
        n = max(len(text), w) if r.random() < 0.8 else len(text) + r.randint(1, 3)
        return (f"variable {v} : string(1 to {n});", f"write(l, string'(\"{text}\"){just});",
                f"read(l, {v}, ok);", f"'\"' & {v} & '\"'")
    if kind == "sread":
        words = ["".join(r.choice("abcXYZ09") for _ in range(r.randint(1, 6))) for _ in range(r.randint(1, 3))]
        # GHDL fails on a word longer than the string read into
        n = r.randint(len(words[0]), 8)
        return (f"variable {v} : string(1 to {n}); variable {v}n : natural;",
                f"swrite(l, \"{'  '.join(words)}\");", f"sread(l, {v}, {v}n);",
                f"integer'image({v}n) & \" \" & '\"' & {v}(1 to {v}n) & '\"'")
    if kind == "bv":
        n = r.randint(1, 12)
        return (f"variable {v} : bit_vector(1 to {n});", f"write(l, bit_vector'(\"{bits(r, n)}\"){just});",
                f"read(l, {v}, ok);", f"to_string({v})")
    if kind in ("hex", "oct"):
        d = 4 if kind == "hex" else 3
        n = d * r.randint(1, 4)
        op = "h" if kind == "hex" else "o"
        return (f"variable {v} : bit_vector({n - 1} downto 0);",
                f"{op}write(l, bit_vector'(\"{bits(r, n)}\"){just});", f"{op}read(l, {v}, ok);",
                f"to_string({v})")
    if kind == "time":
        units = ["fs", "ps", "ns", "us", "ms"]
        unit = r.choice(units)
        count = r.randint(-999, 9999)
        # GHDL reads the number of a time as an integer: it must fit in 32 bits in the unit written
        small = [u for u in units[:units.index(unit) + 1] if abs(count) * 1000**(units.index(unit) - units.index(u))
                 < 2**31]
        val = f"{count} {unit}"
        return (f"variable {v} : time;", f"write(l, time'({val}){just}, {r.choice(small + [unit])});"
                if just else f"write(l, time'({val}), unit => {unit});", f"read(l, {v}, ok);",
                f"integer'image({v} / 1 {unit})")
    if kind == "real":
        val = r.randint(-4000, 4000) / 4
        digits = r.randint(2, 4)
        return (f"variable {v} : real;", f"write(l, real'({val!r}){just or ', right, 0'}, {digits});",
                f"read(l, {v}, ok);", f"integer'image(integer({v} * 100.0))")
    if kind == "xreal":
        val = r.choice(["1.0e-5", "123456.789", "(-0.001)", "1.0e20", "2.5e-10", "(-7.0e7)", "0.5", "1.0e-300"])
        digits = r.choice([0, 0, 1, 3, 6])
        return (f"variable {v} : real;", f"write(l, real'({val}){just or ', right, 0'}, {digits});",
                f"read(l, {v}, ok);", f"real'image({v})")
    if kind in ("slv", "shex"):
        n = 4 * r.randint(1, 3)
        val = bits(r, n, "01" if kind == "shex" else "UX01ZWLH-")
        op = "h" if kind == "shex" else ""
        return (f"variable {v} : std_logic_vector(0 to {n - 1});",
                f"{op}write(l, std_logic_vector'(\"{val}\"){just});", f"{op}read(l, {v}, ok);", f"to_string({v})")
    if kind == "sl":
        return (f"variable {v} : std_ulogic;", f"write(l, std_ulogic'('{r.choice('UX01ZWLH-')}'){just});",
                f"read(l, {v}, ok);", f"std_ulogic'image({v})")
    if kind == "just":
        text = "".join(r.choice(PRINTABLE) for _ in range(r.randint(1, 6)))
        n = r.randint(0, 9)
        return (f"variable {v} : string(1 to {max(n, len(text))});",
                f"write(l, justify(\"{text}\", {r.choice(['left', 'right'])}, {n}));", f"read(l, {v}, ok);",
                f"'\"' & {v} & '\"'")
    if kind == "multi":
        # several fields on one line, as in a file of test vectors
        n = r.randint(1, 8)
        return (f"variable {v}a : integer; variable {v}b : boolean; variable {v}c : bit_vector(1 to {n});",
                f"write(l, integer'({r.randint(-999, 999)}){just}); write(l, ' '); "
                f"write(l, {r.choice(['true', 'false'])}); write(l, string'(\"{' ' * r.randint(1, 3)}\")); "
                f"write(l, bit_vector'(\"{bits(r, n)}\"));",
                f"read(l, {v}a, ok);\n    if ok then read(l, {v}b, ok); end if;\n    if ok then read(l, {v}c, ok); end if;",
                f"integer'image({v}a) & \" \" & boolean'image({v}b) & \" \" & to_string({v}c)")
    if kind == "bad":
        target = r.choice([("integer", "integer'image"), ("boolean", "boolean'image"), ("bit", "bit'image")])
        junk = r.choice(["abc", "?", "--", "x1", "#", "tru"])
        return (f"variable {v} : {target[0]};", f"write(l, string'(\"{junk}\"));", f"read(l, {v}, ok);",
                f"\"(not read)\"")
    return (f"variable {v} : integer;", "", f"read(l, {v}, ok);", "\"(not read)\"")


def generate(seed):
    r = random.Random(seed)
    items = [item(r, k) for k in range(r.randint(2, 12))]
    decls = "\n    ".join(d for d, _, _, _ in items)
    writes = []
    reads = []
    for k, (_, wr, rd, img) in enumerate(items):
        writes.append(f"{wr}\n    if l = null then\n      l := new string'(\"\");\n    end if;\n"
                      f"    o := new string'(l.all);\n    {r.choice(['writeline', 'writeline', 'tee'])}(f, l);\n"
                      f"    write(l, string'(\"w{k} [\") & o.all & \"] \" & integer'image(o'length));\n"
                      f"    writeline(output, l);\n    deallocate(o);")
        if "(not read)" in img or "sread" in rd:
            shown = "\"ok=\" & boolean'image(ok)" if "(not read)" in img else img
            reads.append(f"readline(f, l);\n    {rd}\n    write(l, string'(\"r{k} \") & {shown});\n"
                         f"    writeline(output, l);")
        else:
            reads.append(f"readline(f, l);\n    {rd}\n    if ok then\n"
                         f"      write(l, string'(\"r{k} ok \") & {img});\n    else\n"
                         f"      write(l, string'(\"r{k} failed\"));\n    end if;\n    writeline(output, l);")
    ending = r.choice(["", "std.env.stop;", "std.env.finish;",
                       "assert false report \"done\" severity note;", "report \"done\" severity warning;"])
    return f"""library ieee; use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable o : line;
    variable ok : boolean;
    variable n : natural := 0;
    {decls}
  begin
    file_open(f, "data.txt", write_mode);
    {chr(10).join('    ' + w if i else w for i, w in enumerate(writes))}
    file_close(f);
    file_open(f, "data.txt", read_mode);
    {chr(10).join('    ' + x if i else x for i, x in enumerate(reads))}
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
    end loop;
    file_close(f);
    write(l, string'("lines left ") & integer'image(n));
    writeline(output, l);
    {ending}
    wait;
  end process;
end architecture;
"""


if __name__ == "__main__":
    sys.exit(timing.main(generate, "textio"))
