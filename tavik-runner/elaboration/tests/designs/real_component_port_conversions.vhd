-- Structural code with components: ports with default values left open, conversion functions on
-- both sides of port associations, an expression with `inertial` as an actual, a buffer port read
-- back inside, a configuration-free default binding with a component whose port order differs from
-- the entity's, and force/release with explicit modes on a port from the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  function to_nat(v : std_logic_vector) return natural;
  function to_slv8(n : natural) return std_logic_vector;
  function to_sl(b : boolean) return std_logic;
  function to_bool(s : std_logic) return boolean;
end package;

package body conv_pkg is
  function to_nat(v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end function;
  function to_slv8(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 256, 8));
  end function;
  function to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; end if;
    return '0';
  end function;
  function to_bool(s : std_logic) return boolean is
  begin
    return s = '1';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity accumulate is
  generic (step : natural := 1);
  port (
    clk : in std_logic;
    clear : in boolean := false;
    count : buffer natural;
    limit : in natural := 200;
    at_limit : out boolean);
end entity;

architecture rtl of accumulate is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear then
        count <= 0;
      elsif count + step <= limit then
        count <= count + step;
      end if;
    end if;
  end process;
  at_limit <= count + step > limit;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity tb is
end entity;

architecture structure of tb is
  component accumulate is
    generic (step : natural := 1);
    port (
      at_limit : out boolean;
      count : buffer natural;
      clk : in std_logic;
      limit : in natural := 200;
      clear : in boolean := false);
  end component;
  signal clk : std_logic := '0';
  signal clear_sl : std_logic := '0';
  signal limit_v : std_logic_vector(7 downto 0) := x"0A";
  signal count_a, count_b : std_logic_vector(7 downto 0);
  signal full_a : std_logic;
  signal full_b : boolean;
  signal count_c : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  a : accumulate generic map (step => 3)
    port map (clk => clk, clear => to_bool(clear_sl), to_slv8(count) => count_a,
              limit => to_nat(limit_v), to_sl(at_limit) => full_a);
  b : accumulate generic map (step => 50)
    port map (clk => clk, to_slv8(count) => count_b, at_limit => full_b);
  c : entity work.accumulate
    port map (clk => clk, clear => inertial clear_sl = '1' and count_c > 4, count => count_c, at_limit => open);

  process
  begin
    for i in 1 to 6 loop
      wait until falling_edge(clk);
    end loop;
    report "a " & integer'image(to_nat(count_a)) & " full " & std_logic'image(full_a) & " b "
      & integer'image(to_nat(count_b)) & " full " & boolean'image(full_b) & " c " & integer'image(count_c);
    limit_v <= x"20";
    clear_sl <= '1';
    wait until falling_edge(clk);
    clear_sl <= '0';
    report "after clear a " & integer'image(to_nat(count_a)) & " c " & integer'image(count_c);
    for i in 1 to 3 loop
      wait until falling_edge(clk);
    end loop;
    report "a " & integer'image(to_nat(count_a)) & " c " & integer'image(count_c);
    <<signal .tb.c.count : natural>> <= force out 100;
    wait until falling_edge(clk);
    report "forced c " & integer'image(count_c) & " inside " & integer'image(<<signal .tb.c.count : natural>>);
    <<signal .tb.c.count : natural>> <= release out;
    wait until falling_edge(clk);
    report "released c " & integer'image(count_c);
    done <= true;
    wait;
  end process;
end architecture;
