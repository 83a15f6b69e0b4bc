#!/usr/bin/env python3
"""Differential testing of signals, timing and processes: generates random VHDL-2008 test benches and
compares what Tavik and GHDL print and their exit status.

Usage: scripts/difftest-timing.py --seed N --count M [--tavik-build build/release] [--keep DIR] [--print]
       [--all-variants] [--keep-unsupported]
Each program is seeded by (seed, index), so one disagreeing program is made again with
`--seed N --first I --count 1 --print`. Disagreements are kept under DIR (default /tmp/difftest-timing).
One process (the monitor) prints, on every change of the signals it watches, the time, a delta count,
values and attributes; one postponed process (with a sensitivity list or a wait, or a postponed concurrent
assertion or procedure call) may print too, which runs after it in a time step. Implicit signals (also of
a record signal and its fields) drive assignments and wake processes; procedures local to a process wait on
their signal parameters. Processes (all) compute combinational values, a state machine of an enumeration
type runs on a clock, delays and timeouts come from time variables, a time generic and NOW, and an integer
signal resolved by a user function has drivers in several processes with every delay mechanism; one
process steps through wait statements of every form and records which it left and when; REAL signals,
one resolved by a maximum, carry waveforms with repeated values.
"""
import argparse
import os
import random
import re
import resource
import shutil
import subprocess
import sys
import tempfile

SL_VALUES = "01ZXWHL"
SL_ALL = "U X 0 1 Z W L H -".split()


def sl(rnd, values=SL_VALUES):
    return "'" + rnd.choice(values) + "'"


class Program:
    """A test bench under construction: declarations, concurrent statements and the watched signals."""

    def __init__(self, rnd):
        self.rnd = rnd
        self.decls = []
        self.stmts = []
        self.units = []
        self.watched = []  # (wait-list name, text expression printed)
        self.stim = []  # sequential statements of the stimulus process
        self.counter = 0
        self.end_time = 0

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def watch(self, sig, image, attrs=True, last_value=True):
        parts = [f'" {sig}=" & {image}']
        if attrs and self.rnd.random() < 0.6:
            parts.append(f'" ev=" & boolean\'image({sig}\'event)')
            parts.append(f'" ac=" & boolean\'image({sig}\'active)')
        if attrs and self.rnd.random() < 0.4:
            parts.append(f'" le=" & tn({sig}\'last_event)')
        # a composite's 'LAST_VALUE here is its value before its last event, not each element's own
        if attrs and last_value and self.rnd.random() < 0.3 and not image.startswith("to_string("):
            last = image.replace(f"({sig})", f"({sig}'last_value)")
            parts.append(f'" lv=" & {last}')
        self.watched.append((sig, " & ".join(parts)))

    def watch_implicit(self, sig, image_of):
        r = self.rnd
        kind = r.choice(["stable", "quiet", "delayed", "transaction"])
        t = r.choice([0, 1, 2, 3, 5, 7])
        if kind == "stable" or kind == "quiet":
            # GHDL keeps S'STABLE(T) and S'QUIET(T) true when S is active exactly T after its last activity:
            # their times fall between the whole nanoseconds of the events
            expr = f"{sig}'{kind}({t * 1000 + 500 if t else 0} ps)"
            self.watched.append((expr, f'" {kind}{t}({sig})=" & boolean\'image({expr})'))
        elif kind == "delayed":
            # GHDL's S'DELAYED(0 ns) does not follow S, and its S'DELAYED(T) drops a value that S holds for T
            expr = f"{sig}'delayed({t * 1000 + 500 if t else 1500} ps)"
            self.watched.append((expr, f'" del{t}({sig})=" & {image_of(expr)}'))
        else:
            expr = f"{sig}'transaction"
            self.watched.append((expr, f'" act({sig})=" & boolean\'image({sig}\'active)'))


def image_sl(expr):
    return f"std_logic'image({expr})"


def image_int(expr):
    return f"integer'image({expr})"


def image_bit(expr):
    return f"bit'image({expr})"


def image_vec(expr):
    return f"to_string({expr})"


def waveform(rnd, value_of, first_zero_ok=True):
    """A waveform of one to four elements with rising delays; returns (text, first delay)."""
    n = rnd.choice([1, 1, 2, 2, 3, 4])
    t = 0 if (first_zero_ok and rnd.random() < 0.3) else rnd.randint(1, 6)
    elements = []
    first = t
    for i in range(n):
        v = value_of()
        elements.append(v if t == 0 else f"{v} after {t} ns")
        t += rnd.randint(1, 5)
    return ", ".join(elements), first


def mechanism(rnd, first):
    c = rnd.random()
    if c < 0.3:
        return ""
    if c < 0.55:
        return "transport "
    if c < 0.7:
        return "inertial "
    return f"reject {rnd.randint(0, first)} ns inertial "


def feature_stimulus(p):
    """Plain signals assigned by the stimulus process with every delay mechanism."""
    r = p.rnd
    kinds = [
        ("std_logic", "'0'", lambda: sl(r), image_sl),
        ("integer", "0", lambda: str(r.randint(0, 9)), image_int),
        ("bit", "'0'", lambda: sl(r, "01"), image_bit),
    ]
    sigs = []
    for _ in range(r.randint(1, 3)):
        typ, init, val, img = r.choice(kinds)
        s = p.name("s")
        p.decls.append(f"signal {s} : {typ} := {init};")
        sigs.append((s, val, img))
        p.watch(s, img(s))
        if r.random() < 0.4:
            p.watch_implicit(s, img)
    return sigs


def stim_steps(p, sigs, steps):
    r = p.rnd
    for _ in range(steps):
        s, val, _ = r.choice(sigs)
        wave, first = waveform(r, val)
        mech = mechanism(r, first) if first > 0 or r.random() < 0.5 else ""
        if mech.startswith("reject") and first == 0:
            mech = ""
        p.stim.append(f"{s} <= {mech}{wave};")
        c = r.random()
        if c < 0.45:
            d = r.randint(1, 6)
            p.stim.append(f"wait for {d} ns;")
            p.end_time += d
        elif c < 0.6:
            p.stim.append("wait for 0 ns;")
        elif c < 0.7:
            other, _, _ = r.choice(sigs)
            d = r.randint(1, 8)
            p.stim.append(f"wait on {other} for {d} ns;")
            p.end_time += d
        # otherwise the next assignment is in the same cycle


def feature_concurrent(p, sigs):
    """Concurrent assignments reading the stimulus: plain, conditional, selected, zero-delay chains."""
    r = p.rnd
    logic = [s for s, _, img in sigs if img is image_sl]
    ints = [s for s, _, img in sigs if img is image_int]
    bits = [s for s, _, img in sigs if img is image_bit]
    for _ in range(r.randint(1, 3)):
        d = p.name("c")
        delay = "" if r.random() < 0.4 else f" after {r.randint(1, 4)} ns"
        mech = r.choice(["", "", "transport ", f"reject 1 ns inertial "]) if delay else ""
        if mech.startswith("reject") and delay == " after 0 ns":
            mech = ""
        c = r.random()
        if logic and c < 0.35:
            a = r.choice(logic)
            b = r.choice(logic)
            op = r.choice(["and", "or", "xor", "nand"])
            p.decls.append(f"signal {d} : std_logic;")
            p.stmts.append(f"{d} <= {mech}{a} {op} {b}{delay};")
            p.watch(d, image_sl(d))
        elif logic and c < 0.55:
            a = r.choice(logic)
            p.decls.append(f"signal {d} : std_logic := 'U';")
            mech = "" if mech.startswith("reject") else mech  # GHDL ignores it in conditional assignments
            p.stmts.append(
                f"{d} <= {mech}'1'{delay} when {a} = '1' else 'Z'{delay} when {a} = 'Z' else '0'{delay};")
            p.watch(d, image_sl(d))
        elif ints and c < 0.75:
            a = r.choice(ints)
            p.decls.append(f"signal {d} : integer := -1;")
            mech = "" if mech.startswith("reject") else mech
            p.stmts.append(
                f"with {a} select {d} <= {mech}{a} + 10{delay} when 0 | 1 | 2, {a} * 2{delay} when 3 to 6,"
                f" 99{delay} when others;")
            p.watch(d, image_int(d))
        elif bits:
            a = r.choice(bits)
            n = r.randint(1, 4)
            prev = a
            for i in range(n):
                ch = p.name("z")
                p.decls.append(f"signal {ch} : bit;")
                p.stmts.append(f"{ch} <= not {prev};")
                prev = ch
            p.decls.append(f"signal {d} : bit;")
            p.stmts.append(f"{d} <= {mech}{prev}{delay};")
            p.watch(prev, image_bit(prev))
            p.watch(d, image_bit(d))
        else:
            a = r.choice([s for s, _, _ in sigs])
            p.decls.append(f"signal {d} : boolean;")
            p.stmts.append(f"{d} <= {mech}{a}'stable(2300 ps){delay};")
            p.watch(d, f"boolean'image({d})")


