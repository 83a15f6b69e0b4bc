-- VHDL-93 arithmetic in the Synopsys style: std_logic_signed comparisons, ext and sxt, shl and shr,
-- conv_integer of signed and unsigned views, conv_unsigned, a multiply-accumulate over a coefficient
-- table, and clocking written as wait until clk'event and clk = '1'
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity fir4 is
  port (clk : in std_logic; x : in std_logic_vector(7 downto 0); y : out std_logic_vector(17 downto 0));
end fir4;

architecture rtl of fir4 is
  type taps_t is array (0 to 3) of signed(7 downto 0);
  constant COEF : taps_t := (conv_signed(3, 8), conv_signed(-5, 8), conv_signed(7, 8), conv_signed(-1, 8));
  signal taps : taps_t := (others => (others => '0'));
begin
  process
    variable acc : signed(17 downto 0);
  begin
    wait until clk'event and clk = '1';
    taps <= signed(x) & taps(0 to 2);
    acc := (others => '0');
    for i in taps'range loop
      acc := acc + taps(i) * COEF(i);
    end loop;
    y <= std_logic_vector(acc);
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal x : std_logic_vector(7 downto 0) := (others => '0');
  signal y : std_logic_vector(17 downto 0);
begin
  uut : entity work.fir4 port map (clk, x, y);

  process
    variable v : std_logic_vector(7 downto 0);
  begin
    v := "11110000";
    report "sxt " & to_string(sxt(v, 12)) & " ext " & to_string(ext(v, 12));
    report "signed less: " & boolean'image(v < "00000001") & ", conv_integer " & integer'image(conv_integer(v));
    report "shl " & to_string(std_logic_vector(shl(unsigned(v), conv_unsigned(2, 2)))) & " shr "
      & to_string(std_logic_vector(shr(signed(v), conv_unsigned(3, 2))));
    report "unsigned view " & integer'image(conv_integer(unsigned(v))) & " plus one "
      & to_string(v + 1);
    for i in 0 to 7 loop
      if i = 0 then x <= conv_std_logic_vector(100, 8);
      elsif i = 1 then x <= conv_std_logic_vector(-100, 8);
      else x <= conv_std_logic_vector(i, 8);
      end if;
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      report "y = " & integer'image(conv_integer(y));
    end loop;
    wait;
  end process;
end test;
