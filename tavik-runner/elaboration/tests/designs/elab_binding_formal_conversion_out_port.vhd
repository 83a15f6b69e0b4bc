-- A binding indication that converts the entity's integer output into the component's vector port,
-- `to_slv8(total) => y`: the conversion drives the component port's actual.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  function to_slv8 (n : integer) return std_logic_vector;
end package conv_pkg;

package body conv_pkg is
  function to_slv8 (n : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 256, 8));
  end function;
end package body conv_pkg;

entity src is
  port (total : out integer := 5);
end entity src;

architecture rtl of src is
begin
  total <= 7 after 1 ns, 300 after 2 ns;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

entity top is
end entity top;

architecture sim of top is
  component src_c is
    port (y : out std_logic_vector(7 downto 0));
  end component;
  signal s : std_logic_vector(7 downto 0);
  type bytes_t is array (0 to 1) of std_logic_vector(7 downto 0);
  signal t : bytes_t;
  for u : src_c use entity work.src(rtl) port map (to_slv8(total) => y);
begin
  u : src_c port map (y => s);
  g : for i in 0 to 1 generate
    for v : src_c use entity work.src(rtl) port map (to_slv8(total) => y);
  begin
    v : src_c port map (t(i));
  end generate;

  process
  begin
    for k in 0 to 2 loop
      report "s " & to_string(s) & " t0 " & to_string(t(0)) & " t1 " & to_string(t(1));
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
  end for;
end configuration tb;