def feature_resolved(p):
    """A std_logic signal with several drivers, each a process with its own timing."""
    r = p.rnd
    s = p.name("r")
    p.decls.append(f"signal {s} : std_logic;")
    for _ in range(r.randint(2, 3)):
        body = []
        for _ in range(r.randint(1, 4)):
            wave, first = waveform(r, lambda: sl(r, "01ZXWHL-U"))
            body.append(f"{s} <= {mechanism(r, first) if first else ''}{wave};")
            d = r.randint(1, 6)
            body.append(f"wait for {d} ns;")
        body.append("wait;")
        p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    if r.random() < 0.5:
        p.stmts.append(f"{s} <= 'Z', {sl(r)} after {r.randint(1, 9)} ns;")
    p.watch(s, image_sl(s))


def feature_user_resolved(p):
    """An integer signal resolved by a user function (a sum or a maximum, so the order of the drivers does
    not matter), with drivers in processes and a concurrent statement that mix the delay mechanisms."""
    r = p.rnd
    kind = r.choice(["sum", "max"])
    f, st, s = p.name("res"), p.name("rint"), p.name("u")
    step = "t := t + v(i);" if kind == "sum" else "if v(i) > t then t := v(i); end if;"
    p.decls.append(f"function {f}(v : integer_vector) return integer is\n    variable t : integer := "
                   f"{'0' if kind == 'sum' else 'integer' + chr(39) + 'low'};\n  begin\n    for i in v'range loop\n"
                   f"      {step}\n    end loop;\n    return t;\n  end function;")
    p.decls.append(f"subtype {st} is {f} integer;")
    # (GHDL starts a resolved signal at its default value, not at the resolution of its drivers' defaults:
    # a sum starts at 0, which both are)
    p.decls.append(f"signal {s} : {st} := {0 if kind == 'sum' else r.randint(-2, 3)};")
    for _ in range(r.randint(2, 3)):
        body = []
        for _ in range(r.randint(1, 4)):
            wave, first = waveform(r, lambda: str(r.randint(-5, 9)))
            body.append(f"{s} <= {mechanism(r, first) if first else ''}{wave};")
            if r.random() < 0.7:
                body.append(f"wait for {r.randint(1, 6)} ns;")
        body.append("wait;")
        p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    if r.random() < 0.5:
        p.stmts.append(f"{s} <= {r.randint(0, 4)}, {r.randint(-3, 3)} after {r.randint(1, 9)} ns;")
    p.watch(s, image_int(s))
    if r.random() < 0.5:
        p.watch_implicit(s, image_int)


def image_real(expr):
    return f"real'image({expr})"


def feature_real_signals(p):
    """A REAL signal driven with every delay mechanism (repeated values make transactions without events),
    a concurrent assignment computing from it after a delay, and a REAL signal resolved by a maximum."""
    r = p.rnd
    x, y, m, f, st = p.name("x"), p.name("y"), p.name("m"), p.name("rmax"), p.name("rmx")
    p.decls.append(f"signal {x} : real := 0.0;")
    p.decls.append(f"signal {y} : real := -1.0;")
    p.decls.append(f"function {f}(v : real_vector) return real is\n    variable t : real := real'low;\n  begin\n"
                   f"    for i in v'range loop\n      if v(i) > t then t := v(i); end if;\n    end loop;\n"
                   f"    return t;\n  end function;")
    p.decls.append(f"subtype {st} is {f} real;")
    p.decls.append(f"signal {m} : {st} := 0.0;")
    # (-0.0 is left out: a transaction of 0.0 on a signal at -0.0 makes no event, and Tavik takes the new
    # value as the current one where GHDL keeps the old)
    values = ["0.5", "(-1.25)", "1.0e-3", "0.0", "2.5e10", "0.1"]
    body = []
    for _ in range(r.randint(2, 5)):
        wave, first = waveform(r, lambda: r.choice(values))
        body.append(f"{x} <= {mechanism(r, first) if first else ''}{wave};")
        body.append(f"wait for {r.randint(0, 5)} ns;")
    p.stmts.append("process begin\n    " + "\n    ".join(body + ["wait;"]) + "\n  end process;")
    p.stmts.append(f"{y} <= {r.choice(['', 'transport '])}{x} * 2.0 + 1.0 after {r.randint(1, 3)} ns;")
    for _ in range(2):
        wave, first = waveform(r, lambda: r.choice(values))
        p.stmts.append(f"process begin\n    {m} <= {mechanism(r, first) if first else ''}{wave};\n    wait;\n  end process;")
    p.watch(x, image_real(x))
    p.watch(y, image_real(y), attrs=False)
    p.watch(m, image_real(m))
    if r.random() < 0.5:
        p.watch_implicit(x, image_real)


def feature_composite(p):
    """A record and a vector whose elements have drivers in different processes."""
    r = p.rnd
    if "rec_t" not in "".join(p.decls):
        p.decls.append("type rec_t is record a : std_logic; n : integer; end record;")
    rec = p.name("rec")
    vec = p.name("v")
    p.decls.append(f"signal {rec} : rec_t := ('0', 0);")
    p.decls.append(f"signal {vec} : std_logic_vector(3 downto 0) := \"0000\";")
    for field, val in (("a", lambda: sl(r)), ("n", lambda: str(r.randint(0, 9)))):
        body = []
        for _ in range(r.randint(1, 3)):
            wave, first = waveform(r, val)
            body.append(f"{rec}.{field} <= {mechanism(r, first) if first else ''}{wave};")
            body.append(f"wait for {r.randint(1, 5)} ns;")
        body.append("wait;")
        p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.stmts.append(f"g{vec}: for k in 0 to 3 generate\n    {vec}(k) <= {sl(r)} after (k + 1) * "
                   f"{r.randint(1, 3)} ns, {sl(r)} after (k + 1) * 4 ns;\n  end generate;")
    if r.random() < 0.5:
        p.stmts.append(f"{vec}(1 downto 0) <= \"ZZ\", \"{r.choice(SL_VALUES)}{r.choice(SL_VALUES)}\" "
                       f"after {r.randint(1, 9)} ns;")
    p.watch(f"{rec}.a", image_sl(f"{rec}.a"), attrs=False)
    p.watch(f"{rec}.n", image_int(f"{rec}.n"), attrs=False)
    p.watch(vec, image_vec(vec))


SUB_ENTITY = """library ieee; use ieee.std_logic_1164.all;
entity sub is
  generic (delay : time := 1 ns);
  port (i : in std_logic; d : in std_logic := '1'; o : out std_logic; io : inout std_logic;
        b : buffer integer := 0; spare : out std_logic := 'H');
end entity;
architecture rtl of sub is
begin
  o <= i and d after delay;
  io <= 'Z' when i = '1' else 'L';
  process (i) begin
    if rising_edge(i) then
      b <= b + 1;
    end if;
  end process;
end architecture;
"""


