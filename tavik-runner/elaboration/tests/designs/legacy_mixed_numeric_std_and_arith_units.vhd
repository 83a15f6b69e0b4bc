-- Units of one design written against different packages: a multiplier
-- with numeric_std, an accumulator with std_logic_arith and
-- std_logic_signed, joined by std_logic_vector ports through a component
-- declared in a package, as old projects mix code of several authors.
library ieee;
use ieee.std_logic_1164.all;

package mac_comps is
  component mult8
    port (a, b : in std_logic_vector(7 downto 0);
          p : out std_logic_vector(15 downto 0));
  end component;
end mac_comps;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mult8 is
  port (a, b : in std_logic_vector(7 downto 0);
        p : out std_logic_vector(15 downto 0));
end mult8;

architecture rtl of mult8 is
begin
  p <= std_logic_vector(signed(a) * signed(b));
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;
use work.mac_comps.all;

entity mac is
  port (clk, clr : in std_logic;
        a, b : in std_logic_vector(7 downto 0);
        acc : out std_logic_vector(19 downto 0);
        ovf : out std_logic);
end mac;

architecture rtl of mac is
  signal p : std_logic_vector(15 downto 0);
  signal sum : std_logic_vector(19 downto 0) := (others => '0');
begin
  m : mult8 port map (a, b, p);
  process (clk)
  begin
    if clk'event and clk = '1' then
      if clr = '1' then
        sum <= (others => '0');
      else
        sum <= sum + sxt(p, 20);
      end if;
    end if;
  end process;
  acc <= sum;
  ovf <= '1' when sum > 2**16 or sum < -(2**16) else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk, clr, ovf : std_logic := '0';
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal acc : std_logic_vector(19 downto 0);
  type ints is array (natural range <>) of integer;
  constant as : ints := (3, -7, 127, -128, 100, -1);
  constant bs : ints := (4, 9, 127, -128, -100, -1);
begin
  u : entity work.mac port map (clk, clr, a, b, acc, ovf);

  process
  begin
    clr <= '1';
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    clr <= '0';
    for i in as'range loop
      a <= std_logic_vector(to_signed(as(i), 8));
      b <= std_logic_vector(to_signed(bs(i), 8));
      wait for 1 ns;
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 4 ns;
      report "step " & integer'image(i) & ": acc = " & integer'image(to_integer(signed(acc)))
        & " ovf = " & std_logic'image(ovf);
    end loop;
    wait;
  end process;
end bench;
