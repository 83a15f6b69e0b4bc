-- Generic records and strings: generics computed from earlier generics, case on slices of generic-width ports, case generate on a string generic, arrays of unconstrained vectors
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3q_pkg is
  type cfg_t is record
    xlen : positive;
    impl : string(1 to 4);
    ways : natural;
  end record;
  constant CFG0 : cfg_t := (32, "FAST", 2);
  function width_f(c : cfg_t) return natural;
  type slv_arr_t is array (natural range <>) of std_ulogic_vector;
end package;
package body r3q_pkg is
  function width_f(c : cfg_t) return natural is
  begin
    return c.xlen / 8;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3q_pkg.all;
entity r3q_core is
  generic (
    CFG  : cfg_t := CFG0;
    XLEN : positive := CFG.xlen;
    IMPL : string := CFG.impl;
    BE_W : natural := width_f(CFG);
    INIT : std_ulogic_vector(XLEN - 1 downto 0) := (others => '0');
    TAPS : slv_arr_t := (x"1", x"2")
  );
  port (
    clk  : in std_ulogic;
    instr : in std_ulogic_vector(XLEN - 1 downto 0);
    be   : in std_ulogic_vector(BE_W - 1 downto 0);
    res  : out std_ulogic_vector(XLEN - 1 downto 0);
    mem  : inout slv_arr_t(0 to 3)(XLEN - 1 downto 0)
  );
begin
  assert IMPL = "FAST" or IMPL = "SLOW" or IMPL'length /= 4 report "bad impl " & IMPL severity failure;
  check: process(clk) is
  begin
    if rising_edge(clk) then
      assert not is_x(instr) report "X on instr" severity warning;
    end if;
  end process;
end entity;

architecture rtl of r3q_core is
  signal acc : std_ulogic_vector(XLEN - 1 downto 0) := INIT;
  alias m0_lo is mem(0)(7 downto 0);
  signal sel : std_ulogic_vector(1 downto 0);
  type rsp_arr_t is array (0 to 3) of std_ulogic_vector(XLEN - 1 downto 0);
  signal rsps : rsp_arr_t;
begin
  process(clk)
  begin
    if rising_edge(clk) then
      case instr(6 downto 2) is
        when "01100" => acc <= std_ulogic_vector(unsigned(acc) + unsigned(instr));
        when "00100" => acc <= acc xor instr;
        when others => null;
      end case;
      case instr(XLEN - 1 downto XLEN - 3) is
        when "000" | "111" => acc(0) <= '1';
        when others => null;
      end case;
      case to_integer(unsigned(instr(14 downto 12))) is
        when 0 to 3 => sel <= "00";
        when 4 | 5 => sel <= "01";
        when others => sel <= "11";
      end case;
      case std_ulogic_vector'(instr(1) & instr(0)) is
        when "11" => null;
        when others => acc <= (others => '0');
      end case;
    end if;
  end process;

  rsps(0) <= acc;
  rsps(1) <= (others => '1');
  rsps(2) <= mem(1);
  rsps(3) <= TAPS(0) & TAPS(1) & (XLEN - 9 downto 0 => '0');
  with sel select res <=
    rsps(0) when "00",
    rsps(1) when "01",
    rsps(2) when "10",
    rsps(3) when others;

  impl_sel: case IMPL generate
    when "FAST" =>
      m0_lo <= acc(7 downto 0);
    when "SLOW" =>
      m0_lo <= (others => '0');
    when others =>
      m0_lo <= (others => 'Z');
  end generate;

  impl_if: if IMPL = "FAST" generate
    mem(1) <= acc when be(0) = '1' else (others => 'Z');
  end generate;

  tap_gen: for i in TAPS'range generate
    constant t : std_ulogic_vector := TAPS(i);
  begin
    mem(2)(i) <= t(t'low) xor acc(i);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.r3q_pkg.all;
entity r3q_top is
end entity;
architecture a of r3q_top is
  signal clk : std_ulogic := '0';
  signal instr, res : std_ulogic_vector(63 downto 0);
  signal be : std_ulogic_vector(7 downto 0);
  signal mem : slv_arr_t(0 to 3)(63 downto 0);
begin
  u : entity work.r3q_core
    generic map (CFG => (64, "SLOW", 4), TAPS => (x"3", x"4", x"5"))
    port map (clk => clk, instr => instr, be => be, res => res, mem => mem);
end architecture;