def feature_hierarchy(p, sigs):
    """Instances of a small entity with ports of every mode, defaults, open and a generate."""
    r = p.rnd
    if SUB_ENTITY not in p.units:
        p.units.append(SUB_ENTITY)
    logic = [s for s, _, img in sigs if img is image_sl]
    if not logic:
        s = p.name("s")
        p.decls.append(f"signal {s} : std_logic := '0';")
        p.stmts.append(f"{s} <= '1' after 2 ns, '0' after 5 ns, '1' after 9 ns;")
        logic = [s]
    n = r.randint(1, 3)
    o = p.name("o")
    io = p.name("io")
    b = p.name("b")
    p.decls.append(f"signal {o} : std_logic_vector(0 to {n - 1});")
    p.decls.append(f"signal {io} : std_logic_vector(0 to {n - 1});")
    p.decls.append(f"type {b}_t is array (0 to {n - 1}) of integer;")
    p.decls.append(f"signal {b} : {b}_t;")
    dmap = r.choice(["", "d => open, ", "d => '1', ", f"d => {r.choice(logic)}, "])
    gmap = r.choice(["", f"generic map (delay => {r.randint(0, 3)} ns) "])
    p.stmts.append(
        f"g{o}: for k in 0 to {n - 1} generate\n    u: entity work.sub {gmap}port map (i => {r.choice(logic)}, "
        f"{dmap}o => {o}(k), io => {io}(k), b => {b}(k), spare => open);\n  end generate;")
    p.stmts.append(f"{io} <= (others => {r.choice(['H', 'Z', '1'])!r}) after {r.randint(0, 4)} ns;".replace(
        '"', "'"))
    p.watch(o, image_vec(o))
    # GHDL does not make a signal active when a port associated with one of its elements is
    p.watch(io, image_vec(io), attrs=False)
    p.watch(f"{b}(0)", image_int(f"{b}(0)"), attrs=False)


def feature_guarded(p, sigs):
    """A guarded block driving a bus signal and an ordinary one; null transactions from a process."""
    r = p.rnd
    logic = [s for s, _, img in sigs if img is image_sl]
    src = r.choice(logic) if logic else None
    en = p.name("en")
    bus = p.name("gb")
    reg = p.name("gr")
    plain = p.name("gp")
    p.decls.append(f"signal {en} : std_logic := '0';")
    p.decls.append(f"signal {bus} : std_logic bus := 'U';")
    p.decls.append(f"signal {reg} : std_logic register := '0';")
    p.decls.append(f"signal {plain} : std_logic := '0';")
    if r.random() < 0.4:
        p.decls.append(f"disconnect {bus} : std_logic after {r.randint(1, 3)} ns;")
    ev = []
    t = 0
    for _ in range(r.randint(2, 4)):
        t += r.randint(1, 6)
        ev.append(f"{sl(r, '01')} after {t} ns")
    p.stmts.append(f"{en} <= {', '.join(ev)};")
    value = src if src else "'1'"
    p.stmts.append(
        f"b{bus}: block ({en} = '1') begin\n    {bus} <= guarded {value} after 1 ns;\n    "
        f"{reg} <= guarded not {value};\n    {plain} <= guarded '1' after 2 ns;\n  end block;")
    if r.random() < 0.3:
        # GHDL's mcode back end lacks null transactions in processes: such programs are not compared
        body = [f"wait for {r.randint(1, 8)} ns;", f"{bus} <= '0', null after {r.randint(1, 4)} ns;",
                f"wait for {r.randint(1, 8)} ns;", f"{reg} <= null;", "wait;"]
        p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.watch(bus, image_sl(bus))
    p.watch(reg, image_sl(reg))
    p.watch(plain, image_sl(plain), attrs=False)


def feature_force(p, sigs):
    """Force and release of a signal driven by a concurrent assignment."""
    r = p.rnd
    f = p.name("f")
    logic = [s for s, _, img in sigs if img is image_sl]
    p.decls.append(f"signal {f} : std_logic := '0';")
    src = r.choice(logic) if logic else "'1'"
    p.stmts.append(f"{f} <= {src};")
    body = []
    for _ in range(r.randint(1, 2)):
        body.append(f"wait for {r.randint(1, 6)} ns;")
        body.append(f"{f} <= force {sl(r)};")
        body.append(f"wait for {r.randint(0, 5)} ns;")
        body.append(f"{f} <= release;")
    body.append("wait;")
    p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.watch(f, image_sl(f))


def feature_clocked(p):
    """A clock, a counter on rising edges with a synchronous reset and a register on falling edges."""
    r = p.rnd
    clk = p.name("clk")
    rst = p.name("rst")
    cnt = p.name("cnt")
    q = p.name("q")
    half = r.randint(1, 4)
    cycles = r.randint(3, 8)
    p.decls.append(f"signal {clk} : std_logic := '0';")
    p.decls.append(f"signal {rst} : std_logic := '1';")
    p.decls.append(f"signal {cnt} : integer := 0;")
    p.decls.append(f"signal {q} : std_logic := '0';")
    p.stmts.append(f"process begin\n    for i in 1 to {cycles} loop\n      {clk} <= '1';\n      wait for {half} ns;\n"
                   f"      {clk} <= '0';\n      wait for {half} ns;\n    end loop;\n    wait;\n  end process;")
    p.stmts.append(f"{rst} <= '0' after {r.randint(1, 3 * half)} ns;")
    if r.random() < 0.5:
        p.stmts.append(f"process ({clk}) begin\n    if rising_edge({clk}) then\n      if {rst} = '1' then\n"
                       f"        {cnt} <= 0;\n      else\n        {cnt} <= {cnt} + 1;\n      end if;\n    end if;\n"
                       f"  end process;")
    else:
        p.stmts.append(f"process begin\n    wait until rising_edge({clk});\n    if {rst} = '1' then {cnt} <= 0; "
                       f"else {cnt} <= {cnt} + 1; end if;\n  end process;")
    p.stmts.append(f"process ({clk}) begin\n    if falling_edge({clk}) then\n      {q} <= not {q};\n    end if;\n"
                   f"  end process;")
    p.watch(cnt, image_int(cnt))
    p.watch(q, image_sl(q))
    if r.random() < 0.5:
        p.watch(clk, image_sl(clk))
    p.end_time = max(p.end_time, 2 * half * cycles + 2)


def feature_postponed(p, sigs):
    """A postponed process that prints the last value of a time step."""
    r = p.rnd
    s, _, img = r.choice(sigs)
    p.stmts.append(f"postponed process ({s}) begin\n    report \"post t=\" & integer'image(now / 1 ps) & \" {s}=\""
                   f" & {img(s)};\n  end process;")


def feature_sequential(p, sigs):
    """A process following the stimulus with wait until, sequential conditional and selected assignments,
    unaffected and a whole-vector waveform."""
    r = p.rnd
    logic = [s for s, _, img in sigs if img is image_sl]
    ints = [s for s, _, img in sigs if img is image_int]
    a = r.choice([s for s, _, _ in sigs])
    q = p.name("w")
    vec = p.name("wv")
    p.decls.append(f"signal {q} : std_logic := 'U';")
    p.decls.append(f"signal {vec} : std_logic_vector(1 to 3) := \"000\";")
    body = [f"wait until {a}'event for {r.randint(2, 9)} ns;"]
    if logic:
        b = r.choice(logic)
        body.append(f"{q} <= '1' after {r.randint(0, 3)} ns when {b} = '1' else unaffected when {b} = 'Z' "
                    f"else '0' after 1 ns;")
    else:
        body.append(f"{q} <= '1' after 1 ns when {a}'event else unaffected;")
    if ints:
        n = r.choice(ints)
        # GHDL does not parse selected signal assignments in processes
        body.append(f"case {n} is\n        when 0 to 4 => {vec} <= \"101\" after 1 ns, \"010\" after 3 ns;\n"
                    f"        when others => {vec} <= \"Z1Z\";\n      end case;")
    else:
        body.append(f"{vec}(2 to 3) <= transport \"1H\" after 1 ns, \"0L\" after 2 ns;")
    body.append(f"wait on {a} until {a}'last_value /= {a} for {r.randint(3, 12)} ns;")
    body.append(f"{vec}(1) <= {sl(r)};")
    p.stmts.append(f"process begin\n    for i in 1 to {r.randint(1, 4)} loop\n      " + "\n      ".join(body)
                   + "\n    end loop;\n    wait;\n  end process;")
    p.watch(q, image_sl(q))
    p.watch(vec, image_vec(vec))


