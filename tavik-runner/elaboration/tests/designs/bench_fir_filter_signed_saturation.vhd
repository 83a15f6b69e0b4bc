library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fir_pkg is
  type coeff_array is array (natural range <>) of signed(7 downto 0);
  function sat(x : signed; w : positive) return signed;
end package;

package body fir_pkg is
  function sat(x : signed; w : positive) return signed is
    constant maxv : signed(w - 1 downto 0) := to_signed(2 ** (w - 1) - 1, w);
    constant minv : signed(w - 1 downto 0) := to_signed(-(2 ** (w - 1)), w);
  begin
    if x > resize(maxv, x'length) then
      return maxv;
    elsif x < resize(minv, x'length) then
      return minv;
    end if;
    return resize(x, w);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity fir is
  generic (COEFFS : coeff_array);
  port (clk, rst : in std_logic; x : in signed(7 downto 0); y : out signed(9 downto 0));
end entity;

architecture rtl of fir is
  type taps_t is array (COEFFS'range) of signed(7 downto 0);
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : signed(17 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        taps <= (others => (others => '0'));
        y <= (others => '0');
      else
        taps <= x & taps(taps'low to taps'high - 1);
        acc := (others => '0');
        for i in COEFFS'range loop
          acc := acc + taps(i) * COEFFS(i);
        end loop;
        y <= sat(shift_right(acc, 4), 10);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal x : signed(7 downto 0) := (others => '0');
  signal y : signed(9 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.fir generic map (COEFFS => (to_signed(-3, 8), to_signed(20, 8), to_signed(127, 8), to_signed(20, 8), to_signed(-3, 8)))
    port map (clk, rst, x, y);

  process
    variable u : unsigned(7 downto 0);
    variable s : signed(7 downto 0);
    variable q, r : integer;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for i in 0 to 11 loop
      case i mod 4 is
        when 0 => x <= to_signed(127, 8);
        when 1 => x <= to_signed(-128, 8);
        when 2 => x <= to_signed(i * 5 - 30, 8);
        when others => x <= "00000000";
      end case;
      wait until falling_edge(clk);
      report "i=" & integer'image(i) & " y=" & integer'image(to_integer(y)) & " bits " & to_string(y);
    end loop;
    s := to_signed(-77, 8);
    u := unsigned(s);
    report "abs " & integer'image(to_integer(abs s)) & " neg " & to_string(-s) & " u=" & integer'image(to_integer(u));
    report "div " & integer'image(to_integer(s / to_signed(5, 8))) & " rem " & integer'image(to_integer(s rem to_signed(5, 8)))
      & " mod " & integer'image(to_integer(s mod to_signed(5, 8)));
    report "udiv " & integer'image(to_integer(u / 7)) & " umod " & integer'image(to_integer(u mod 7));
    report "resize " & to_string(resize(s, 12)) & " " & to_string(resize(s, 4)) & " " & to_string(resize(u, 4));
    report "shifts " & to_string(shift_left(s, 2)) & " " & to_string(shift_right(s, 2)) & " " & to_string(rotate_left(u, 3))
      & " " & to_string(u sll 2) & " " & to_string(s sra 1) & " " & to_string(u srl 9);
    q := -77 / 5; r := -77 rem 5;
    report "int " & integer'image(q) & " " & integer'image(r) & " " & integer'image(-77 mod 5) & " " & integer'image(2 ** 10);
    report "cmp " & boolean'image(s < 0) & " " & boolean'image(u > 100) & " " & boolean'image(to_signed(-1, 4) = to_signed(-1, 8))
      & " " & boolean'image(unsigned'("0011") = 3) & " std_match " & boolean'image(std_match(u, "1-11--11"));
    report "sat " & to_string(sat(to_signed(1000, 12), 8)) & " " & to_string(sat(to_signed(-1000, 12), 8)) & " " & to_string(sat(to_signed(-5, 12), 8));
    stop <= true;
    wait;
  end process;
end architecture;
