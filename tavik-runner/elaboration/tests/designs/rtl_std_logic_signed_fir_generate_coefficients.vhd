library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity fir4 is
  port (clk : in std_logic; x : in std_logic_vector(7 downto 0); y : out std_logic_vector(17 downto 0));
end entity;

architecture rtl of fir4 is
  type taps_t is array (0 to 3) of std_logic_vector(7 downto 0);
  type prods_t is array (0 to 3) of std_logic_vector(15 downto 0);
  constant coef : taps_t := (conv_std_logic_vector(-3, 8), conv_std_logic_vector(17, 8),
                             conv_std_logic_vector(17, 8), conv_std_logic_vector(-3, 8));
  signal delay : taps_t := (others => (others => '0'));
  signal prods : prods_t;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      delay <= x & delay(0 to 2);
    end if;
  end process;

  g : for i in 0 to 3 generate
    prods(i) <= delay(i) * coef(i);
  end generate;

  process (clk)
  begin
    if clk'event and clk = '1' then
      y <= sxt(prods(0), 18) + sxt(prods(1), 18) + sxt(prods(2), 18) + sxt(prods(3), 18);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x : std_logic_vector(7 downto 0) := (others => '0');
  signal y : std_logic_vector(17 downto 0);
begin
  dut : entity work.fir4 port map (clk, x, y);

  process
    type samples_t is array (natural range <>) of integer;
    constant samples : samples_t := (100, 0, 0, 0, 0, -128, 127, 127, 127, 127, 0, 0, 0, 0);
  begin
    for i in samples'range loop
      x <= conv_std_logic_vector(samples(i), 8);
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "in " & integer'image(samples(i)) & " out " & integer'image(conv_integer(y));
    end loop;
    wait;
  end process;
end architecture;