def feature_wait_forms(p, sigs):
    """A process stepping through wait statements of every form (on a list with a condition on another
    signal, until with a timeout, on an implicit signal, for 0 ns, until with no signal, which waits for
    ever) and recording which one it left and when in a watched signal."""
    r = p.rnd
    a, b = r.choice(sigs)[0], r.choice(sigs)[0]
    val = [v for s, v, _ in sigs if s == a][0]
    tag = p.name("wf")
    p.decls.append(f"signal {tag} : integer := 0;")
    forms = [f"wait on {a} until {b}'event or {b} /= {b}'last_value for {r.randint(1, 9)} ns;",
             f"wait until {a} = {val()} for {r.randint(1, 9)} ns;",
             f"wait on {a}'transaction for {r.randint(1, 6)} ns;",
             f"wait on {b}'quiet({r.randint(1, 3) * 1000 + 500} ps);",  # off the whole ns, as in watch_implicit
             f"wait until {a}'stable({r.randint(1, 3) * 1000 + 500} ps) for {r.randint(2, 9)} ns;",
             "wait for 0 ns;",
             f"wait on {a}, {b} for {r.randint(1, 4)} ns;",
             f"wait until {a}'delayed({r.randint(1, 3) * 1000 + 500} ps)'event for {r.randint(2, 8)} ns;"]
    body = []
    for k in range(r.randint(3, 6)):
        body.append(r.choice(forms))
        body.append(f"{tag} <= {k + 1} * 1000 + (now / 1 ns) mod 1000;")
    if r.random() < 0.3:
        body.append("wait until now > 1 ns;")
        body.append(f"{tag} <= -1;")
    p.stmts.append("process begin\n    " + "\n    ".join(body + ["wait;"]) + "\n  end process;")
    p.watch(tag, image_int(tag), attrs=False)


def feature_block(p, sigs):
    """A block with its own ports and generics, and a whole-record waveform."""
    r = p.rnd
    a = r.choice([s for s, _, _ in sigs])
    typ = {image_sl: "std_logic", image_int: "integer", image_bit: "bit"}[[img for s, _, img in sigs if s == a][0]]
    out = p.name("bo")
    if "brec_t" not in "".join(p.decls):
        p.decls.append("type brec_t is record x : std_logic; k : integer; end record;")
    rec = p.name("br")
    p.decls.append(f"signal {out} : {typ};")
    p.decls.append(f"signal {rec} : brec_t := ('0', 0);")
    d = r.randint(0, 3)
    p.stmts.append(
        f"blk{out}: block\n    generic (g : time := {d} ns);\n    generic map (g => {r.randint(1, 4)} ns);\n"
        f"    port (i : in {typ}; o : out {typ}; rr : out brec_t);\n    port map (i => {a}, o => {out}, rr => {rec});\n"
        f"  begin\n    o <= transport i after g;\n    process (i) begin\n      rr <= ('1', 1) after g, "
        f"('0', rr.k + 2) after 2 * g;\n    end process;\n  end block;")
    p.watch(out, {"std_logic": image_sl, "integer": image_int, "bit": image_bit}[typ](out))
    p.watch(f"{rec}.x", image_sl(f"{rec}.x"), attrs=False)
    p.watch(f"{rec}.k", image_int(f"{rec}.k"), attrs=False)
    if r.random() < 0.5:
        p.watched.append((rec, f'" {rec}ev=" & boolean\'image({rec}\'event) & " le=" & tn({rec}\'last_event) & '
                               f'" lvsame=" & boolean\'image({rec}\'last_value = {rec})'))


LEAF_ENTITY = """library ieee; use ieee.std_logic_1164.all;
entity leaf is
  port (i : in std_logic; n : in integer; o : out std_logic; b : buffer std_logic := '1'; m : out integer);
end entity;
architecture rtl of leaf is
begin
  o <= i;
  b <= not b when i'event else b;
  m <= n + 1 when i = '1' else n;
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity mid is
  port (i : in std_logic; n : in integer; o : out std_logic; b : buffer std_logic; m : out integer);
end entity;
architecture rtl of mid is
  signal inner : std_logic;
begin
  u : entity work.leaf port map (i => i, n => n, o => inner, b => b, m => m);
  o <= inner;
end architecture;
"""

RESOLVED_INT = """package wired is
  type int_vector is array (natural range <>) of integer;
  function total(v : int_vector) return integer;
  subtype wired_int is total integer;
end package;
package body wired is
  -- the greatest value, so that drivers of the initial value resolve to it: GHDL does not resolve at
  -- initialisation; no driver gives -1
  function total(v : int_vector) return integer is
    variable best : integer := -1;
  begin
    for k in v'range loop
      if v(k) > best then
        best := v(k);
      end if;
    end loop;
    return best;
  end function;
end package body;
"""


def feature_ports(p, sigs):
    """Two levels of instances with port expressions, conversion functions, buffer ports and open actuals."""
    r = p.rnd
    if LEAF_ENTITY not in p.units:
        p.units.append(LEAF_ENTITY)
    logic = [s for s, _, img in sigs if img is image_sl]
    ints = [s for s, _, img in sigs if img is image_int]
    a = r.choice(logic) if logic else "'1'"
    o, b, m = p.name("po"), p.name("pb"), p.name("pm")
    p.decls.append(f"signal {o}, {b} : std_logic;")
    p.decls.append(f"signal {m} : integer;")
    if "function to_int" not in "".join(p.decls):
        p.decls.append("function to_int(x : std_logic) return integer is begin if x = '1' then return 1; "
                       "else return 0; end if; end function;")
    i_actual = r.choice([a, f"not {a}", f"{a} xor {r.choice(logic)}" if logic else a])
    n_actual = r.choice([f"to_int({a})", r.choice(ints) if ints else "3", f"{r.choice(ints)} + 1" if ints else "4"])
    ent = r.choice(["leaf", "mid"])
    bmap = r.choice([f"b => {b}", "b => open"])
    p.stmts.append(f"u{o}: entity work.{ent} port map (i => {i_actual}, n => {n_actual}, o => {o}, {bmap}, m => {m});")
    p.watch(o, image_sl(o))
    if bmap != "b => open":
        p.watch(b, image_sl(b))
    p.watch(m, image_int(m))


def feature_wired(p):
    """An integer signal resolved by a user function, its drivers disconnecting through guards."""
    r = p.rnd
    if RESOLVED_INT not in p.units:
        p.units.append(RESOLVED_INT)
        p.decls.insert(0, "use work.wired.all;")
    w, en = p.name("wi"), p.name("wen")
    kind = r.choice(["", " bus", " register"])
    p.decls.append(f"signal {w} : wired_int{kind} := 0;")
    p.decls.append(f"signal {en} : boolean := false;")
    p.stmts.append(f"{en} <= true after {r.randint(1, 4)} ns, false after {r.randint(5, 9)} ns, true after "
                   f"{r.randint(10, 14)} ns;")
    for _ in range(r.randint(1, 3)):
        body = []
        for _ in range(r.randint(1, 3)):
            wave, first = waveform(r, lambda: str(r.randint(0, 9)))
            body.append(f"{w} <= {mechanism(r, first) if first else ''}{wave};")
            body.append(f"wait for {r.randint(1, 5)} ns;")
        body.append("wait;")
        p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    if kind:
        p.stmts.append(f"b{w}: block ({en}) begin\n    {w} <= guarded {r.randint(1, 9)} after {r.randint(0, 2)} ns;\n"
                       f"  end block;")
    # GHDL's 'LAST_VALUE before the first event is the declared initial value, not the resolved one
    p.watch(w, image_int(w), last_value=False)


