#!/usr/bin/env python3
"""Writes a VHDL-2008 test bench (top `tb`) of a large hierarchy, for timing elaboration.

Shapes:
  grid     N x N cells of std_logic and std_logic_vector ports, neighbours joined through arrays of signals
  systolic N x N processing elements with generics per instance and numeric_std arithmetic
  tree     a binary tree of recursive instances, N levels deep (2**N leaves)
  soc      N component instances of 8 entity kinds, bound by a configuration declaration
  mesh     N x N routers with record ports from a package, joined through arrays of records
  chip     N bus slots of a dozen entity kinds with record ports, generics with defaults, if, for and case
           generates, component instances bound by default and some by configuration specifications

Each bench clocks its design a few times and reports one value, so that a run checks what it built.
"""
import argparse
import sys

HEADER = "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\n"


def clock_process(report):
    return f"""  process is
  begin
    for cycle in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report {report};
    wait;
  end process;
"""


def grid(n):
    return HEADER + f"""entity cell is
  port (clk : in std_logic; west, north : in std_logic_vector(7 downto 0);
        east, south : out std_logic_vector(7 downto 0); flag : out std_logic);
end entity cell;
architecture rtl of cell is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      r <= west xor north;
    end if;
  end process;
  east <= r;
  south <= r(6 downto 0) & r(7);
  flag <= r(0);
end architecture rtl;

{HEADER}entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := {n};
  type bus_array is array (0 to N, 0 to N) of std_logic_vector(7 downto 0);
  signal h, v : bus_array := (others => (others => x"01"));
  signal flags : std_logic_vector(0 to N * N - 1);
  signal clk : std_logic := '0';
begin
  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      u : entity work.cell port map (clk => clk, west => h(i, j), north => v(i, j),
                                     east => h(i, j + 1), south => v(i + 1, j), flag => flags(i * N + j));
    end generate;
  end generate;
{clock_process('"corner " & to_hstring(h(N - 1, N))')}end architecture bench;
"""


def systolic(n):
    return HEADER + f"""entity pe is
  generic (row, col : natural; weight : integer);
  port (clk : in std_logic; a_in : in signed(15 downto 0); s_in : in signed(31 downto 0);
        a_out : out signed(15 downto 0); s_out : out signed(31 downto 0));
end entity pe;
architecture rtl of pe is
  constant w : signed(15 downto 0) := to_signed(weight, 16);
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      a_out <= a_in;
      s_out <= s_in + a_in * w;
    end if;
  end process;
end architecture rtl;

{HEADER}entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := {n};
  type a_array is array (0 to N - 1, 0 to N) of signed(15 downto 0);
  type s_array is array (0 to N, 0 to N - 1) of signed(31 downto 0);
  signal a : a_array := (others => (others => to_signed(1, 16)));
  signal s : s_array := (others => (others => to_signed(0, 32)));
  signal clk : std_logic := '0';
begin
  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      u : entity work.pe generic map (row => i, col => j, weight => (i * 7 + j * 3) mod 11 - 5)
        port map (clk => clk, a_in => a(i, j), s_in => s(i, j), a_out => a(i, j + 1), s_out => s(i + 1, j));
    end generate;
  end generate;
{clock_process('"sum " & to_string(to_integer(s(N, 0)))')}end architecture bench;
"""


TREE_REPORT = '"root " & to_hstring(q)'


def tree(n):
    return HEADER + f"""entity node is
  generic (depth : natural; width : positive := 8);
  port (clk : in std_logic; d : in std_logic_vector(width - 1 downto 0); q : out std_logic_vector(width - 1 downto 0));
end entity node;
architecture rtl of node is
  signal l, r, nd : std_logic_vector(width - 1 downto 0);
begin
  inner : if depth > 0 generate
    nd <= not d;
    left : entity work.node generic map (depth => depth - 1, width => width) port map (clk => clk, d => d, q => l);
    right : entity work.node generic map (depth => depth - 1, width => width)
      port map (clk => clk, d => nd, q => r);
    q <= l xor r;
  end generate;
  leaf : if depth = 0 generate
    process (clk) is
    begin
      if rising_edge(clk) then
        q <= d;
      end if;
    end process;
  end generate;
end architecture rtl;

{HEADER}entity tb is
end entity tb;
architecture bench of tb is
  signal d, q : std_logic_vector(7 downto 0) := x"3c";
  signal clk : std_logic := '0';
begin
  root : entity work.node generic map (depth => {n}) port map (clk => clk, d => d, q => q);
{clock_process(TREE_REPORT)}end architecture bench;
"""


