#!/usr/bin/env python3
"""Differential testing of design structure: generates random VHDL-2008 hierarchies and compares what
Tavik and GHDL print and their exit status (the driver is that of difftest-timing.py).

Usage: scripts/difftest-structure.py --seed N --count M [--tavik-build build/release] [--keep DIR] [--print]
       [--all-variants]
Programs hold instances two to four levels deep with generics of many kinds, generates, partial and
converted port associations, record ports, resolved buses driven from several instances, blocks,
configurations, generic packages, and components bound by default whose omitted generics take the
component's defaults, bound again by configuration specifications in generates, with conversion functions
and partial or open associations in their port maps; out ports with initial values and buffer ports read
back inside their entity on clock edges; generics of an unconstrained array type whose range sizes a port
and a for generate; signals and constants of instances one and two levels down read through external
names. One monitor process prints the watched signals of the top; deep instances report their path and
instance names, each at its own time.
"""
import importlib.util
import os
import random
import sys

spec = importlib.util.spec_from_file_location("timing", os.path.join(os.path.dirname(__file__), "difftest-timing.py"))
timing = importlib.util.module_from_spec(spec)
spec.loader.exec_module(timing)

PACKAGE = """library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pk is
  type rec is record
    a : std_logic;
    b : integer range 0 to 255;
    v : std_logic_vector(3 downto 0);
  end record;
  type rec_arr is array (natural range <>) of rec;
  function ones(v : std_logic_vector) return integer;
  function to_slv8(n : integer) return std_logic_vector;
  function to_nat(v : std_logic_vector) return integer;
  function rec_image(r : rec) return string;
end package;
package body pk is
  function ones(v : std_logic_vector) return integer is
    variable c : integer := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function;
  function to_slv8(n : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 256, 8));
  end function;
  function to_nat(v : std_logic_vector) return integer is
  begin
    if is_x(v) then
      return -1;
    end if;
    return to_integer(unsigned(v));
  end function;
  function rec_image(r : rec) return string is
  begin
    return std_logic'image(r.a) & "/" & integer'image(r.b) & "/" & to_string(r.v);
  end function;
end package body;
"""

GENERIC_PACKAGE = """package gp is
  generic (N : integer; S : string);
  constant NAME : string := S;
  function f(x : integer) return integer;
end package;
package body gp is
  function f(x : integer) return integer is
  begin
    return (x * N + 1) mod 1000;
  end function;
end package body;
"""

LEAF = """library ieee; use ieee.std_logic_1164.all; use work.pk.all;
entity leaf is
  generic (INV : boolean := false; TAG : string := "leaf"; D : time := 1 ns; OFS : integer := 0;
           REPT : time := 0 ns);
  port (a : in std_logic_vector; en : in std_logic := '1'; y : out std_logic_vector; n : out integer);
end entity;
architecture rtl of leaf is
begin
  y <= (not a) after D when INV and en = '1' else a after D when en = '1' else (y'range => 'Z') after D;
  n <= ones(a) + OFS;
  process
  begin
    wait for REPT;
    report TAG & " " & leaf'path_name & " " & y'instance_name & " w=" & integer'image(a'length) &
      " l=" & integer'image(a'left) & " r=" & integer'image(y'right) & " asc=" & boolean'image(y'ascending);
    wait;
  end process;
end architecture;
architecture other of leaf is
begin
  y <= a after D;
  n <= -ones(a) - OFS;
  process
  begin
    wait for REPT;
    report "other " & TAG & " " & leaf'instance_name;
    wait;
  end process;
end architecture;
"""

RECNODE = """library ieee; use ieee.std_logic_1164.all; use work.pk.all;
entity recnode is
  generic (K : natural := 1; REPT : time := 0 ns);
  port (r : in rec; ra : in rec_arr; o : out rec; oa : out rec_arr);
end entity;
architecture rtl of recnode is
begin
  o <= (a => not r.a, b => (r.b + K) mod 256, v => r.v xor ra(ra'left).v) after 1 ns;
  g: for i in oa'range generate
    oa(i) <= (a => ra(i).a, b => (ra(i).b * 2 + K) mod 256, v => not ra(i).v) after 2 ns;
  end generate;
  process
  begin
    wait for REPT;
    report "recnode " & r'path_name & " n=" & integer'image(ra'length) & " " & integer'image(oa'left);
    wait;
  end process;
end architecture;
"""

DRV = """library ieee; use ieee.std_logic_1164.all;
entity drv is
  generic (SLOT : natural; V : std_logic := '1'; D : time := 1 ns);
  port (go : in std_logic; bus_o : out std_logic_vector);
end entity;
architecture rtl of drv is
begin
  process (go)
  begin
    bus_o <= (bus_o'range => 'Z');
    if go = '1' then
      bus_o(bus_o'low + SLOT) <= V after D;
    elsif go = '0' then
      bus_o(bus_o'high - SLOT) <= not V after D;
    end if;
  end process;
end architecture;
"""