def feature_last_active(p, sigs):
    """'LAST_ACTIVE and 'DRIVING_VALUE, copied into watched signals by the process that drives."""
    r = p.rnd
    s, val, img = r.choice(sigs)
    p.last_active = s
    la, dv, own = p.name("la"), p.name("dv"), p.name("own")
    p.decls.append(f"signal {la} : integer := -1;")
    p.decls.append(f"signal {own} : integer := 0;")
    p.decls.append(f"signal {dv} : integer := -1;")
    body = []
    for _ in range(r.randint(2, 4)):
        body.append(f"{own} <= {r.randint(0, 9)} after {r.randint(0, 3)} ns;")
        body.append(f"wait on {s} for {r.randint(1, 5)} ns;")
        body.append(f"{dv} <= {own}'driving_value;")
        body.append(f"if {s}'last_active /= time'high then {la} <= {s}'last_active / 1 ps; end if;")
    body.append("wait;")
    p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.watch(la, image_int(la), attrs=False)
    p.watch(dv, image_int(dv), attrs=False)


SUBPROGRAMS = """library ieee; use ieee.std_logic_1164.all;
package timing_subprograms is
  signal global_level : integer := 0;
  procedure pulse(signal x : out std_logic; constant width : time; constant gap : time);
  procedure count_edges(signal c : in std_logic; signal n : out integer; constant limit : natural);
  function changed(signal x : std_logic) return string;
end package;
package body timing_subprograms is
  procedure pulse(signal x : out std_logic; constant width : time; constant gap : time) is
  begin
    x <= '1', '0' after width;
    wait for gap;
    x <= transport 'H' after width / 2;
  end procedure;
  procedure count_edges(signal c : in std_logic; signal n : out integer; constant limit : natural) is
  begin
    for k in 1 to limit loop
      wait until c = '1' or c = 'H' for 10 ns;
      n <= k;
    end loop;
  end procedure;
  function changed(signal x : std_logic) return string is
  begin
    if x'event then
      return "event:" & std_logic'image(x'last_value);
    elsif x'active then
      return "active";
    end if;
    return "quiet";
  end function;
end package body;
"""


def feature_subprograms(p, sigs):
    """Procedures that wait and drive signal parameters, a function reading signal attributes of its
    parameter, a concurrent procedure call and a signal of a package."""
    r = p.rnd
    if SUBPROGRAMS not in p.units:
        p.units.append(SUBPROGRAMS)
        p.decls.insert(0, "use work.timing_subprograms.all;")
    x, n, m = p.name("px"), p.name("pn"), p.name("pm")
    p.decls.append(f"signal {x} : std_logic := '0';")
    p.decls.append(f"signal {n} : integer := 0;")
    p.decls.append(f"signal {m} : integer := 0;")
    body = []
    for _ in range(r.randint(1, 3)):
        body.append(f"pulse({x}, {r.randint(1, 4)} ns, {r.randint(1, 6)} ns);")
        if r.random() < 0.5:
            body.append(f"global_level <= global_level + {r.randint(1, 3)} after {r.randint(0, 2)} ns;")
    body.append("wait;")
    p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.stmts.append(f"count_edges({x}, {n}, {r.randint(1, 4)});")
    logic = [s for s, _, img in sigs if img is image_sl]
    if logic and r.random() < 0.6:
        a = r.choice(logic)
        p.stmts.append(f"process ({a}) begin\n    {m} <= {m} + 1 when changed({a})(1) = 'e' else {m};\n"
                       f"  end process;")
        p.watched.append((a, f'" ch({a})=" & changed({a})'))
    p.watch(x, image_sl(x))
    p.watch(n, image_int(n))
    p.watch(m, image_int(m), attrs=False)
    if "global_level" not in "".join(w for w, _ in p.watched):
        p.watch("global_level", image_int("global_level"))


def feature_deltas(p, sigs):
    """Runs of delta cycles: a counter fed back through a zero-delay assignment, a process stepping with
    wait for 0 ns, and a two-signal ring that settles."""
    r = p.rnd
    a = r.choice([s for s, _, _ in sigs])
    d, e, x, y = p.name("dc"), p.name("ds"), p.name("rx"), p.name("ry")
    limit = r.randint(2, 12)
    p.decls.append(f"signal {d}, {e} : integer := 0;")
    p.decls.append(f"signal {x}, {y} : bit := '0';")
    p.stmts.append(f"{d} <= 0 when {a}'event else {d} + 1 when {d} < {limit} else {d};")
    p.stmts.append(f"process begin\n    wait on {a};\n    for k in 1 to {r.randint(1, 5)} loop\n      {e} <= {e} + k;\n"
                   f"      wait for 0 ns;\n    end loop;\n  end process;")
    p.stmts.append(f"{x} <= not {y} when {d} = 1 else {x};")
    p.stmts.append(f"{y} <= {x};")
    p.watch(d, image_int(d))
    p.watch(e, image_int(e), attrs=False)
    p.watch(y, image_bit(y))


def feature_postponed_more(p, sigs):
    """One postponed process of another form: a wait statement, a concurrent assertion or a procedure
    call; it prints at the end of the time step, after the monitor."""
    r = p.rnd
    s, _, img = r.choice(sigs)
    kind = r.choice(["wait", "assert", "call"])
    if kind == "wait":
        # (not its 'EVENT: GHDL leaves out the delta cycles of drivers that nothing reads, so that the last
        # cycle of a time step, where a postponed process runs, may differ)
        p.stmts.append(f"postponed process begin\n    wait on {s};\n    report \"postw t=\" & "
                       f"integer'image(now / 1 ps) & \" {s}=\" & {img(s)};\n"
                       f"  end process;")
    elif kind == "assert":
        v = {image_sl: "'1'", image_int: str(r.randint(0, 9)), image_bit: "'1'"}[img]
        p.stmts.append(f"postponed assert {s} /= {v} report \"posta t=\" & integer'image(now / 1 ps) & \" {s}=\" & "
                       f"{img(s)} severity {r.choice(['note', 'warning'])};")
    else:
        if "procedure post_show" not in "".join(p.decls):
            p.decls.append("procedure post_show(tag : string; v : string) is begin report \"postc t=\" & "
                           "integer'image(now / 1 ps) & \" \" & tag & \"=\" & v; end procedure;")
        p.stmts.append(f"postponed post_show(\"{s}\", {img(s)});")


def feature_implicit(p, sigs):
    """Implicit signals as drivers and in sensitivity lists: a process counting the transactions of a
    signal, 'DELAYED and 'STABLE of a vector, 'QUIET feeding a concurrent assignment, and the values of a
    signal 'DELAYED by two amounts."""
    r = p.rnd
    s, _, img = r.choice(sigs)
    cnt, vec, dv, st, q, d2 = (p.name(x) for x in ("tc", "iv", "idv", "ist", "iq", "id"))
    p.decls.append(f"signal {cnt} : integer := 0;")
    p.stmts.append(f"process ({s}'transaction) begin\n    {cnt} <= {cnt} + 1;\n  end process;")
    p.watch(cnt, image_int(cnt), attrs=False)
    n = r.randint(2, 4)
    p.decls.append(f"signal {vec} : std_logic_vector({n - 1} downto 0) := (others => '0');")
    ev, t = [], 0
    for _ in range(r.randint(2, 4)):
        t += r.randint(1, 5)
        ev.append(f"\"{''.join(r.choice('01ZX') for _ in range(n))}\" after {t} ns")
    p.stmts.append(f"{vec} <= {r.choice(['', 'transport '])}{', '.join(ev)};")
    delay = r.randint(1, 4) * 1000 + 500
    p.decls.append(f"signal {dv} : std_logic_vector({n - 1} downto 0);")
    p.decls.append(f"signal {st}, {q} : boolean;")
    p.stmts.append(f"{dv} <= {vec}'delayed({delay} ps);")
    # (GHDL keeps 'STABLE of a vector true when only some of its elements change)
    p.stmts.append(f"{st} <= {vec}({r.randint(0, n - 1)})'stable({r.randint(1, 3) * 1000 + 500} ps);")
    p.stmts.append(f"{q} <= {s}'quiet({r.randint(1, 3) * 1000 + 500} ps) after {r.randint(0, 2)} ns;")
    p.watch(dv, image_vec(dv), attrs=False)
    p.watch(st, f"boolean'image({st})", attrs=False)
    p.watch(q, f"boolean'image({q})", attrs=False)
    typ = {image_sl: "std_logic", image_int: "integer", image_bit: "bit"}[img]
    p.decls.append(f"signal {d2} : {typ};")
    p.stmts.append(f"{d2} <= {s}'delayed({r.randint(1, 3) * 1000 + 500} ps) when {s}'delayed({r.randint(1, 3) * 1000 + 250} ps)'event else {d2};"
                   if r.random() < 0.3 else f"{d2} <= {s}'delayed({r.randint(1, 3) * 1000 + 500} ps);")
    p.watch(d2, img(d2), attrs=False)