SOC_KINDS = 8


def soc(n):
    out = []
    for k in range(SOC_KINDS):
        out.append(HEADER + f"""entity core{k} is
  generic (id : natural; depth : positive := {k + 2});
  port (clk : in std_logic; din : in std_logic_vector(15 downto 0); dout : out std_logic_vector(15 downto 0);
        busy : out std_logic);
end entity core{k};
architecture rtl of core{k} is
  type mem_t is array (0 to depth - 1) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => std_logic_vector(to_unsigned(id, 16)));
  signal count : unsigned(3 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      mem <= din & mem(0 to depth - 2);
      count <= count + {k + 1};
    end if;
  end process;
  dout <= mem(depth - 1) xor std_logic_vector(resize(count, 16));
  busy <= count(0);
end architecture rtl;
""")
    comps = "".join(f"""  component core{k} is
    generic (id : natural; depth : positive := {k + 2});
    port (clk : in std_logic; din : in std_logic_vector(15 downto 0); dout : out std_logic_vector(15 downto 0);
          busy : out std_logic);
  end component;
""" for k in range(SOC_KINDS))
    insts = "".join(f"""  u{i} : core{i % SOC_KINDS} generic map (id => {i})
    port map (clk => clk, din => links({i}), dout => links({i + 1}), busy => busy({i}));
""" for i in range(n))
    out.append(HEADER + f"""entity tb is
end entity tb;
architecture bench of tb is
{comps}  type link_array is array (0 to {n}) of std_logic_vector(15 downto 0);
  signal links : link_array := (others => (others => '0'));
  signal busy : std_logic_vector(0 to {n - 1});
  signal clk : std_logic := '0';
begin
{insts}{clock_process('"last " & to_hstring(links(' + str(n) + '))')}end architecture bench;
""")
    fors = "".join(f"""    for u{i} : core{i % SOC_KINDS} use entity work.core{i % SOC_KINDS}(rtl); end for;
""" for i in range(n))
    out.append(f"""configuration soc_cfg of tb is
  for bench
{fors}  end for;
end configuration soc_cfg;
""")
    return "\n".join(out)


MESH_REPORT = "\"corner \" & std_logic'image(h(0, N).valid)"


def mesh(n):
    return HEADER + f"""package noc is
  type flit is record
    valid : std_logic;
    dest : unsigned(7 downto 0);
    data : std_logic_vector(31 downto 0);
  end record;
  constant idle : flit := (valid => '0', dest => (others => '0'), data => (others => '0'));
end package noc;

{HEADER}use work.noc.all;
entity router is
  generic (x, y : natural);
  port (clk : in std_logic; west_in, north_in : in flit; east_out, south_out : out flit);
end entity router;
architecture rtl of router is
  constant here : unsigned(7 downto 0) := to_unsigned(x * 16 + y, 8);
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      east_out <= west_in;
      south_out <= north_in;
      if west_in.valid = '1' and west_in.dest = here then
        east_out.valid <= '0';
      end if;
    end if;
  end process;
end architecture rtl;

{HEADER}use work.noc.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := {n};
  type flit_array is array (0 to N, 0 to N) of flit;
  signal h, v : flit_array := (others => (others => idle));
  signal clk : std_logic := '0';
begin
  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      u : entity work.router generic map (x => i, y => j)
        port map (clk => clk, west_in => h(i, j), north_in => v(i, j), east_out => h(i, j + 1), south_out => v(i + 1, j));
    end generate;
  end generate;
{clock_process(MESH_REPORT)}end architecture bench;
"""


