-- Nested generates and blocks whose processes read and drive signals of every enclosing scope: the top's,
-- the outer iteration's and their own, with a resolved top signal driven from each inner iteration.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  signal clk : std_logic := '0';
  signal base : integer := 100;
  signal bus_line : std_logic_vector(0 to 5) := (others => 'Z');
  type int_array is array (0 to 5) of integer;
  signal totals : int_array := (others => 0);
begin
  clock : process
  begin
    for k in 1 to 3 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    base <= 7;
    wait for 1 ns;
    for k in 0 to 5 loop
      report "total " & integer'image(k) & " = " & integer'image(totals(k)) & " line " &
        std_logic'image(bus_line(k));
    end loop;
    wait;
  end process;

  outer : for i in 0 to 2 generate
    signal outer_count : integer := i * 10;
  begin
    count : process (clk)
    begin
      if rising_edge(clk) then
        outer_count <= outer_count + base;
      end if;
    end process;

    inner : for j in 0 to 1 generate
      signal own : integer := j;
    begin
      step : process (clk)
      begin
        if rising_edge(clk) then
          own <= own + outer_count + 1;
        end if;
      end process;

      local : block
        signal mirror : integer := 0;
      begin
        mirror <= own + base;
        totals(2 * i + j) <= mirror + outer_count;
        bus_line(2 * i + j) <= '1' when (mirror mod 2) = 0 else '0';
      end block;
    end generate;
  end generate;
end architecture;