def feature_record_implicit(p):
    """Implicit signals of a record signal assigned whole and by fields from one process: 'DELAYED of the
    record and of a field, 'TRANSACTION and 'QUIET of the record, 'STABLE of a field."""
    r = p.rnd
    if "irec_t" not in "".join(p.decls):
        p.decls.append("type irec_t is record a : std_logic; n : integer; v : std_logic_vector(1 downto 0); end record;")
    rec, dl, cnt, q, fd, fs = (p.name(x) for x in ("ir", "ird", "irc", "irq", "irf", "irs"))
    p.decls.append(f"signal {rec} : irec_t := ('0', 0, \"00\");")
    p.decls.append(f"signal {dl} : irec_t;")
    p.decls.append(f"signal {cnt} : integer := 0;")
    p.decls.append(f"signal {q}, {fs} : boolean;")
    p.decls.append(f"signal {fd} : std_logic_vector(1 downto 0);")

    def whole():
        return f"({sl(r)}, {r.randint(0, 9)}, \"{r.choice('01ZX')}{r.choice('01ZX')}\")"

    def field():
        return r.choice([f"{rec}.a <= {sl(r)}", f"{rec}.n <= {r.randint(0, 9)}",
                         f"{rec}.v <= \"{r.choice('01')}{r.choice('01')}\"", f"{rec}.v({r.randint(0, 1)}) <= {sl(r)}"])

    body = []
    for _ in range(r.randint(2, 5)):
        if r.random() < 0.5:
            wave, first = waveform(r, whole)
            body.append(f"{rec} <= {mechanism(r, first) if first else ''}{wave};")
        else:
            body.append(f"{field()}{r.choice(['', f' after {r.randint(1, 3)} ns'])};")
        body.append(f"wait for {r.randint(1, 6)} ns;")
    body.append("wait;")
    p.stmts.append("process begin\n    " + "\n    ".join(body) + "\n  end process;")
    p.stmts.append(f"{dl} <= {rec}'delayed({r.randint(1, 3) * 1000 + 500} ps);")
    p.stmts.append(f"process ({rec}'transaction) begin\n    {cnt} <= {cnt} + 1;\n  end process;")
    p.stmts.append(f"{q} <= {rec}'quiet({r.randint(1, 3) * 1000 + 500} ps);")
    p.stmts.append(f"{fd} <= {rec}.v'delayed({r.randint(1, 3) * 1000 + 500} ps);")
    p.stmts.append(f"{fs} <= {rec}.n'stable({r.randint(1, 3) * 1000 + 500} ps);")
    p.watch(f"{dl}.a", image_sl(f"{dl}.a"), attrs=False)
    p.watch(f"{dl}.n", image_int(f"{dl}.n"), attrs=False)
    p.watch(f"{dl}.v", image_vec(f"{dl}.v"), attrs=False)
    p.watch(cnt, image_int(cnt), attrs=False)
    p.watch(q, f"boolean'image({q})", attrs=False)
    p.watch(fd, image_vec(fd), attrs=False)
    p.watch(fs, f"boolean'image({fs})", attrs=False)


def feature_proc_waits(p, sigs):
    """A procedure local to a process that waits on a signal parameter with timeouts, returns early and
    drives a signal parameter; an aggregate as the target of a signal assignment (without a delay: GHDL
    fails on an aggregate target with an after clause)."""
    r = p.rnd
    # GHDL keeps S'LAST_ACTIVE at TIME'HIGH, after S was active, when S is waited on as a signal parameter
    others = [t for t in sigs if t[0] != getattr(p, "last_active", None)]
    if not others:
        return
    s, _, img = r.choice(others)
    typ = {image_sl: "std_logic", image_int: "integer", image_bit: "bit"}[img]
    hits, last, pa, pb = p.name("ph"), p.name("pl"), p.name("pa"), p.name("pb")
    p.decls.append(f"signal {hits} : integer := 0;")
    p.decls.append(f"signal {last} : {typ};")
    p.decls.append(f"signal {pa}, {pb} : std_logic := '0';")
    limit = r.randint(1, 4)
    body = f"""process
    procedure follow(signal x : in {typ}; signal n : inout integer; signal o : out {typ}; constant k : natural) is
    begin
      for i in 1 to k loop
        wait on x for {r.randint(1, 6)} ns;
        if not x'event then
          n <= n + 100;
          return;
        end if;
        o <= x after {r.randint(0, 2)} ns;
        n <= n + 1;
        wait for 0 ns;
      end loop;
    end procedure;
  begin
    follow({s}, {hits}, {last}, {limit});
    wait until {hits} > 0 for {r.randint(1, 5)} ns;
    ({pa}, {pb}) <= std_logic_vector'("{r.choice('01')}{r.choice('01')}");
    wait for {r.randint(1, 4)} ns;
    ({pa}, {pb}) <= std_logic_vector'({pb}, {pa});
    follow({s}, {hits}, {last}, {r.randint(1, 3)});
    wait;
  end process;"""
    p.stmts.append(body)
    p.watch(hits, image_int(hits), attrs=False)
    p.watch(last, img(last), attrs=False)
    p.watch(pa, image_sl(pa))
    p.watch(pb, image_sl(pb), attrs=False)


def feature_comb_all(p, sigs):
    """A process (all) of if, case and a loop over a vector, reading the stimulus and a vector it builds by
    concatenation and rotation on each change."""
    r = p.rnd
    logic = [s for s, _, img in sigs if img is image_sl]
    ints = [s for s, _, img in sigs if img is image_int]
    a = r.choice(logic) if logic else None
    n = r.choice(ints) if ints else None
    rot, ones, sel = p.name("ar"), p.name("ao"), p.name("as")
    p.decls.append(f"signal {rot} : std_logic_vector(3 downto 0) := \"{''.join(r.choice('01') for _ in range(4))}\";")
    p.decls.append(f"signal {ones} : integer := 0;")
    p.decls.append(f"signal {sel} : std_logic := 'U';")
    src = a if a else "'1'"
    step = r.choice([f"{rot} <= {rot}(2 downto 0) & {rot}(3)", f"{rot} <= {rot}(0) & {rot}(3 downto 1)",
                     f"{rot} <= {rot}(2 downto 0) & {src}"])
    p.stmts.append(f"process begin\n    for i in 1 to {r.randint(2, 6)} loop\n      wait for {r.randint(1, 4)} ns;\n"
                   f"      {step} after {r.randint(0, 2)} ns;\n    end loop;\n    wait;\n  end process;")
    cond = f"{a} = '1'" if a else "true"
    case_of = f"{n} mod 4" if n else f"{ones}"
    p.stmts.append(f"""process (all)
    variable k : integer;
  begin
    k := 0;
    for i in {rot}'range loop
      if {rot}(i) = '1' then
        k := k + 1;
      end if;
    end loop;
    if {cond} then
      {ones} <= k;
    else
      {ones} <= -k;
    end if;
    case {case_of} is
      when 0 => {sel} <= {rot}(0);
      when 1 | 2 => {sel} <= {rot}(1) xor {rot}(2);
      when others => {sel} <= 'X';
    end case;
  end process;""")
    p.watch(rot, image_vec(rot))
    p.watch(ones, image_int(ones))
    p.watch(sel, image_sl(sel), attrs=False)