CHIP_UNITS = HEADER + """package chip_bus is
  type bus_req is record
    valid : std_logic;
    we : std_logic;
    addr : unsigned(7 downto 0);
    wdata : std_logic_vector(31 downto 0);
  end record;
  type bus_rsp is record
    ready : std_logic;
    rdata : std_logic_vector(31 downto 0);
  end record;
  type req_array is array (natural range <>) of bus_req;
  type rsp_array is array (natural range <>) of bus_rsp;
  constant idle_req : bus_req := (valid => '0', we => '0', addr => (others => '0'), wdata => (others => '0'));
  constant idle_rsp : bus_rsp := (ready => '0', rdata => (others => '0'));
  function hit(r : bus_req; base : natural) return boolean;
  function word(n : natural) return std_logic_vector;
end package chip_bus;
package body chip_bus is
  function hit(r : bus_req; base : natural) return boolean is
  begin
    return r.valid = '1' and to_integer(r.addr(7 downto 4)) = base mod 16;
  end function;
  function word(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 2 ** 30, 32));
  end function;
end package body chip_bus;

library ieee;
use ieee.std_logic_1164.all;
entity dff is
  generic (init : std_logic := '0');
  port (clk, d : in std_logic; q : out std_logic := init);
end entity dff;
architecture rtl of dff is
begin
  q <= d when rising_edge(clk);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity sync is
  generic (stages : positive := 2);
  port (clk, d : in std_logic; q : out std_logic);
end entity sync;
architecture rtl of sync is
  signal chain : std_logic_vector(0 to stages);
begin
  chain(0) <= d;
  flops : for k in 1 to stages generate
    ff : entity work.dff generic map (init => '0') port map (clk => clk, d => chain(k - 1), q => chain(k));
  end generate;
  q <= chain(stages);
end architecture rtl;

{header}use work.chip_bus.all;
entity regfile is
  generic (base : natural; depth : positive := 8);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
end entity regfile;
architecture fast of regfile is
  signal last : std_logic_vector(31 downto 0) := word(base);
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      last <= req.wdata xor last;
      rsp <= (ready => req.valid, rdata => last);
    end if;
  end process;
end architecture fast;
architecture rtl of regfile is
  type mem_t is array (0 to depth - 1) of std_logic_vector(31 downto 0);
  signal mem : mem_t := (others => word(base));
begin
  process (clk) is
    variable index : natural range 0 to depth - 1;
  begin
    if rising_edge(clk) then
      index := to_integer(req.addr(3 downto 0)) mod depth;
      rsp <= (ready => '0', rdata => mem(index));
      if hit(req, base) then
        if req.we = '1' then
          mem(index) <= req.wdata;
        end if;
        rsp.ready <= '1';
      end if;
    end if;
  end process;
end architecture rtl;

{header}use work.chip_bus.all;
entity timer is
  generic (base : natural; width : positive := 16; prescale : positive := 4);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; irq : out std_logic);
end entity timer;
architecture rtl of timer is
  constant limit : natural := 2 ** (width / 2) - 1;
  signal count : unsigned(width - 1 downto 0) := (others => '0');
  signal tick : natural range 0 to prescale - 1 := 0;
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if tick = prescale - 1 then
        tick <= 0;
        count <= count + 1;
      else
        tick <= tick + 1;
      end if;
      rsp <= (ready => '0', rdata => std_logic_vector(resize(count, 32)));
      if hit(req, base) then
        rsp.ready <= '1';
      end if;
    end if;
  end process;
  irq <= '1' when count = limit else '0';
end architecture rtl;

{header}use work.chip_bus.all;
entity gpio is
  generic (base : natural; pins : positive := 8);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; pads : out std_logic_vector(pins - 1 downto 0));
end entity gpio;
architecture rtl of gpio is
  signal latch : std_logic_vector(pins - 1 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if hit(req, base) and req.we = '1' then
        latch <= req.wdata(pins - 1 downto 0);
      end if;
      rsp <= (ready => req.valid, rdata => std_logic_vector(resize(unsigned(latch), 32)));
    end if;
  end process;
  wide : if pins > 4 generate
    pads <= latch(pins - 1 downto 4) & not latch(3 downto 0);
  else generate
    pads <= latch;
  end generate;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity fifo is
  generic (depth : positive := 4; width : positive := 32);
  port (clk, push : in std_logic; din : in std_logic_vector(width - 1 downto 0);
        dout : out std_logic_vector(width - 1 downto 0));
end entity fifo;
architecture rtl of fifo is
  type store_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal store : store_t := (others => (others => '0'));
begin
  process (clk) is
  begin
    if rising_edge(clk) and push = '1' then
      store <= din & store(0 to depth - 2);
    end if;
  end process;
  dout <= store(depth - 1);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity crc8 is
  generic (poly : std_logic_vector(7 downto 0) := x"07");
  port (clk : in std_logic; din : in std_logic_vector(31 downto 0); crc : out std_logic_vector(7 downto 0));
end entity crc8;
architecture rtl of crc8 is
begin
  process (clk) is
    variable c : std_logic_vector(7 downto 0) := x"ff";
  begin
    if rising_edge(clk) then
      for b in din'range loop
        if (c(7) xor din(b)) = '1' then
          c := (c(6 downto 0) & '0') xor poly;
        else
          c := c(6 downto 0) & '0';
        end if;
      end loop;
      crc <= c;
    end if;
  end process;
end architecture rtl;

{header}entity mac is
  generic (width : positive := 16; pipelined : boolean := true);
  port (clk : in std_logic; a, b : in signed(width - 1 downto 0); acc : out signed(2 * width - 1 downto 0));
end entity mac;
architecture rtl of mac is
  signal sum : signed(2 * width - 1 downto 0) := (others => '0');
begin
  staged : if pipelined generate
    signal product : signed(2 * width - 1 downto 0) := (others => '0');
  begin
    product <= a * b when rising_edge(clk);
    sum <= sum + product when rising_edge(clk);
  end generate;
  direct : if not pipelined generate
    sum <= sum + a * b when rising_edge(clk);
  end generate;
  acc <= sum;
end architecture rtl;

{header}use work.chip_bus.all;
entity arbiter is
  generic (n : positive := 4);
  port (clk : in std_logic; reqs : in req_array(0 to n - 1); merged : out bus_req);
end entity arbiter;
architecture rtl of arbiter is
  signal turn : natural range 0 to n - 1 := 0;
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      merged <= reqs(turn);
      turn <= (turn + 1) mod n;
    end if;
  end process;
end architecture rtl;

{header}use work.chip_bus.all;
entity dma is
  generic (base : natural; channels : positive := 2; mode : natural := 0);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
end entity dma;
architecture rtl of dma is
  type word_array is array (0 to channels) of std_logic_vector(31 downto 0);
  signal lane : word_array := (others => (others => '0'));
  signal push : std_logic;
begin
  push <= '1' when hit(req, base) else '0';
  lane(0) <= req.wdata;
  chans : for c in 0 to channels - 1 generate
    kind : case mode generate
      when 0 =>
        q : entity work.fifo generic map (depth => 2 + c) port map (clk => clk, push => push, din => lane(c),
                                                                      dout => lane(c + 1));
      when 1 =>
        m : entity work.mac generic map (width => 16, pipelined => c mod 2 = 0)
          port map (clk => clk, a => signed(lane(c)(15 downto 0)), b => signed(lane(c)(31 downto 16)),
                    std_logic_vector(acc) => lane(c + 1));
      when others =>
        s : entity work.sync generic map (stages => 1 + c) port map (clk => clk, d => lane(c)(0), q => lane(c + 1)(0));
        lane(c + 1)(31 downto 1) <= lane(c)(30 downto 0);
    end generate;
  end generate;
  rsp <= (ready => push, rdata => lane(channels));
end architecture rtl;

{header}use work.chip_bus.all;
entity cluster is
  generic (base : natural; lanes : positive := 2);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; irq : out std_logic);
end entity cluster;
architecture rtl of cluster is
  component regfile is
    generic (base : natural; depth : positive := 8);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
  end component;
  component timer is
    generic (base : natural; width : positive := 16; prescale : positive := 4);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; irq : out std_logic);
  end component;
  for tick : timer use entity work.timer(rtl) generic map (base => base, width => 8, prescale => 2);
  signal parts : rsp_array(0 to lanes);
  signal crc : std_logic_vector(7 downto 0);
begin
  tick : timer generic map (base => base) port map (clk => clk, req => req, rsp => parts(lanes), irq => irq);
  regs : for k in 0 to lanes - 1 generate
    r : regfile generic map (base => base, depth => 4 * (k + 1)) port map (clk => clk, req => req, rsp => parts(k));
  end generate;
  check : entity work.crc8 port map (clk => clk, din => parts(0).rdata, crc => crc);
  rsp <= (ready => parts(0).ready, rdata => parts(lanes).rdata xor parts(0).rdata xor (x"000000" & crc));
end architecture rtl;

{header}use work.chip_bus.all;
entity bridge is
  generic (base : natural; lanes : positive := 2);
  port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
end entity bridge;
architecture rtl of bridge is
  signal fan : req_array(0 to lanes - 1);
  signal merged : bus_req;
  signal back : rsp_array(0 to lanes - 1);
begin
  spread : for k in 0 to lanes - 1 generate
    fan(k) <= (valid => req.valid, we => req.we, addr => req.addr + k, wdata => req.wdata);
    u : entity work.regfile(rtl) generic map (base => base, depth => 2) port map (clk => clk, req => fan(k), rsp => back(k));
  end generate;
  pick : entity work.arbiter generic map (n => lanes) port map (clk => clk, reqs => fan, merged => merged);
  rsp <= (ready => back(0).ready, rdata => back(lanes - 1).rdata xor merged.wdata);
end architecture rtl;
""".format(header=HEADER)

