-- Test benches around records and hierarchy: protected counters reached through external
-- names (package, absolute, relative and generate-indexed paths), force/release of internal
-- signals, external constants sizing variables; a bus record driven through inout record
-- signal parameters, ports associated element by element, an entity with a generic type and
-- a passive process, 'driving in a procedure, guarded signals with disconnection, file
-- parameters and 'quiet/'stable/'transaction in a wait.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all;
package br2_state_pkg is
  signal global_irq : std_logic := '0';
  type counter_pt is protected
    procedure inc (by : natural := 1);
    impure function value return natural;
  end protected;
  type result_t is record name : string; passed : boolean; end record;
  type stats_pt is protected
    impure function summary return result_t;
    procedure set_name (n : string);
  end protected;
end;
package body br2_state_pkg is
  type counter_pt is protected body
    variable v : natural := 0;
    procedure inc (by : natural := 1) is begin v := v + by; end;
    impure function value return natural is begin return v; end;
  end protected body;
  type stats_pt is protected body
    variable nm : line;
    impure function summary return result_t is
    begin
      if nm = null then return (name => "none", passed => true); end if;
      return (name => nm.all, passed => false);
    end;
    procedure set_name (n : string) is begin nm := new string'(n); end;
  end protected body;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity br2_sub is generic (G : natural := 3); port (x : in std_logic; y : out std_logic); end;
architecture rtl of br2_sub is
  signal inner : unsigned(3 downto 0) := (others => '0');
  constant DEPTH : natural := G * 2;
begin
  y <= x;
  inner <= inner + 1 when x'event and x = '1';
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.br2_state_pkg.all;
entity tb2_ext_paths is end;
architecture tb of tb2_ext_paths is
  shared variable counter : counter_pt;
  shared variable stats : stats_pt;
  signal a, b : std_logic := '0';
begin
  u : entity work.br2_sub generic map (G => 5) port map (x => a, y => b);
  g : for i in 0 to 1 generate
    v : entity work.br2_sub port map (x => a, y => open);
  end generate;
  mon : process
    alias irq is <<signal @work.br2_state_pkg.global_irq : std_logic>>;
    alias cnt is <<variable .tb2_ext_paths.counter : counter_pt>>;
    alias inner is <<signal .tb2_ext_paths.u.inner : unsigned(3 downto 0)>>;
    alias inner1 is <<signal .tb2_ext_paths.g(1).v.inner : unsigned>>;
    constant D : natural := <<constant .tb2_ext_paths.u.DEPTH : natural>>;
    variable arr : std_logic_vector(D - 1 downto 0);
    variable r : result_t(name(1 to 4));
  begin
    cnt.inc;
    cnt.inc(by => 2);
    counter.inc(3);
    stats.set_name("abcd");
    r := stats.summary;
    report r.name & integer'image(cnt.value) & boolean'image(stats.summary.passed) & stats.summary.name;
    irq <= force '1';
    inner <= force in x"3";
    wait for 1 ns;
    inner <= release;
    irq <= release;
    assert inner1'length = 4 and inner1(0) = '0';
    a <= '1';
    wait on a;
    wait;
  end process;
  sub : block
    alias b2 is <<signal ^.b : std_logic>>;
  begin
    assert b2 = a or now = 0 ns report "b follows a";
  end block;
end;

library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all;
package br2_bus_pkg is
  type bus_if_t is record
    data  : std_logic_vector(7 downto 0);
    valid : std_logic;
    ready : std_logic;
  end record;
  constant BUS_IDLE : bus_if_t := (data => (others => 'Z'), valid => 'Z', ready => 'Z');
  type sb_t is protected
    procedure add (x : integer);
    impure function total return integer;
  end protected;
  procedure drive (signal d : out std_logic_vector; v : natural);
  procedure accumulate (variable sb : inout sb_t; x : integer);
  procedure dump (file f : text; msg : string);
  procedure handshake (signal clk : in std_logic; signal b : inout bus_if_t; v : std_logic_vector);
end;
package body br2_bus_pkg is
  type sb_t is protected body
    variable t : integer := 0;
    procedure add (x : integer) is begin t := t + x; end;
    impure function total return integer is begin return t; end;
  end protected body;
  procedure drive (signal d : out std_logic_vector; v : natural) is
  begin
    d <= std_logic_vector(to_unsigned(v, d'length));
    if d'driving then
      assert d'driving_value = d'driving_value;
    end if;
  end;
  procedure accumulate (variable sb : inout sb_t; x : integer) is begin sb.add(x); end;
  procedure dump (file f : text; msg : string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(f, l);
  end;
  procedure handshake (signal clk : in std_logic; signal b : inout bus_if_t; v : std_logic_vector) is
  begin
    b.data <= v;
    b.valid <= '1';
    wait until rising_edge(clk) and b.ready = '1';
    b.valid <= '0';
    b.data <= (others => 'Z');
  end;
end;
library ieee; use ieee.std_logic_1164.all; use work.br2_bus_pkg.all;
entity br2_sink is
  generic (type t; INIT : t);
  port (clk : in std_logic; b : inout bus_if_t; last : out t := INIT);
begin
  assert INIT = INIT;
  passive : process (clk) is begin
    assert not (clk = 'X') report "clk X" severity warning;
  end process;
end;
architecture rtl of br2_sink is
begin
  b.ready <= '1';
  b.data <= (others => 'Z');
  b.valid <= 'Z';
  last <= INIT;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all; use work.br2_bus_pkg.all;
entity tb2_bus_records is end;
architecture tb of tb2_bus_records is
  signal clk : std_logic := '0';
  signal b : bus_if_t := BUS_IDLE;
  signal d : std_logic_vector(7 downto 0);
  signal v, r : std_logic;
  signal last : integer;
  signal g : boolean := true;
  signal gs : std_logic bus;
  disconnect gs : std_logic after 2 ns;
  shared variable sb : sb_t;
  file log_f : text open write_mode is "tb2_bus_records.log";
begin
  clk <= not clk after 5 ns;
  s1 : entity work.br2_sink generic map (t => integer, INIT => 7) port map (clk => clk, b => b, last => last);
  s2 : entity work.br2_sink generic map (t => integer, INIT => 0)
    port map (clk => clk, b.data => d, b.valid => v, b.ready => r, last => open);
  gb : block (g) is
  begin
    gs <= guarded '1';
  end block;
  process (all) is
  begin
    if b.valid = '1' then
      dump(log_f, "valid " & to_hstring(b.data));
    end if;
  end process;
  process
  begin
    drive(d, 5);
    drive(b.data, 3);
    accumulate(sb, 4);
    handshake(clk, b, x"42");
    wait until b'quiet(2 ns) or clk'stable(1 ns) or b.valid'transaction'event;
    report integer'image(sb.total);
    wait;
  end process;
end;