def feature_time_values(p):
    """Delays and timeouts computed from time variables, a time generic of a block and NOW: products,
    quotients, sums of units and a time converted to and from integers, and shown in a unit."""
    r = p.rnd
    tv, tw, ts = p.name("tv"), p.name("tw"), p.name("ts")
    p.decls.append(f"signal {tv} : integer := 0;")
    p.decls.append(f"signal {tw} : integer := 0;")
    p.decls.append(f"signal {ts} : time := 0 ns;")
    start = r.choice(["1 ns", "500 ps", "1.5 ns", "2 ns + 250 ps", "3000 ps"])
    grow = r.choice([f"t := t * {r.randint(1, 3)};", "t := t + t / 2;", f"t := t + {r.randint(1, 9)} * 100 ps;",
                     f"t := (t / 1 ps + {r.randint(1, 999)}) * 1 ps;"])
    steps = r.randint(2, 5)
    p.stmts.append(f"""b{tv}: block
    generic (base : time);
    generic map (base => {start});
  begin
    process
      variable t : time := base;
      variable k : integer := 0;
    begin
      for i in 1 to {steps} loop
        {tv} <= {tv} + 1 after t;
        {ts} <= t;
        wait for t / 2 + 1 ns;
        k := k + now / 1 ps;
        {tw} <= (k / 1000) mod 1000;
        {grow}
      end loop;
      wait;
    end process;
  end block;""")
    p.watch(tv, image_int(tv))
    p.watch(tw, image_int(tw), attrs=False)
    unit = r.choice(["fs", "ps", "ns", "us", "ms", "sec"])
    p.watch(ts, f"integer'image({ts} / 1 ps) & \" \" & to_string({ts}, {unit}) & \" \" & time'image(-{ts})", attrs=False)


def feature_fsm(p, sigs):
    """A state machine of an enumeration type: a clocked state register, a next-state process (all), a
    Moore output by a selected assignment and 'IMAGE, 'POS, 'SUCC and 'PRED of the state."""
    r = p.rnd
    if "fsm_t" not in "".join(p.decls):
        p.decls.append("type fsm_t is (idle, load, busy, done);")
    clk, st, nx, out, pos = p.name("fc"), p.name("fs"), p.name("fn"), p.name("fo"), p.name("fp")
    logic = [s for s, _, img in sigs if img is image_sl]
    go = r.choice(logic) if logic else None
    half = r.randint(1, 3)
    cycles = r.randint(4, 10)
    p.decls.append(f"signal {clk} : bit := '0';")
    p.decls.append(f"signal {st}, {nx} : fsm_t := idle;")
    p.decls.append(f"signal {out} : std_logic_vector(1 downto 0);")
    p.decls.append(f"signal {pos} : integer := -1;")
    p.stmts.append(f"{clk} <= not {clk} after {half} ns when now < {2 * half * cycles} ns else {clk};")
    p.stmts.append(f"process ({clk}) begin\n    if {clk}'event and {clk} = '1' then\n      {st} <= {nx};\n"
                   f"    end if;\n  end process;")
    start = f"{go} = '1' or {go} = 'H'" if go else "true"
    back = r.choice(["idle", "load", f"fsm_t'pred({st})"])
    p.stmts.append(f"""process (all) begin
    {nx} <= {st};
    case {st} is
      when idle => if {start} then {nx} <= load; end if;
      when load | busy => {nx} <= fsm_t'succ({st});
      when done => {nx} <= {back};
    end case;
  end process;""")
    p.stmts.append(f"with {st} select {out} <= \"00\" when idle, \"01\" when load, \"1{r.choice('0XZ')}\" "
                   f"when busy | done;")
    p.stmts.append(f"{pos} <= fsm_t'pos({st}) * 10 + fsm_t'pos({nx});")
    p.watch(st, f"fsm_t'image({st})")
    p.watch(out, image_vec(out), attrs=False)
    p.watch(pos, image_int(pos), attrs=False)
    p.end_time = max(p.end_time, 2 * half * cycles + 2)


def generate(seed):
    r = random.Random(seed)
    p = Program(r)
    sigs = feature_stimulus(p)
    stim_steps(p, sigs, r.randint(2, 10))
    if r.random() < 0.7:
        feature_concurrent(p, sigs)
    if r.random() < 0.5:
        feature_resolved(p)
    if r.random() < 0.35:
        feature_composite(p)
    if r.random() < 0.3:
        feature_user_resolved(p)
    if r.random() < 0.3:
        feature_real_signals(p)
    if r.random() < 0.35:
        feature_hierarchy(p, sigs)
    if r.random() < 0.35:
        feature_guarded(p, sigs)
    if r.random() < 0.3:
        feature_force(p, sigs)
    if r.random() < 0.35:
        feature_clocked(p)
    if r.random() < 0.35:
        feature_sequential(p, sigs)
    if r.random() < 0.3:
        feature_block(p, sigs)
    if r.random() < 0.3:
        feature_wait_forms(p, sigs)
    if r.random() < 0.35:
        feature_ports(p, sigs)
    if r.random() < 0.3:
        feature_wired(p)
    if r.random() < 0.3:
        feature_last_active(p, sigs)
    if r.random() < 0.35:
        feature_subprograms(p, sigs)
    if r.random() < 0.3:
        feature_deltas(p, sigs)
    if r.random() < 0.25:
        feature_implicit(p, sigs)
    if r.random() < 0.25:
        feature_proc_waits(p, sigs)
    if r.random() < 0.25:
        feature_record_implicit(p)
    if r.random() < 0.3:
        feature_comb_all(p, sigs)
    if r.random() < 0.3:
        feature_time_values(p)
    if r.random() < 0.3:
        feature_fsm(p, sigs)
    # at most one postponed process: two of them print in the same cycle in no set order
    postponed = r.random()
    if postponed < 0.2:
        feature_postponed(p, sigs)
    elif postponed < 0.4:
        feature_postponed_more(p, sigs)
    end = p.end_time + r.randint(10, 25)
    waits = ", ".join(w for w, _ in p.watched)
    prints = " &\n        ".join(text for _, text in p.watched)
    ending = r.choice(["std.env.stop;", "std.env.finish;", "std.env.stop(2);", "wait;",
                       "assert false report \"at end\" severity note;\n    wait;",
                       "assert false report \"at end\" severity warning;\n    wait;",
                       "assert false report \"at end\" severity error;\n    wait;",
                       "assert false report \"at end\" severity failure;\n    wait;",
                       "report \"stopping\" severity error;\n    std.env.stop;"])
    check = ""
    if r.random() < 0.3:
        # GHDL keeps S'STABLE(T) of a vector with several drivers true when only some elements change
        w, _ = r.choice([(w, text) for w, text in p.watched if "to_string(" not in text])
        sev = r.choice(["note", "warning", "error"])
        check = f"\n      assert {w}'stable(1300 ps) report \"changed within 1 ns\" severity {sev};" \
            if "'" not in w else ""
    monitor = f"""process
    variable last : time := -1 ns;
    variable delta : natural := 0;
  begin
    loop
      wait on {waits} for {end} ns - now;
      exit when now >= {end} ns;
      if now = last then delta := delta + 1; else delta := 0; end if;
      last := now;
      report "t=" & integer'image(now / 1 ps) & "+" & integer'image(delta) &
        {prints};{check}
    end loop;
    report "end t=" & integer'image(now / 1 ps);
    {ending}
  end process;"""
    p.stmts.append(monitor)
    stim = "process begin\n    " + "\n    ".join(p.stim + ["wait;"]) + "\n  end process;"
    p.stmts.insert(0, stim)
    text = "".join(u + "\n" for u in p.units)
    text += """library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function tn(t : time) return string is
  begin
    if t = time'high then
      return "inf";
    end if;
    return integer'image(t / 1 ps);
  end function;
  """ + "\n  ".join(p.decls) + "\nbegin\n  " + "\n  ".join(p.stmts) + "\nend architecture;\n"
    return text


