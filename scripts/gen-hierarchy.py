#!/usr/bin/env python3
"""Writes a VHDL-2008 test bench (top `tb`) of a large hierarchy, for timing elaboration.

Shapes:
  grid     N x N cells of std_logic and std_logic_vector ports, neighbours joined through arrays of signals
  systolic N x N processing elements with generics per instance and numeric_std arithmetic
  tree     a binary tree of recursive instances, N levels deep (2**N leaves)
  soc      N component instances of 8 entity kinds, bound by a configuration declaration
  mesh     N x N routers with record ports from a package, joined through arrays of records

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


SHAPES = {"grid": grid, "systolic": systolic, "tree": tree, "soc": soc, "mesh": mesh}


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
