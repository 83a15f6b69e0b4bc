-- A record port carrying a clock and a reset through an interface record, rising_edge and falling_edge
-- on its elements, and a statistics unit that keeps samples and prints minimum and maximum of arrays
-- of integers, reals, times and unsigned.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package if_pkg is
  type clk_rst_t is record
    clk : std_logic;
    rst : std_logic;
  end record;
  type sample_if_t is record
    valid : std_logic;
    value : integer range -100 to 100;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.if_pkg.all;

entity stats is
  port (cr : in clk_rst_t; s : in sample_if_t);
end entity;

architecture rtl of stats is
  type real_vector_t is array (natural range <>) of real;
begin
  process (cr)
    variable samples : integer_vector(0 to 7) := (others => 0);
    variable n : natural := 0;
    variable falls : natural := 0;
  begin
    if rising_edge(cr.clk) then
      if cr.rst = '1' then
        n := 0;
        samples := (others => 0);
      elsif s.valid = '1' and n <= samples'high then
        samples(n) := s.value;
        n := n + 1;
        if n = 5 then
          report "min " & integer'image(minimum(samples(0 to n - 1))) & " max "
            & integer'image(maximum(samples(0 to n - 1))) & " over " & integer'image(n)
            & " falls " & integer'image(falls);
        end if;
      end if;
    elsif falling_edge(cr.clk) then
      falls := falls + 1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.if_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal cr : clk_rst_t := ('0', '1');
  signal s : sample_if_t := ('0', 0);
  type time_vector_t is array (natural range <>) of time;
begin
  u : entity work.stats port map (cr, s);

  cr.clk <= not cr.clk after 5 ns when now < 150 ns;

  process
    constant values : integer_vector := (17, -42, 99, 3, -5, 64);
    constant tv : time_vector_t := (3 ns, 1 ps, 2 us);
    constant rv : real_vector := (2.5, -0.125, 1.0e3);
    constant uv : unsigned(7 downto 0) := x"3C";
  begin
    report "times " & time'image(minimum(tv(0), tv(1))) & " reals " & real'image(maximum(rv))
      & " " & real'image(minimum(rv)) & " bits " & std_ulogic'image(maximum(std_ulogic_vector(uv)))
      & " ints " & integer'image(minimum(values)) & " " & integer'image(maximum(7, -7))
      & " unsigned " & to_string(maximum(uv, x"41")) & " chars " & minimum("zebra");
    wait until falling_edge(cr.clk);
    cr.rst <= '0';
    for i in values'range loop
      wait until falling_edge(cr.clk);
      s <= ('1', values(i));
      wait until falling_edge(cr.clk);
      s.valid <= '0';
    end loop;
    wait;
  end process;
end architecture;