REPORT = re.compile(r"^(?:[^:\s]+\.vhdl?:\d+:\d+:)?@(\d+)\s*(fs|ps|ns|us|ms|sec|s)?:\((report|assertion) (\w+)\): (.*)$")
SCALE = {"fs": 1, "ps": 10**3, "ns": 10**6, "us": 10**9, "ms": 10**12, "sec": 10**15, "s": 10**15, None: 1}


VARIANTS = ['"jit":"off"', '"jit":"eager"', '"jit":"off","opt-level":"off"', '"jit":"off","opt-level":"full"',
            '"jit":"off","opt.collapse-signals":"off"', '"jit":"off","opt.direct-nets":"off"',
            '"jit":"off","opt.wake-guards":"off"', '"jit":"off","opt.specialize-processes":"off"',
            '"jit":"on","jit-threshold":1']


def normalise(out, err, tool):
    """The lines of a run as (standard output, reports): GHDL writes its reports to standard output, Tavik
    to standard error; report lines become `@FS kind severity: message`, without GHDL's own lines."""
    lines, reports = [], []
    for line in (out + err).splitlines():
        m = REPORT.match(line)
        if m:
            msg = m.group(5)
            if tool == "tavik":
                msg = re.sub(r" \(:[^ ]*:\)$", "", msg)
            reports.append(f"@{int(m.group(1)) * SCALE[m.group(2)]}fs {m.group(3)} {m.group(4)}: {msg}")
        elif tool == "ghdl" and re.match(r"^(simulation (stopped|finished) @|\S*ghdl\S*:error: |in process |  from: )",
                                         line):
            continue
        else:
            lines.append(line)
    return "\n".join(lines), "\n".join(reports)


def first_difference(a, b):
    """The first differing word of two results, with the report line it is in."""
    for x, y in zip(a, b):
        if x == y:
            continue
        if not isinstance(x, str):
            return f"status {x} / {y}"
        for lx, ly in zip(x.splitlines() + [""], y.splitlines() + [""]):
            if lx != ly:
                for wx, wy in zip(lx.split() + [""], ly.split() + [""]):
                    if wx != wy:
                        return f"{lx.split(' ')[0]} {wx!r} / {wy!r}"
    return "?"


def run(cmd, cwd, env, limit=True):
    """Runs one command for at most 30 s; GHDL also under a bound on its memory (Tavik's runner reserves
    more address space than any such bound leaves)."""
    def bound():
        resource.setrlimit(resource.RLIMIT_AS, (4_000_000_000, 4_000_000_000))

    try:
        p = subprocess.run(cmd, cwd=cwd, env=env, capture_output=True, text=True, timeout=30,
                           preexec_fn=bound if limit else None)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def main(make=generate, name="timing"):
    """Runs the programs that `make` writes from a seed; `name` names the scratch and kept directories."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("--first", type=int, default=0)
    ap.add_argument("--tavik-build", default=os.path.join(os.path.dirname(__file__), "..", "build", "release"))
    ap.add_argument("--keep", default=f"/tmp/difftest-{name}")
    ap.add_argument("--all-variants", action="store_true", help="run Tavik with each optional pass off too")
    ap.add_argument("--keep-unsupported", action="store_true", help="keep the programs that GHDL cannot run")
    ap.add_argument("--print", action="store_true", help="print the programs instead of running them")
    args = ap.parse_args()
    build = os.path.realpath(args.tavik_build)
    tavik = os.path.join(build, "tavik", "tavik")
    runner = os.path.join(build, "tavik-runner", "tavik-runner")
    scratch = tempfile.mkdtemp(prefix=f"difftest-{name}-")
    env = dict(os.environ, XDG_CACHE_HOME=f"{scratch}/cache", HOME=f"{scratch}/home", TAVIK_HOME=f"{scratch}/store",
               TAVIK_SIMULATOR_DIR=f"{scratch}/sims")
    for k in ("NO_COLOR", "TAVIK_RUNNER_LOG_LEVEL", "TAVIK_DUMP_CODE", "TAVIK_PRINT_AFTER"):
        env.pop(k, None)
    os.makedirs(f"{scratch}/home")
    os.makedirs(f"{scratch}/sims", mode=0o700)
    disagreements = 0
    unsupported = 0
    for i in range(args.first, args.first + args.count):
        text = make(args.seed * 1_000_003 + i)
        if args.print:
            print(text)
            continue
        work = os.path.join(scratch, "w")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(f"{work}/t")
        os.makedirs(f"{work}/g")
        for d in ("t", "g"):
            with open(f"{work}/{d}/tb.vhd", "w") as f:
                f.write(text)
        results = {}
        st, out, err = run(["ghdl", "-a", "--std=08", "tb.vhd"], f"{work}/g", env)
        if st != 0:
            results["ghdl"] = ("analysis", st, out, err)
        else:
            st, out, err = run(["ghdl", "--elab-run", "--std=08", "tb"], f"{work}/g", env)
            results["ghdl"] = ("run", st) + normalise(out, err, "ghdl")
        st, out, err = run([tavik, "analyze", "tb.vhd"], f"{work}/t", env, limit=False)
        if st != 0:
            results["tavik"] = ("analysis", st, out, err)
        else:
            for variant in VARIANTS if args.all_variants else VARIANTS[:2]:
                options = '{"format":2,"top":"tb","websocket":"disable",%s}' % variant
                st, out, err = run([runner, "run", options], f"{work}/t", env, limit=False)
                results[f"tavik {{{variant}}}"] = ("run", st) + normalise(out, err, "tavik")
        g = results["ghdl"]
        if any(m in g[2] + g[3] for m in ("__ghdl_signal_next_assign_null is undefined", "GHDL Bug occurred",
                                           "ghdl-mcode:internal error")):
            # Tavik's variants are still compared with each other
            tavik_results = [v for k, v in results.items() if k != "ghdl"]
            if any(v != tavik_results[0] for v in tavik_results):
                disagreements += 1
                print(f"program {i}: Tavik's variants disagree (GHDL cannot run it)")
            unsupported += 1
            if args.keep_unsupported:
                keep = os.path.join(args.keep, f"unsupported-s{args.seed}-{i}")
                os.makedirs(keep, exist_ok=True)
                with open(f"{keep}/tb.vhd", "w") as f:
                    f.write(text)
            continue
        bad = [k for k in results if k != "ghdl" and results[k] != g]
        if "tavik" in results:
            bad = ["tavik"]
        if g[0] == "analysis" and "tavik" in results:
            bad = []  # both refuse it: a generator fault, reported below
            print(f"program {i}: refused by both", file=sys.stderr)
            print(g[3][:400], file=sys.stderr)
        if bad:
            disagreements += 1
            keep = os.path.join(args.keep, f"s{args.seed}-{i}")
            os.makedirs(keep, exist_ok=True)
            with open(f"{keep}/tb.vhd", "w") as f:
                f.write(text)
            for k, (phase, st, out, err) in results.items():
                with open(f"{keep}/{k}.txt", "w") as f:
                    f.write(f"{phase} status {st}\n--- stdout\n{out}\n--- stderr\n{err}\n")
            print(f"program {i}: disagreement ({', '.join(bad)}) kept in {keep}: {first_difference(g, results[bad[0]])}")
    if not args.print:
        print(f"{args.count} programs, {disagreements} disagreements, {unsupported} that GHDL cannot run")
    shutil.rmtree(scratch, ignore_errors=True)
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
