-- Generics and static values: generic packages passed to entities as
-- interface packages, instances with out-of-range generic actuals in generate
-- branches that never elaborate, dead branches under package constants,
-- time arithmetic, attribute chains, and individual port associations indexed
-- by numeric_std calls.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_gs_fmt_pkg is
  generic (WIDTH : positive; SIGNED_FMT : boolean := false);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  function to_int (w : word_t) return integer;
  constant ZERO : word_t := (others => '0');
end;
package body rtl_gs_fmt_pkg is
  function to_int (w : word_t) return integer is
  begin
    if SIGNED_FMT then return to_integer(signed(w)); end if;
    return to_integer(unsigned(w));
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_gs_acc is
  generic (package fmt is new work.rtl_gs_fmt_pkg generic map (<>));
  port (clk : in std_logic; d : in fmt.word_t; total : out integer);
end;
architecture rtl of rtl_gs_acc is
  use fmt.all;
  signal acc : integer := 0;
begin
  process (clk) begin
    if rising_edge(clk) then
      if d /= ZERO then acc <= acc + to_int(d); end if;
    end if;
  end process;
  total <= acc;
end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_gs_pkg_generics is port (clk : in std_logic; a : in std_logic_vector(7 downto 0); b : in std_logic_vector(11 downto 0); ta, tb : out integer); end;
architecture rtl of rtl_gs_pkg_generics is
  package f8 is new work.rtl_gs_fmt_pkg generic map (WIDTH => 8);
  package f12s is new work.rtl_gs_fmt_pkg generic map (WIDTH => 12, SIGNED_FMT => true);
begin
  ua : entity work.rtl_gs_acc generic map (fmt => f8) port map (clk, a, ta);
  ub : entity work.rtl_gs_acc generic map (fmt => f12s) port map (clk => clk, d => b, total => tb);
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_gs_cfg_pkg is
  constant DEPTH : natural := 8;
  constant USE_BIG : boolean := DEPTH > 16;
end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_gs_sub is generic (ADDR_W : positive := 4; MODE : natural range 0 to 3 := 0); port (a : in std_logic_vector(ADDR_W - 1 downto 0)); end;
architecture rtl of rtl_gs_sub is begin end;
library ieee;
use ieee.std_logic_1164.all;
use work.rtl_gs_cfg_pkg.all;
entity rtl_gs_dead_instances is end;
architecture rtl of rtl_gs_dead_instances is
  signal a : std_logic_vector(3 downto 0);
begin
  big : if USE_BIG generate
    u : entity work.rtl_gs_sub generic map (ADDR_W => DEPTH - 16, MODE => 5) port map (a => a);
  end generate;
  small : if not USE_BIG generate
    u : entity work.rtl_gs_sub generic map (ADDR_W => 4, MODE => 1) port map (a => a);
  end generate;
  cg : case DEPTH generate
    when 16 =>
      u : entity work.rtl_gs_sub generic map (ADDR_W => DEPTH - 20) port map (a => a);
    when others =>
  end generate;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_gs_mode_pkg is
  constant W : natural := 8;
  constant MODE : natural := 1;
  constant DEBUG : boolean := false;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_gs_mode_pkg.all;
entity rtl_gs_dead_code is port (x : in std_logic_vector(W - 1 downto 0); y : out std_logic; z : out natural range 0 to 7); end;
architecture rtl of rtl_gs_dead_code is
  function pick (v : std_logic_vector) return std_logic is
  begin
    if DEBUG then
      return v(W + 4);
    end if;
    case MODE is
      when 0 => return v(W);
      when others => return v(0);
    end case;
  end;
begin
  with W select y <= x(9) when 10, x(0) when others;
  z <= 9 when W = 16 else 3;
  process (all) begin
    y <= pick(x);
    z <= 8 when DEBUG else 2;
    if MODE = 2 then z <= 12; elsif MODE = 1 then z <= 1; else z <= 13; end if;
  end process;
end;

