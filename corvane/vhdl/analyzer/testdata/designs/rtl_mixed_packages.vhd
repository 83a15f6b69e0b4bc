-- Mixed package use and matching operators: numeric_std beside
-- numeric_std_unsigned, unconstrained record arrays constrained in ports,
-- procedures and functions sharing a name, matching relations under the
-- condition operator, signal parameters fed by aliases and record elements,
-- an open binding, and array comparisons of unequal lengths.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_std_unsigned.all;
entity rtl_mp_unsigned_ops is port (a, b : in std_logic_vector(7 downto 0); u : in unsigned(7 downto 0); y : out std_logic_vector(7 downto 0); i : out natural; z : out unsigned(7 downto 0)); end;
architecture rtl of rtl_mp_unsigned_ops is
begin
  y <= a + b;
  z <= u + 1;
  i <= to_integer(a) + to_integer(u);
  y <= to_slv(5, 8) when a > 3 else to_stdlogicvector(7, 8);
  y <= std_logic_vector(to_unsigned(3, 8)) + a;
  y <= a sll 1;
  y <= shift_left(a, 2);
  z <= shift_left(u, 2);
  y <= resize(a, 8);
  z <= resize(u, 8);
  y <= maximum(a, b);
  y <= a * x"1" ;
  y <= a mod 3;
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_mp_stream_pkg is
  type stream_t is record
    data  : std_logic_vector;
    valid : std_logic;
  end record;
  type stream_arr is array (natural range <>) of stream_t;
  subtype s8_arr4 is stream_arr(0 to 3)(data(7 downto 0));
  type matrix_t is array (natural range <>) of std_logic_vector;
  subtype m4x8 is matrix_t(0 to 3)(7 downto 0);
  type cube_t is array (natural range <>) of matrix_t;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.rtl_mp_stream_pkg.all;
entity rtl_mp_record_arrays is port (i : in stream_arr(0 to 1)(data(15 downto 0)); o : out s8_arr4; m : out m4x8); end;
architecture rtl of rtl_mp_record_arrays is
  signal c : cube_t(0 to 1)(0 to 3)(7 downto 0);
  signal loc : stream_arr(0 to 1)(data(3 downto 0));
begin
  o(0).data <= i(0).data(7 downto 0);
  o(0).valid <= i(0).valid;
  o(1 to 3) <= (others => (data => x"00", valid => '0'));
  m <= c(0);
  c(1)(2) <= i(1).data(15 downto 8);
  loc(0) <= (data => "1010", valid => '1');
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_mp_reg_pkg is
  procedure access_reg (addr : integer);
  function access_reg (addr : integer) return std_logic_vector;
  function to_01 (x : boolean) return std_logic;
  type lvl_t is (LOW, HIGH);
  function HIGH return integer;
end;
package body rtl_mp_reg_pkg is
  procedure access_reg (addr : integer) is begin null; end;
  function access_reg (addr : integer) return std_logic_vector is begin return x"00"; end;
  function to_01 (x : boolean) return std_logic is begin if x then return '1'; end if; return '0'; end;
  function HIGH return integer is begin return 1; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_mp_reg_pkg.all;
entity rtl_mp_overloads is end;
architecture rtl of rtl_mp_overloads is
  function to_01 (x : boolean) return std_logic is begin if x then return '1'; else return '0'; end if; end;
  signal v : std_logic_vector(7 downto 0);
  signal l : lvl_t := HIGH;
  signal n : integer := HIGH;
  signal u : unsigned(3 downto 0) := to_01(unsigned'("0011"));
begin
  process begin
    access_reg(3);
    v <= access_reg(4);
    v(0) <= to_01(true);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_mp_matching is port (clk : in std_logic; a : in std_logic_vector(2 downto 0); b : in std_logic; u : in unsigned(3 downto 0); y : out std_logic); end;
architecture rtl of rtl_mp_matching is
  signal bb : boolean;
begin
  process (all) begin
    y <= '0';
    if a ?= "1-0" then y <= '1'; end if;
    if (a(0) ?= '1') and (a(1) ?/= '0') then y <= '0'; end if;
    if ?? b then null; end if;
    if not b then null; end if;
    bb <= (?? b) and (u ?> 3) = '1';
    case? b is
      when '1' => null;
      when others => null;
    end case?;
    if u ?>= "0011" then null; end if;
    assert ?? (a(0) or a(1)) report "none";
  end process;
  process begin
    wait until ?? b;
    wait until (u ?= 5) = '1';
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_mp_signal_params is port (clk : in std_logic; din : in std_logic_vector(7 downto 0); dout : out std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_mp_signal_params is
  type rec_t is record d : std_logic_vector(7 downto 0); v : std_logic; end record;
  signal r : rec_t;
  signal arr : std_logic_vector(15 downto 0);
  alias hi : std_logic_vector(7 downto 0) is arr(15 downto 8);
  procedure sync (signal c : in std_logic; signal d : in std_logic_vector; signal q : out std_logic_vector) is
  begin
    if rising_edge(c) then q <= d; end if;
  end;
  procedure watch (signal s : in std_logic) is begin assert s /= 'X'; end;
begin
  sync(clk, din, dout);
  sync(c => clk, d => r.d, q => hi);
  sync(clk, arr(7 downto 0), r.d);
  watch(r.v);
  watch(din(0));
  process (clk) begin
    sync(clk, hi, arr(7 downto 0));
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_mp_leaf is port (x : in std_logic; z : out std_logic); end;
architecture rtl of rtl_mp_leaf is begin z <= x; end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_mp_open_binding is port (a : in std_logic; y : out std_logic); end;
architecture rtl of rtl_mp_open_binding is
  component unused_macro port (i : in std_logic; o : out std_logic); end component;
  component other_macro port (i : in std_logic; o : out std_logic); end component;
  for all : unused_macro use open;
  for u2 : other_macro use entity work.rtl_mp_leaf(rtl) port map (x => i, z => o);
begin
  u1 : unused_macro port map (a, open);
  u2 : other_macro port map (a, y);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_mp_compare is port (a : in std_logic_vector(3 downto 0); u : in unsigned(3 downto 0); y : out boolean); end;
architecture rtl of rtl_mp_compare is
  constant C2 : std_logic_vector(1 downto 0) := "01";
begin
  y <= a = "00" or a /= C2 or a < "111111" or a(1 downto 0) = "0001" or u = "01" or u > "000000001" or
       std_match(a, "1-") or C2 = "0001";
end;
