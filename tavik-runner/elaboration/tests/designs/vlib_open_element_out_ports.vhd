-- Out and inout ports of arrays of unconstrained vectors bounded by generics, in instances, in a
-- block with generics and ports of its own, and in a generate loop.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  function img(a : slv_array) return string;
end package;

package body arr_pkg is
  function img(a : slv_array) return string is
  begin
    if a'length = 0 then
      return "";
    end if;
    return to_hstring(a(a'left)) & " " & img(a(a'left + 1 to a'right));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

entity counter_bank is
  generic (n : positive; step : natural);
  port (clk : in std_logic; outs : out slv_array(0 to n - 1); shared_bus : inout slv_array(0 to 1));
end entity;

architecture rtl of counter_bank is
begin
  process (clk)
    variable v : unsigned(outs'element'range) := (others => '0');
  begin
    if rising_edge(clk) then
      v := v + step;
      for i in outs'range loop
        outs(i) <= std_logic_vector(v + i);
      end loop;
    end if;
  end process;
  shared_bus <= (others => (others => 'Z'));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal a : slv_array(0 to 2)(3 downto 0);
  signal b : slv_array(5 to 6)(7 downto 0);
  signal sb : slv_array(0 to 1)(1 downto 0) := (others => "LH");
  signal g_out : slv_array(0 to 3)(5 downto 0);
begin
  clk <= not clk after 5 ns when now < 30 ns;
  ua : entity work.counter_bank generic map (3, 1) port map (clk, a, sb);
  ub : entity work.counter_bank generic map (n => 2, step => 16) port map (clk => clk, outs => b, shared_bus => sb);

  blk : block
    generic (m : positive := 2);
    generic map (m => 2);
    port (outs : out slv_array(0 to m - 1); bus_b : inout slv_array(0 to 1));
    port map (outs => g_out(0 to 1), bus_b => sb);
  begin
    inner : entity work.counter_bank generic map (m, 3) port map (clk, outs, bus_b);
  end block;

  gen : for i in 2 to 3 generate
    u : entity work.counter_bank generic map (1, i) port map (clk => clk, outs => g_out(i to i), shared_bus => sb);
  end generate;

  process
  begin
    wait for 21 ns;
    report "a " & img(a) & "| b " & img(b) & "| g " & img(g_out) & "| sb " & to_string(sb(0)) & " " & to_string(sb(1));
    wait;
  end process;
end architecture;