entity rtl_gs_time_math is generic (T : time := 10 ns; F : real := 0.25); end;
architecture a of rtl_gs_time_math is
  constant A1 : time := T * 0.5;
  constant A2 : time := 1.5 * T;
  constant A3 : time := T * 3;
  constant A4 : time := 3 * T;
  constant A5 : time := T / 4;
  constant A6 : integer := T / 1 ps;
  constant A7 : real := real(T / 1 ps) * 1.0e-12;
  constant A8 : time := T * F;
  constant A9 : time := abs(-T);
  constant B1 : time := T - 1 ns + 500 ps;
  constant B2 : boolean := T > 5 ns and T /= 0 fs;
  constant B3 : time := time'high / 2;
  constant B4 : delay_length := T mod 3 ns;
  constant B5 : time := T rem 3 ns;
  constant B6 : real := 1.0 / real(T / 1 ns) * 1.0e3;
  constant B7 : string := time'image(T);
  constant B8 : time := time'value("5 ns");
begin
  process begin
    wait for T * 1.5;
    wait for A1 + A2;
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_gs_attr_chains is port (v : in std_logic_vector(7 downto 0); clk : in std_logic); end;
architecture rtl of rtl_gs_attr_chains is
  type st_t is (A, B, C, D);
  subtype mid_t is st_t range B to C;
  type mem_t is array (0 to 3) of std_logic_vector(15 downto 0);
  signal m : mem_t;
  constant L1 : integer := natural'base'low;
  constant L2 : st_t := mid_t'base'high;
  constant L3 : natural := m'element'length;
  constant L4 : natural := mem_t'element'high;
  constant L5 : integer := v'subtype'high;
  constant L6 : boolean := mid_t'ascending;
  constant L7 : st_t := mid_t'low;
  constant L8 : natural := st_t'pos(mid_t'high);
  signal cnt : natural;
  constant L9 : natural := m(0)'length;
  constant LA : natural := mem_t'length;
begin
  process (clk)
    variable last : time;
  begin
    if rising_edge(clk) then
      last := clk'last_active;
      if v'active then cnt <= cnt + 1; end if;
      cnt <= cnt + L1 * 0 + L3 + L4 + L5 + L8 + L9 + LA;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_gs_port_sub is port (v : in std_logic_vector(3 downto 0); y : out std_logic); end;
architecture rtl of rtl_gs_port_sub is begin y <= xor v; end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_gs_indexed_formals is port (a : in std_logic_vector(3 downto 0); y : out std_logic); end;
architecture rtl of rtl_gs_indexed_formals is
  constant I1 : natural := to_integer(unsigned'("01"));
  constant HI : std_logic_vector(1 downto 0) := std_logic_vector(to_unsigned(3, 2));
begin
  u : entity work.rtl_gs_port_sub port map (
    v(to_integer(unsigned'("00"))) => a(0),
    v(I1) => a(1),
    v(to_integer(unsigned(HI)) downto 2) => a(3 downto 2),
    y => y);
end;

entity rtl_gs_process_protected is end;
architecture a of rtl_gs_process_protected is
begin
  process
    type counter_t is protected
      procedure inc;
      impure function get return integer;
    end protected;
    type counter_t is protected body
      variable n : integer := 0;
      procedure inc is begin n := n + 1; end;
      impure function get return integer is begin return n; end;
    end protected body;
    variable c : counter_t;
    package lp is
      function twice (x : integer) return integer;
      variable hits : integer := 0;
    end package;
    package body lp is
      variable internal : integer := 0;
      function twice (x : integer) return integer is begin return 2 * x; end;
    end package body;
    procedure outer (x : inout integer) is
      procedure inner is begin x := x + 1; end;
      function helper (y : integer) return integer is begin return y - 1; end;
    begin
      inner;
      x := helper(x);
    end;
    variable z : integer := 0;
  begin
    c.inc;
    outer(z);
    lp.hits := lp.twice(c.get);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_gs_record_others is end;
architecture rtl of rtl_gs_record_others is
  type regs_t is record
    ctrl   : std_logic_vector(7 downto 0);
    status : std_logic_vector(15 downto 0);
    addr   : std_logic_vector(31 downto 0);
  end record;
  constant REGS_INIT : regs_t := (others => (others => '0'));
  type cnt_t is record
    a : unsigned(3 downto 0);
    b : unsigned(7 downto 0);
  end record;
  signal c : cnt_t := (others => (others => '1'));
  type mix_t is record
    v : std_logic_vector(3 downto 0);
    u : unsigned(3 downto 0);
    f, g : std_logic;
  end record;
  constant MIX_INIT : mix_t := (v => (others => '0'), u => (others => '0'), others => '0');
  signal r : regs_t := REGS_INIT;
  type arr_t is array (0 to 3) of regs_t;
  signal ra : arr_t := (others => (others => (others => '0')));
begin
end;