GENT = """entity gent is
  generic (type T; function combine(l, r : T) return T; INIT : T; REPT : time := 0 ns);
  port (a, b : in T; y : out T);
end entity;
architecture rtl of gent is
begin
  -- GHDL fails on a port default of a generic type
  y <= INIT, combine(a, b) after 1 ns;
  process
  begin
    wait for REPT;
    report "gent " & gent'path_name;
    wait;
  end process;
end architecture;
"""

ALT = """entity alt is
  generic (K : integer := 1; REPT : time := 0 ns);
  port (i : in integer; o : out integer);
end entity;
architecture a1 of alt is
begin
  o <= (i mod 1000) + K after 1 ns;
  process
  begin
    wait for REPT;
    report "alt a1 " & alt'path_name & " K=" & integer'image(K);
    wait;
  end process;
end architecture;
architecture a2 of alt is
begin
  o <= (i mod 1000) * K after 2 ns;
  process
  begin
    wait for REPT;
    report "alt a2 " & alt'path_name & " K=" & integer'image(K);
    wait;
  end process;
end architecture;
"""

WRAP = """entity wrap is
  generic (REPT : time := 0 ns);
  port (i : in integer; o1, o2 : out integer);
end entity;
architecture rtl of wrap is
  component alt is
    generic (K : integer := 1; REPT : time := 0 ns);
    port (i : in integer; o : out integer);
  end component;
begin
  u1: alt generic map (K => 3, REPT => REPT) port map (i => i, o => o1);
  u2: alt generic map (REPT => REPT + 1 ns) port map (i => i, o => o2);
end architecture;
"""


BIDIR = """library ieee; use ieee.std_logic_1164.all;
entity bidir is
  generic (V : std_logic_vector(3 downto 0) := "1010"; D : time := 1 ns);
  port (io : inout std_logic_vector(3 downto 0); sel : in std_logic := '0'; seen : out std_logic_vector(3 downto 0));
end entity;
architecture rtl of bidir is
begin
  io <= V after D when sel = '1' else "ZZZZ" after D;
  seen <= io;
end architecture;
"""