CHIP_SLOT_KINDS = 8


def chip(n):
    return CHIP_UNITS + "\n" + HEADER + f"""use work.chip_bus.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := {n};
  component regfile is
    generic (base : natural; depth : positive := 8);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
  end component;
  component timer is
    generic (base : natural; width : positive := 16; prescale : positive := 4);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; irq : out std_logic);
  end component;
  component gpio is
    generic (base : natural; pins : positive := 8);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; pads : out std_logic_vector(pins - 1 downto 0));
  end component;
  component cluster is
    generic (base : natural; lanes : positive := 2);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp; irq : out std_logic);
  end component;
  component dma is
    generic (base : natural; channels : positive := 2; mode : natural := 0);
    port (clk : in std_logic; req : in bus_req; rsp : out bus_rsp);
  end component;
  signal reqs : req_array(0 to N - 1) := (others => idle_req);
  signal rsps : rsp_array(0 to N - 1);
  signal irqs : std_logic_vector(0 to N - 1) := (others => '0');
  signal clk : std_logic := '0';
begin
  slots : for i in 0 to N - 1 generate
    constant base : natural := i mod 16;
  begin
    kind : case i mod {CHIP_SLOT_KINDS} generate
      when 0 =>
        r : regfile generic map (base => base) port map (clk => clk, req => reqs(i), rsp => rsps(i));
      when 1 =>
        t : timer generic map (base => base, width => 8 + i mod 9) port map (clk => clk, req => reqs(i), rsp => rsps(i),
                                                                              irq => irqs(i));
      when 2 =>
        signal pads : std_logic_vector(5 + i mod 5 downto 0);
      begin
        g : gpio generic map (base => base, pins => pads'length) port map (clk => clk, req => reqs(i), rsp => rsps(i),
                                                                           pads => pads);
        irqs(i) <= xor pads;
      end;
      when 3 =>
        c : cluster generic map (base => base, lanes => 1 + i mod 3) port map (clk => clk, req => reqs(i),
                                                                               rsp => rsps(i), irq => irqs(i));
      when 4 =>
        b : entity work.bridge generic map (base => base, lanes => 2 + i mod 2) port map (clk => clk, req => reqs(i),
                                                                                          rsp => rsps(i));
      when 5 =>
        d : dma generic map (base => base, channels => 1 + i mod 3, mode => i / {CHIP_SLOT_KINDS} mod 3)
          port map (clk => clk, req => reqs(i), rsp => rsps(i));
      when 6 =>
        for f : regfile use entity work.regfile(fast);
      begin
        f : regfile generic map (base => base) port map (clk => clk, req => reqs(i), rsp => rsps(i));
      end;
      when others =>
        for t : timer use entity work.timer(rtl) generic map (base => base, width => 12, prescale => 1 + i mod 4);
      begin
        t : timer generic map (base => base) port map (clk => clk, req => reqs(i), rsp => rsps(i), irq => irqs(i));
      end;
    end generate;
  end generate;
  process is
    variable sum : std_logic_vector(31 downto 0) := (others => '0');
    variable raised : natural := 0;
    variable we : std_logic;
  begin
    for cycle in 1 to 4 loop
      we := '1' when cycle mod 2 = 1 else '0';
      for i in 0 to N - 1 loop
        reqs(i) <= (valid => '1', we => we,
                    addr => to_unsigned((i mod 16) * 16 + cycle, 8), wdata => word(i * 16 + cycle));
      end loop;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    for i in 0 to N - 1 loop
      sum := (sum(30 downto 0) & sum(31)) xor rsps(i).rdata;
      if irqs(i) = '1' then
        raised := raised + 1;
      end if;
    end loop;
    report "sum " & to_hstring(sum) & " raised " & integer'image(raised);
    wait;
  end process;
end architecture bench;
"""


SHAPES = {"grid": grid, "systolic": systolic, "tree": tree, "soc": soc, "mesh": mesh, "chip": chip}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("shape", choices=sorted(SHAPES))
    parser.add_argument("size", type=int, help="grid side, tree depth or number of instances")
    args = parser.parse_args()
    if args.size < 1:
        sys.exit("the size must be at least 1")
    sys.stdout.write(SHAPES[args.shape](args.size))


if __name__ == "__main__":
    main()
