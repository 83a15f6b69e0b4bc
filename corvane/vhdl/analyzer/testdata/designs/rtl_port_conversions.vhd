-- Port-map conversions on both sides of inout and out associations, 2008
-- bit-string forms without a length, declarations named like their design
-- units, package signals written from processes, individual associations by
-- locally static constants, case choices from a package instance, math_real
-- and math_complex constants, and ranges of unconstrained ports.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_pc_cnt is port (clk : in std_logic; load : in unsigned(7 downto 0); cnt : out unsigned(7 downto 0); flags : inout std_logic_vector(1 downto 0)); end;
architecture rtl of rtl_pc_cnt is begin
  cnt <= load when rising_edge(clk);
  flags <= "ZZ";
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_pc_conversions is port (clk : in std_logic; x : in natural range 0 to 255; n : out natural; s : out std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_pc_conversions is
  signal f : std_logic_vector(1 downto 0);
  signal fu : unsigned(1 downto 0);
  function to_nat (u : unsigned) return natural is begin return to_integer(u); end;
begin
  u1 : entity work.rtl_pc_cnt port map (clk => clk, load => to_unsigned(x, 8), to_nat(cnt) => n, flags => f);
  u2 : entity work.rtl_pc_cnt port map (clk, unsigned(s), std_logic_vector(cnt) => s, unsigned(flags) => std_logic_vector(fu));
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_pc_bitstrings is end;
architecture rtl of rtl_pc_bitstrings is
  constant A : std_logic_vector(3 downto 0) := D"10";
  constant B : std_logic_vector(3 downto 0) := UX"F";
  constant C : std_logic_vector(3 downto 0) := SX"F";
  constant D2 : std_logic_vector(5 downto 0) := O"17";
  constant E : std_logic_vector(7 downto 0) := X"F_F";
  constant F : std_logic_vector(0 downto 0) := D"1";
  signal a_1_b : std_logic;
begin
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_pc_util is
  function rtl_pc_util (x : integer) return integer;
  constant rtl : integer := 1;
end;
package body rtl_pc_util is
  function rtl_pc_util (x : integer) return integer is begin return x; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.rtl_pc_util.all;
entity rtl_pc_names is port (a : in std_logic; y : out std_logic); end;
architecture rtl of rtl_pc_names is
  signal rtl_pc_names : std_logic;
  constant k : integer := rtl_pc_util(3) + work.rtl_pc_util.rtl;
begin
  rtl_pc_names <= a;
  y <= rtl_pc_names;
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_pc_glob_pkg is
  signal dbg_bus : std_logic_vector(7 downto 0);
  signal dbg_valid : std_logic := '0';
end;
library ieee;
use ieee.std_logic_1164.all;
use work.rtl_pc_glob_pkg.all;
entity rtl_pc_globals is port (clk : in std_logic; d : in std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_pc_globals is
  alias dbg_lo : std_logic_vector(3 downto 0) is dbg_bus(3 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      dbg_bus(7 downto 4) <= d(7 downto 4);
      dbg_lo <= d(3 downto 0);
      work.rtl_pc_glob_pkg.dbg_valid <= '1';
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_pc_sub is port (d : in std_logic_vector(15 downto 0); y : out std_logic); end;
architecture rtl of rtl_pc_sub is begin y <= xor d; end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_pc_partial is generic (W : positive := 8); port (a, b : in std_logic_vector(7 downto 0); y : out std_logic); end;
architecture rtl of rtl_pc_partial is
  constant H : natural := 8;
begin
  u : entity work.rtl_pc_sub port map (d(H - 1 downto 0) => a, d(15 downto H) => b, y => y);
  g : for i in 0 to 1 generate
    u2 : entity work.rtl_pc_sub port map (d(7 downto 0) => a, d(15 downto 8) => b, y => open);
  end generate;
end;

package rtl_pc_limits_pkg is
  generic (N : integer := 4);
  constant LIMIT : integer := N - 1;
  constant TWICE : integer := 2 * N;
end;
entity rtl_pc_instance_choices is end;
architecture rtl of rtl_pc_instance_choices is
  package p8 is new work.rtl_pc_limits_pkg generic map (N => 8);
  signal x : integer range 0 to 31;
begin
  process (x) begin
    case x is
      when p8.LIMIT => null;
      when p8.TWICE => null;
      when 0 => null;
      when others => null;
    end case;
  end process;
end;

library ieee;
use ieee.math_real.all;
use ieee.math_complex.all;
entity rtl_pc_math is generic (FS : real := 48.0e3; FC : real := 1.0e3); end;
architecture rtl of rtl_pc_math is
  constant W0 : real := MATH_2_PI * FC / FS;
  constant Q : real := 2.0 ** (-0.5);
  constant Q2 : real := sqrt(0.5) + 2.0 ** 3 + exp(1.0) + log(10.0) + log10(100.0) + log(8.0, 2.0);
  constant A : real := (1.0 - cos(W0)) / 2.0;
  constant K : integer := integer(floor(A * 2.0 ** 15));
  constant C1 : complex := (re => 1.0, im => 0.0);
  constant C2 : complex := C1 * cmplx(0.0, 1.0) + exp(math_cbase_j);
  constant M : real := abs(C2) + arg(C2) + realmax(1.0, 2.0) + trunc(2.7) + sign(-3.0);
  constant R : real := 10.0 mod 3.0;
begin
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_pc_unconstrained is port (clk : in std_logic; d : in std_logic_vector; q : out std_logic_vector); end;
architecture rtl of rtl_pc_unconstrained is
begin
  process (clk) begin
    if rising_edge(clk) then
      q <= (q'range => '0');
      q <= d;
    end if;
  end process;
end;