class Program:
    def __init__(self, rnd):
        self.rnd = rnd
        self.units = [PACKAGE, SLV8]
        self.decls = []
        self.stmts = []
        self.stim = []
        self.watched = []
        self.counter = 0
        self.rept = 0  # each deep report at its own time

    def name(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def unit(self, text):
        if text not in self.units:
            self.units.append(text)

    def report_time(self):
        self.rept += 1
        return f"{self.rept} ns + 37 ps"

    def vector(self, width, step_count=4, values="01ZXHL"):
        """A std_logic vector of the top changed by the stimulus process."""
        s = self.name("v")
        hi = width - 1
        self.decls.append(f"signal {s} : std_logic_vector({hi} downto 0) := (others => '0');")
        for _ in range(step_count):
            bits = "".join(self.rnd.choice(values) for _ in range(width))
            self.stim.append(f'{s} <= "{bits}";')
        return s

    def watch(self, expr):
        self.watched.append(expr)


def steps(p):
    """Spreads the stimulus assignments over time, 3 ns apart."""
    r = p.rnd
    r.shuffle(p.stim)
    out = []
    for s in p.stim:
        out.append(s)
        if r.random() < 0.6:
            out.append("wait for 3 ns;")
    return out


def mid_entity(p, n, w, mode=None, comp=None):
    """A mid entity with a for generate of leaves, nested if and case generates with local signals,
    partial associations of unconstrained ports, expression actuals and conversions; returns its name and
    whether its counts come out as vectors."""
    r = p.rnd
    p.unit(LEAF)
    mode = r.randint(0, 3) if mode is None else mode
    ent = p.name("mid")
    asc = r.random() < 0.5
    rng = "0 to N * W - 1" if asc else "N * W - 1 downto 0"
    slc = "i * W to i * W + W - 1" if asc else "i * W + W - 1 downto i * W"
    loc_rng = "0 to W - 1" if r.random() < 0.5 else "W - 1 downto 0"
    comp = r.random() < 0.5 if comp is None else comp
    inst = "leaf" if comp else "entity work.leaf(rtl)"
    comp_decl = """component leaf is
    generic (INV : boolean := false; TAG : string := "leaf"; D : time := 1 ns; OFS : integer := 0;
             REPT : time := 0 ns);
    port (a : in std_logic_vector; en : in std_logic := '1'; y : out std_logic_vector; n : out integer);
  end component;""" if comp else ""
    en = r.choice(["", "en => open, ", "en => '1', ", "en => x(x'left), "])
    # unconstrained formals associated whole or per element take their bounds from the associations
    ymap = r.choice(["y => loc_y", ", ".join(f"y({k}) => loc_y({k})" for k in range(w))])
    if w > 1 and r.random() < 0.4:
        # a slice of an unconstrained formal runs the way of its index subtype
        rest = f"loc_y(1 to {w - 1})" if loc_rng.startswith("0") else f"loc_y({w - 1} downto 1)"
        ymap = f"y(0) => loc_y(0), y(1 to {w - 1}) => {rest}"
    amap = r.choice(["a => loc", ", ".join(f"a({k}) => loc({k})" for k in range(w))])
    if r.random() < 0.1:
        # GHDL cannot elaborate an operator as an actual
        amap = r.choice(["a => not loc", "a => loc xor x(" + slc + ")"])
    nmap = r.choice(["n => cnt(i)", "to_slv8(n) => cs(i)", "integer(n) => cnt(i)"])
    body = f"""  u: {inst} generic map (INV => (i mod 2 = {r.randint(0, 1)}), TAG => NAME & integer'image(i),
        D => (i + 1) * 1 ns, OFS => i, REPT => BASE + i * 1 ns)
      port map ({amap}, {en}{ymap}, {nmap});"""
    gen_kind = mode
    if gen_kind == 0:
        inner = body
    elif gen_kind == 1:
        inner = f"""  g1: if i mod 2 = 0 generate
    signal t : std_logic_vector({loc_rng});
  begin
  {body.replace("loc_y", "t")}
    loc_y <= t;
  else generate
  {body}
  end generate;"""
    elif gen_kind == 2 and r.random() < 0.3:
        # GHDL fails with an internal error on some alternatives with declarations
        inner = f"""  g2: case i mod 3 generate
    when 0 =>
  {body}
    when others =>
      signal t : std_logic_vector({loc_rng});
    begin
  {body.replace("loc_y", "t")}
      loc_y <= t;
    end;
  end generate;"""
    elif gen_kind == 2:
        other = body.replace("TAG => NAME", 'TAG => NAME & "c"')
        inner = f"""  g2: case i mod 3 generate
    when 0 | 2 =>
  {body}
    when others =>
  {other}
  end generate;"""
    else:
        inner = f"""  g3: for j in 0 to 0 generate
    g4: if W > 1 generate
  {body}
    elsif W = 1 generate
  {body}
    end generate;
  end generate;"""
    text = f"""library ieee; use ieee.std_logic_1164.all; use work.pk.all; use work.slv8.all;
entity {ent} is
  generic (N : positive; W : positive; NAME : string; BASE : time);
  port (x : in std_logic_vector({rng}); z : out std_logic_vector({rng}); cnt : out integer_vector(0 to N - 1);
        cs : out slv8_arr(0 to N - 1));
end entity;
architecture rtl of {ent} is
  {comp_decl}
begin
  g: for i in 0 to N - 1 generate
    signal loc, loc_y : std_logic_vector({loc_rng});
  begin
    loc <= x({slc});
    z({slc}) <= loc_y;
{inner}
  end generate;
end architecture;
"""
    p.units.append(text)
    return ent, "to_slv8" in nmap


def feature_mid(p):
    """A mid entity instantiated in the top."""
    r = p.rnd
    n, w = r.randint(1, 3), r.randint(1, 4)
    ent, slv = mid_entity(p, n, w)
    x = p.vector(n * w)
    z, cnt, cs = p.name("z"), p.name("cnt"), p.name("cs")
    p.decls.append(f"signal {z} : std_logic_vector({n * w - 1} downto 0);")
    p.decls.append(f"signal {cnt} : integer_vector(0 to {n - 1});")
    p.decls.append(f"signal {cs} : slv8_arr(0 to {n - 1});")
    lbl = p.name("m")
    p.stmts.append(f"{lbl}: entity work.{ent} generic map (N => {n}, W => {w}, NAME => \"{lbl}_\", "
                   f"BASE => {p.report_time()}) port map (x => {x}, z => {z}, cnt => {cnt}, cs => {cs});")
    for _ in range(n):
        p.report_time()
    p.watch(f"to_string({z})")
    if slv:
        p.watch(f"to_string({cs}(0))")
    else:
        p.watch(f"integer'image({cnt}(0))")


def feature_outer(p):
    """Four levels: the top instantiates a configuration of an outer entity whose generate holds mids
    as components; the configuration binds them and chooses the architecture of their leaves."""
    r = p.rnd
    m, n, w = r.randint(1, 3), r.randint(1, 2), r.randint(1, 3)
    mid, slv = mid_entity(p, n, w, mode=0, comp=True)
    ent, cfg = p.name("outer"), p.name("ocfg")
    p.units.append(f"""library ieee; use ieee.std_logic_1164.all; use work.slv8.all;
entity {ent} is
  generic (M : positive; BASE : time);
  port (x : in std_logic_vector(M * {n * w} - 1 downto 0); z : out std_logic_vector(M * {n * w} - 1 downto 0));
end entity;
architecture rtl of {ent} is
  component {mid} is
    generic (N : positive; W : positive; NAME : string; BASE : time);
    port (x : in std_logic_vector(N * W - 1 downto 0); z : out std_logic_vector(N * W - 1 downto 0);
          cnt : out integer_vector(0 to N - 1); cs : out slv8_arr(0 to N - 1));
  end component;
begin
  g: for k in 0 to M - 1 generate
    u: {mid} generic map (N => {n}, W => {w}, NAME => "o" & integer'image(k) & "_", BASE => BASE + k * {n} ns)
      port map (x => x((k + 1) * {n * w} - 1 downto k * {n * w}), z => z((k + 1) * {n * w} - 1 downto k * {n * w}),
                cnt => open, cs => open);
  end generate;
end architecture;
""")
    arch = [r.choice(["rtl", "other"]) for _ in range(m)]
    parts = []
    for k in range(m):
        parts.append(f"""    for g({k})
      for u : {mid} use entity work.{mid}(rtl);
        for rtl
          for g
            for u : leaf use entity work.leaf({arch[k]}); end for;
          end for;
        end for;
      end for;
    end for;""")
    p.units.append(f"configuration {cfg} of {ent} is\n  for rtl\n" + "\n".join(parts) + "\n  end for;\nend configuration;\n")
    x, z = p.vector(m * n * w), p.name("z")
    p.decls.append(f"signal {z} : std_logic_vector({m * n * w - 1} downto 0);")
    base = p.report_time()
    for _ in range(m * n):
        p.report_time()
    p.stmts.append(f"{p.name('o')}: configuration work.{cfg} generic map (M => {m}, BASE => {base}) "
                   f"port map (x => {x}, z => {z});")
    p.watch(f"to_string({z})")


SLV8 = """library ieee; use ieee.std_logic_1164.all;
package slv8 is
  type slv8_arr is array (natural range <>) of std_logic_vector(7 downto 0);
end package;
"""


def feature_records(p):
    """Records and arrays of records as ports, associated whole or per field and element."""
    r = p.rnd
    p.unit(RECNODE)
    n = r.randint(1, 3)
    rs, ra, o, oa = p.name("r"), p.name("ra"), p.name("o"), p.name("oa")
    a, b = p.name("a"), p.name("b")
    p.decls.append(f"signal {rs} : rec := ('0', 0, \"0000\");")
    p.decls.append(f"signal {ra}, {oa} : rec_arr(0 to {n - 1});")
    p.decls.append(f"signal {o} : rec;")
    p.decls.append(f"signal {a} : std_logic := '0';")
    p.decls.append(f"signal {b} : integer range 0 to 255 := 0;")
    v = p.vector(4)
    for _ in range(3):
        p.stim.append(f"{a} <= '{r.choice('01')}';")
        p.stim.append(f"{b} <= {r.randint(0, 200)};")
        k = r.randint(0, n - 1)
        p.stim.append(f"{ra}({k}) <= ('{r.choice('01')}', {r.randint(0, 99)}, \"{''.join(r.choice('01') for _ in range(4))}\");")
        p.stim.append(f"{rs}.b <= {r.randint(0, 99)};")
    rmap = r.choice([f"r => {rs}", f"r.a => {a}, r.b => {b}, r.v => {v}", f"r.a => {a}, r.b => {rs}.b, r.v => {v}"])
    ramap = r.choice([f"ra => {ra}", ", ".join(f"ra({k}) => {ra}({k})" for k in range(n)),
                      ", ".join(f"ra({k}).a => {ra}({k}).a, ra({k}).b => {ra}({k}).b, ra({k}).v => {ra}({k}).v"
                                for k in range(n))])
    omap = r.choice([f"o => {o}", f"o.a => {o}.a, o.b => {o}.b, o.v => {o}.v"])
    oamap = r.choice([f"oa => {oa}", ", ".join(f"oa({k}) => {oa}({k})" for k in range(n))])
    p.stmts.append(f"{p.name('rn')}: entity work.recnode generic map (K => {r.randint(0, 5)}, REPT => {p.report_time()})"
                   f"\n    port map ({rmap}, {ramap}, {omap}, {oamap});")
    p.watch(f"rec_image({o})")
    p.watch(f"rec_image({oa}({n - 1}))")


def feature_bus(p):
    """A resolved vector driven from several instances."""
    r = p.rnd
    p.unit(DRV)
    k = r.randint(2, 4)
    w = r.randint(k, k + 2)
    bus, go = p.name("bus"), p.name("go")
    p.decls.append(f"signal {bus} : std_logic_vector({w - 1} downto 0);")
    p.decls.append(f"signal {go} : std_logic := 'U';")
    for v in r.sample("01ZXL", 3):
        p.stim.append(f"{go} <= '{v}';")
    for j in range(k):
        p.stmts.append(f"{p.name('d')}: entity work.drv generic map (SLOT => {r.randint(0, k - 1)}, "
                       f"V => '{r.choice('01HL')}', D => {r.randint(1, 3)} ns) port map (go => {go}, bus_o => {bus});")
    p.watch(f"to_string({bus})")


def feature_inout(p):
    """Inout ports of instances on one resolved bus, with type conversions on both sides."""
    r = p.rnd
    p.unit(BIDIR)
    bus, sel, seen = p.name("ubus"), p.name("sel"), p.name("seen")
    k = r.randint(2, 3)
    p.decls.append(f"signal {bus} : unsigned(3 downto 0);")
    p.decls.append(f"signal {sel} : std_logic_vector(0 to {k - 1}) := (others => '0');")
    p.decls.append(f"type {seen}_t is array (0 to {k - 1}) of std_logic_vector(3 downto 0);")
    p.decls.append(f"signal {seen} : {seen}_t;")
    for _ in range(4):
        p.stim.append(f"{sel} <= \"{''.join(r.choice('01') for _ in range(k))}\";")
    for j in range(k):
        # an inout port needs conversions both ways
        io = f"unsigned(io) => std_logic_vector({bus})"
        smap = r.choice([f"sel => {sel}({j})", "sel => open"]) if j else f"sel => {sel}({j})"
        v = "".join(r.choice("01HL") for _ in range(4))
        p.stmts.append(f"{p.name('bd')}: entity work.bidir generic map (V => \"{v}\", D => {r.randint(1, 3)} ns) "
                       f"port map ({io}, {smap}, seen => {seen}({j}));")
    p.watch(f"to_string({bus})")
    p.watch(f"to_string({seen}({k - 1}))")


def feature_block(p):
    """A block with generics and ports, nested in a generate."""
    r = p.rnd
    i, o = p.name("bi"), p.name("bo")
    n = r.randint(1, 3)
    p.decls.append(f"signal {i} : integer := 0;")
    p.decls.append(f"signal {o} : integer_vector(0 to {n - 1});")
    for _ in range(3):
        p.stim.append(f"{i} <= {r.randint(-20, 20)};")
    rt = p.report_time()
    for _ in range(n):
        p.report_time()
    # GHDL cannot elaborate the path of a block with a header
    names = "pi'path_name & \" \" & po'instance_name" if r.random() < 0.25 else "integer'image(G)"
    p.stmts.append(f"""{p.name('gb')}: for k in 0 to {n - 1} generate
    b: block
      generic (G : integer; RT : time);
      generic map (G => k + {r.randint(1, 4)}, RT => {rt} + k * 1 ns);
      port (pi : in integer; po : out integer);
      port map (pi => {i} + k, po => {o}(k));
    begin
      po <= (pi mod 1000) * G after 1 ns;
      process
      begin
        wait for RT;
        report "block " & {names};
        wait;
      end process;
    end block;
  end generate;""")
    p.watch(f"integer'image({o}({n - 1}))")


def feature_generic_type(p):
    """An entity with a generic type and a generic function."""
    r = p.rnd
    p.unit(GENT)
    if r.random() < 0.5:
        a, b, y = p.name("ga"), p.name("gb"), p.name("gy")
        p.decls.append(f"signal {a}, {b}, {y} : integer := 0;")
        for _ in range(3):
            p.stim.append(f"{r.choice([a, b])} <= {r.randint(-9, 9)};")
        op = r.choice(['"+"', '"-"', '"*"', "maximum"])
        p.stmts.append(f"{p.name('gt')}: entity work.gent generic map (T => integer, combine => {op}, INIT => "
                       f"{r.randint(0, 5)}, REPT => {p.report_time()}) port map (a => {a}, b => {b}, y => {y});")
        p.watch(f"integer'image({y})")
    else:
        a, b, y = p.name("ga"), p.name("gb"), p.name("gy")
        p.decls.append(f"signal {a}, {b}, {y} : std_logic_vector(3 downto 0) := \"0000\";")
        for _ in range(3):
            p.stim.append(f"{r.choice([a, b])} <= \"{''.join(r.choice('01XZ') for _ in range(4))}\";")
        op = r.choice(['"xor"', '"and"', '"or"'])
        p.stmts.append(f"{p.name('gt')}: entity work.gent generic map (T => std_logic_vector(3 downto 0), "
                       f"combine => {op}, INIT => \"1010\", REPT => {p.report_time()}) "
                       f"port map (a => {a}, b => {b}, y => {y});")
        p.watch(f"to_string({y})")


def feature_config(p):
    """Configuration specifications and a configuration declaration choosing architectures."""
    r = p.rnd
    p.unit(ALT)
    p.unit(WRAP)
    i, o1, o2, o3 = p.name("ci"), p.name("co"), p.name("co"), p.name("co")
    p.decls.append(f"signal {i}, {o1}, {o2}, {o3} : integer := 0;")
    for _ in range(3):
        p.stim.append(f"{i} <= {r.randint(-9, 9)};")
    cfg = p.name("wcfg")
    a, b = r.choice(["a1", "a2"]), r.choice(["a1", "a2"])
    p.units.append(f"""configuration {cfg} of wrap is
  for rtl
    for u1 : alt use entity work.alt({a}); end for;
    for others : alt use entity work.alt({b}) generic map (K => {r.randint(2, 5)}, REPT => REPT + 1 ns); end for;
  end for;
end configuration;
""")
    rt = p.report_time()
    p.report_time()
    p.report_time()  # the local generic of u2 adds 1 ns to the configuration's
    p.stmts.append(f"{p.name('w')}: configuration work.{cfg} generic map (REPT => {rt}) "
                   f"port map (i => {i}, o1 => {o1}, o2 => {o2});")
    lbl = p.name("ca")
    if "component alt" not in "".join(p.decls):
        p.decls.append("""component alt is
    generic (K : integer := 1; REPT : time := 0 ns);
    port (i : in integer; o : out integer);
  end component;""")
    p.decls.append(f"for {lbl} : alt use entity work.alt({r.choice(['a1', 'a2'])});")
    p.stmts.append(f"{lbl}: alt generic map (K => {r.randint(-3, 3)}, REPT => {p.report_time()}) "
                   f"port map (i => {i} * 2, o => {o3});")
    p.watch(f"integer'image({o1})")
    p.watch(f"integer'image({o2})")
    p.watch(f"integer'image({o3})")


def feature_generic_package(p):
    """A generic package instantiated in the architecture."""
    r = p.rnd
    p.unit(GENERIC_PACKAGE)
    pkg, s, y = p.name("gpi"), p.name("pn"), p.name("py")
    p.decls.append(f"package {pkg} is new work.gp generic map (N => {r.randint(-5, 7)}, S => \"{pkg}\");")
    p.decls.append(f"signal {s}, {y} : integer := 0;")
    for _ in range(3):
        p.stim.append(f"{s} <= {r.randint(0, 50)};")
    p.stmts.append(f"{y} <= {pkg}.f({s}) after 1 ns;")
    p.watch(f"{pkg}.NAME & \":\" & integer'image({y})")


CNV = """library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity cnv is
  generic (G : integer := 100; H : string := "entity"; REPT : time := 0 ns);
  port (a : in integer; b : in natural := 7; v : in std_logic_vector(3 downto 0) := "0101";
        y : out integer; z : out unsigned(3 downto 0); q : out std_logic_vector(3 downto 0) := "1111");
end entity;
architecture rtl of cnv is
begin
  y <= (a mod 1000) * G + b after 1 ns;
  z <= unsigned(v) + to_unsigned(G mod 16, 4);
  q <= v xor std_logic_vector(to_unsigned(b mod 16, 4));
  process
  begin
    wait for REPT;
    report "cnv " & H & " G=" & integer'image(G) & " " & cnv'path_name;
    wait;
  end process;
end architecture;
"""


def feature_default_binding(p):
    """Components bound by default to the entity of their name: a generic left out of the instance's map
    takes the component's default, not the entity's; generics computed from generate parameters; in ports
    through conversion functions (`to_integer(u)`), type conversions and slices, partially associated and
    open ports, outputs through conversions."""
    r = p.rnd
    p.unit(CNV)
    gdef = r.randint(-5, 5)
    if "component cnv" not in "".join(p.decls):
        p.decls.append(f"""component cnv is
    generic (G : integer := {gdef}; H : string := "component"; REPT : time := 0 ns);
    port (a : in integer; b : in natural := 3; v : in std_logic_vector(3 downto 0) := "0011";
          y : out integer; z : out unsigned(3 downto 0); q : out std_logic_vector(3 downto 0));
  end component;""")
    n = r.randint(1, 3)
    u, w = p.name("cu"), p.name("cw")
    ys, zs, qs = p.name("cy"), p.name("cz"), p.name("cq")
    p.decls.append(f"signal {u} : unsigned(3 downto 0) := \"0000\";")
    p.decls.append(f"signal {w} : std_logic_vector(7 downto 0) := (others => '0');")
    p.decls.append(f"signal {ys} : integer_vector(0 to {n - 1});")
    p.decls.append(f"signal {zs} : integer_vector(0 to {n - 1});")
    p.decls.append(f"type {qs}_t is array (0 to {n - 1}) of std_logic_vector(3 downto 0);")
    p.decls.append(f"signal {qs} : {qs}_t;")
    for _ in range(3):
        p.stim.append(f"{u} <= \"{''.join(r.choice('01') for _ in range(4))}\";")
        p.stim.append(f"{w} <= \"{''.join(r.choice('01') for _ in range(8))}\";")
    rt = p.report_time()
    for _ in range(n - 1):
        p.report_time()
    amap = r.choice([f"a => to_integer({u})", "a => k"])
    bmap = r.choice(["", "b => open, ", f"b => to_integer({u}), ", "b => k + 1, "])
    vmap = r.choice(["", "v => open, ", f"v => {w}(3 downto 0), ", f"v => std_logic_vector({u}), ",
                     f"v(3 downto 2) => {w}(7 downto 6), v(1 downto 0) => {w}(1 downto 0), ",
                     f"v(3) => {w}(0), v(2 downto 0) => std_logic_vector({u}(2 downto 0)), "])
    gmap = r.choice(["", "G => k * 2 - 1, ", f"G => {r.randint(-9, 9)}, "])
    hmap = r.choice(["", "H => \"inst\" & integer'image(k), "])
    zmap = f"to_integer(z) => {zs}(k)"
    qmap = r.choice([f"q => {qs}(k)", f"q(3 downto 1) => {qs}(k)(3 downto 1), q(0) => {qs}(k)(0)", "q => open"])
    inner = (f"u: cnv generic map ({gmap}{hmap}REPT => {rt} + k * 1 ns)\n"
             f"      port map ({amap}, {bmap}{vmap}y => {ys}(k), {zmap}, {qmap});")
    spec = ""
    if r.random() < 0.35:
        # a configuration specification whose generic map reads the component's generics
        spec = (f"\n    for u : cnv use entity work.cnv(rtl) generic map (G => G * {r.randint(2, 5)} + k, "
                f"H => H & \"/cfg\", REPT => REPT);\n  begin")
    elif r.random() < 0.4:
        # a generic of a nested generate, taken through an if generate
        inner = (f"g2: if k mod 2 = {r.randint(0, 1)} generate\n      {inner}\n    else generate\n"
                 f"      {inner.replace('u: cnv', 'u2: cnv')}\n    end generate;")
    p.stmts.append(f"{p.name('gd')}: for k in 0 to {n - 1} generate{spec}\n    {inner}\n  end generate;")
    p.watch(f"integer'image({ys}({n - 1}))")
    p.watch(f"integer'image({zs}(0))")
    if "q => open" not in qmap:
        p.watch(f"to_string({qs}({n - 1}))")


ACC = """library ieee; use ieee.std_logic_1164.all;
entity acc is
  generic (K : integer := 0; STEP : integer := 1);
  port (clk : in std_logic; d : in integer; q : out integer := K; b : buffer integer := 0; dbl : out integer);
end entity;
architecture rtl of acc is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= (q + d) mod 1000;
      b <= (b + STEP) mod 100;
    end if;
  end process;
  dbl <= b * 2;
end architecture;
"""


def feature_readback(p):
    """Out ports with initial values read back inside their entity, a buffer port feeding another port and
    an instance in the top, on the rising edges of a clock the stimulus drives."""
    r = p.rnd
    p.unit(ACC)
    clk, d, q, b, dbl, q2 = p.name("clk"), p.name("d"), p.name("q"), p.name("b"), p.name("dbl"), p.name("q")
    p.decls.append(f"signal {clk} : std_logic := '0';")
    p.decls.append(f"signal {d}, {q}, {b}, {dbl}, {q2} : integer := 0;")
    for _ in range(4):
        p.stim += [f"{clk} <= '1';", f"{clk} <= '0';", f"{d} <= {r.randint(-20, 40)};"]
    k, step = r.randint(-5, 9), r.randint(1, 4)
    p.stmts.append(f"{p.name('ac')}: entity work.acc generic map (K => {k}, STEP => {step}) "
                   f"port map (clk => {clk}, d => {d}, q => {q}, b => {b}, dbl => {dbl});")
    # the buffer port of the first drives the data of the second
    p.stmts.append(f"{p.name('ac')}: entity work.acc generic map ({r.choice(['', 'K => 3, '])}STEP => {step + 1}) "
                   f"port map (clk => {clk}, d => {b}, q => {q2}, b => open, dbl => open);")
    p.watch(f"integer'image({q}) & \"/\" & integer'image({b}) & \"/\" & integer'image({dbl}) & \"/\" & integer'image({q2})")


TABLE = """entity table is
  generic (C : integer_vector; BIAS : integer := 0);
  port (i : in integer; o : out integer_vector(C'range); s : out integer);
end entity;
architecture rtl of table is
  function total(v : integer_vector) return integer is
    variable t : integer := 0;
  begin
    for k in v'range loop t := t + v(k); end loop;
    return t;
  end function;
begin
  g: for k in C'range generate
    o(k) <= (C(k) * i + BIAS) mod 1000 after 1 ns;
  end generate;
  s <= total(C) + C'length * 1000 + C'left * 100 after 2 ns;
end architecture;
"""


def feature_vector_generic(p):
    """A generic of an unconstrained array type whose range sizes a port and a for generate, given as an
    aggregate, a positional aggregate with named bounds, or a constant of the top."""
    r = p.rnd
    p.unit(TABLE)
    n = r.randint(1, 4)
    lo = r.randint(0, 3)
    vals = [r.randint(-9, 9) for _ in range(n)]
    i, o, s = p.name("ti"), p.name("to"), p.name("ts")
    kind = r.choice(["named", "const", "positional"])
    if kind == "named":
        actual = "(" + ", ".join(f"{lo + j} => {v}" for j, v in enumerate(vals)) + ")"
    elif kind == "const":
        c = p.name("tc")
        init = ", ".join(str(v) for v in vals) if n > 1 else f"others => {vals[0]}"
        p.decls.append(f"constant {c} : integer_vector({lo} to {lo + n - 1}) := ({init});")
        actual = c
    else:
        # a positional aggregate of an unconstrained type starts at the index subtype's left bound
        lo = 0
        actual = "(" + ", ".join(str(v) for v in vals) + ")" if n > 1 else f"(0 => {vals[0]})"
    p.decls.append(f"signal {i}, {s} : integer := 0;")
    p.decls.append(f"signal {o} : integer_vector({lo} to {lo + n - 1});")
    for _ in range(3):
        p.stim.append(f"{i} <= {r.randint(-20, 20)};")
    bias = r.choice(["", f", BIAS => {r.randint(-5, 5)}"])
    p.stmts.append(f"{p.name('tb')}: entity work.table generic map (C => {actual}{bias}) port map (i => {i}, o => {o}, s => {s});")
    p.watch(f"integer'image({o}({o}'right)) & \"/\" & integer'image({s})")


PROBE = """library ieee; use ieee.std_logic_1164.all;
entity probe is
  generic (K : integer := 1);
  port (clk : in std_logic; d : in integer; q : out integer);
end entity;
architecture rtl of probe is
  signal acc : integer := 0;
  signal flag : std_logic := '0';
  signal hist : integer_vector(0 to 2) := (others => 0);
  constant SCALE : integer := K * 3;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc <= (acc + d * SCALE) mod 1000;
      flag <= not flag;
      hist <= acc & hist(0 to 1);
    end if;
  end process;
  q <= acc + 1;
end architecture;
"""

PROBEWRAP = """library ieee; use ieee.std_logic_1164.all;
entity probewrap is
  generic (K : integer := 1);
  port (clk : in std_logic; d : in integer);
end entity;
architecture rtl of probewrap is
  signal dd : integer;
begin
  dd <= d + K;
  u: entity work.probe generic map (K => K + 1) port map (clk => clk, d => dd, q => open);
end architecture;
"""


def feature_external(p):
    """Signals and constants of instances one and two levels down read through external names (absolute and
    relative paths, aliases and direct uses) by a process of the top that samples them between clock edges."""
    r = p.rnd
    p.unit(PROBE)
    p.unit(PROBEWRAP)
    clk, d, q = p.name("xclk"), p.name("xd"), p.name("xq")
    e1, e2, e3 = p.name("xe"), p.name("xe"), p.name("xe")
    p.decls.append(f"signal {clk} : std_logic := '0';")
    p.decls.append(f"signal {d}, {q}, {e1}, {e2} : integer := 0;")
    p.decls.append(f"signal {e3} : std_logic := 'U';")
    for _ in range(4):
        p.stim += [f"{clk} <= '1';", f"{clk} <= '0';", f"{d} <= {r.randint(-20, 40)};"]
    u1, u2 = p.name("xp"), p.name("xw")
    p.stmts.append(f"{u1}: entity work.probe generic map (K => {r.randint(-3, 4)}) port map ({clk}, {d}, {q});")
    p.stmts.append(f"{u2}: entity work.probewrap generic map (K => {r.randint(0, 6)}) port map ({clk}, {d});")
    path1 = r.choice([f".tb.{u1}", u1])
    path2 = r.choice([f".tb.{u2}.u", f"{u2}.u"])
    # GHDL fails on most uses of external names: such programs are compared across Tavik's variants
    flag = r.choice(["f", f"<<signal {path1}.flag : std_logic>>"])
    hist = r.choice(["h(2) * 10 + h(0)", "h(1)", f"<<signal {path2}.hist : integer_vector(0 to 2)>>(0)"])
    p.stmts.append(f"""{p.name('xs')}: process
    alias a is <<signal {path1}.acc : integer>>;
    alias f is <<signal {path1}.flag : std_logic>>;
    alias h is <<signal {path2}.hist : integer_vector(0 to 2)>>;
    constant c : integer := <<constant {path2}.SCALE : integer>>;
  begin
    wait for {r.randint(1, 2)} ns + {r.randint(1, 999)} ps;
    for k in 0 to @END@ loop
      if {flag} = '1' then {e1} <= a + c; else {e1} <= -a; end if;
      {e2} <= {hist};
      {e3} <= f;
      wait for 1 ns;
    end loop;
    wait;
  end process;""")
    p.watch(f"integer'image({e1}) & \"/\" & integer'image({e2}) & \"/\" & std_logic'image({e3}) & \"/\" & integer'image({q})")


def generate(seed):
    r = random.Random(seed)
    p = Program(r)
    features = [feature_mid, feature_outer, feature_inout, feature_records, feature_bus, feature_block, feature_generic_type, feature_config,
                feature_generic_package, feature_default_binding, feature_readback, feature_vector_generic,
                feature_external]
    # GHDL cannot elaborate an entity with a generic type: such programs are compared across Tavik's variants
    chosen = [f for f in features if r.random() < (0.12 if f in (feature_generic_type, feature_external) else 0.4)]
    chosen = chosen or [feature_mid]
    if feature_mid in chosen and r.random() < 0.5:
        chosen.append(feature_mid)
    for f in chosen:
        f(p)
    end = max(p.rept + 5, 3 * len(p.stim) + 10)
    waits = ", ".join(n for d in p.decls if d.startswith("signal ")
                      for n in d[len("signal "):d.index(":")].replace(" ", "").split(","))
    prints = ' & " " &\n        '.join(p.watched)
    monitor = f"""process
    variable last : time := -1 ns;
    variable delta : natural := 0;
  begin
    loop
      wait on {waits} for {end} ns - now;
      exit when now >= {end} ns;
      if now = last then delta := delta + 1; else delta := 0; end if;
      last := now;
      report "t=" & integer'image(now / 1 ps) & "+" & integer'image(delta) & " " &
        {prints};
    end loop;
    report "end t=" & integer'image(now / 1 ps);
    {r.choice(["std.env.stop;", "wait;", "std.env.finish;"])}
  end process;"""
    stim = "process begin\n    " + "\n    ".join(steps(p) + ["wait;"]) + "\n  end process;"
    text = "".join(u + "\n" for u in p.units)
    text += """library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.pk.all; use work.slv8.all;
entity tb is end entity;
architecture sim of tb is
  """ + "\n  ".join(p.decls) + "\nbegin\n  " + "\n  ".join([stim] + p.stmts + [monitor]) + "\nend architecture;\n"
    return text.replace("@END@", str(end))


if __name__ == "__main__":
    sys.exit(timing.main(generate, "structure"))
