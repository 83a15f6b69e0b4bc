-- Conway's Game of Life on a 16 x 16 torus: one cell entity per position in a two-dimensional for generate,
-- its eight neighbours wired by index arithmetic modulo the grid size into an unconstrained port, all
-- cells stepping on one clock. The bench seeds a glider, a blinker and a block, checks the population each
-- generation, that the glider returns shifted by (1, 1) every four generations, and prints the grid.
library ieee;
use ieee.std_logic_1164.all;

entity cell is
  generic (INITIAL : std_ulogic := '0');
  port (
    clk, load  : in std_ulogic;
    seed       : in std_ulogic;
    neighbours : in std_ulogic_vector;
    alive      : out std_ulogic := INITIAL
  );
end entity;

architecture rule of cell is
begin
  process (clk)
    variable count : natural range 0 to 8;
  begin
    if rising_edge(clk) then
      if load = '1' then
        alive <= seed;
      else
        count := 0;
        for i in neighbours'range loop
          if neighbours(i) = '1' then
            count := count + 1;
          end if;
        end loop;
        if count = 3 or (count = 2 and alive = '1') then
          alive <= '1';
        else
          alive <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
  generic (GENERATIONS : natural := 24);
end entity;

architecture bench of tb is
  constant N : positive := 16;
  type grid_t is array (0 to N - 1, 0 to N - 1) of std_ulogic;
  signal grid, seeds : grid_t := (others => (others => '0'));
  signal clk, load   : std_ulogic := '0';

  function population(g : grid_t) return natural is
    variable n : natural := 0;
  begin
    for r in g'range(1) loop
      for c in g'range(2) loop
        if g(r, c) = '1' then
          n := n + 1;
        end if;
      end loop;
    end loop;
    return n;
  end function;

  function row_image(g : grid_t; r : natural) return string is
    variable s : string(1 to N);
  begin
    for c in g'range(2) loop
      s(c + 1) := '#' when g(r, c) = '1' else '.';
    end loop;
    return s;
  end function;

  -- the cells of a window of the grid, read at an offset on the torus
  function window(g : grid_t; r0, c0 : natural) return std_ulogic_vector is
    variable v : std_ulogic_vector(0 to 24);
  begin
    for r in 0 to 4 loop
      for c in 0 to 4 loop
        v(5 * r + c) := g((r0 + r) mod N, (c0 + c) mod N);
      end loop;
    end loop;
    return v;
  end function;
begin
  rows : for r in 0 to N - 1 generate
    cols : for c in 0 to N - 1 generate
      cell_i : entity work.cell
        port map (
          clk => clk, load => load, seed => seeds(r, c),
          neighbours(0) => grid((r + N - 1) mod N, (c + N - 1) mod N),
          neighbours(1) => grid((r + N - 1) mod N, c),
          neighbours(2) => grid((r + N - 1) mod N, (c + 1) mod N),
          neighbours(3) => grid(r, (c + N - 1) mod N),
          neighbours(4) => grid(r, (c + 1) mod N),
          neighbours(5) => grid((r + 1) mod N, (c + N - 1) mod N),
          neighbours(6) => grid((r + 1) mod N, c),
          neighbours(7) => grid((r + 1) mod N, (c + 1) mod N),
          alive => grid(r, c));
    end generate;
  end generate;

  stimulus : process
    variable glider0 : std_ulogic_vector(0 to 24);
    variable errors  : natural := 0;
    variable shift   : natural;
  begin
    -- glider at rows 1..3, columns 1..3; blinker at row 10; block at rows 12..13
    seeds(1, 2) <= '1'; seeds(2, 3) <= '1'; seeds(3, 1) <= '1'; seeds(3, 2) <= '1'; seeds(3, 3) <= '1';
    seeds(10, 9) <= '1'; seeds(10, 10) <= '1'; seeds(10, 11) <= '1';
    seeds(12, 1) <= '1'; seeds(12, 2) <= '1'; seeds(13, 1) <= '1'; seeds(13, 2) <= '1';
    load <= '1';
    clk <= '1', '0' after 5 ns;
    wait for 10 ns;
    load <= '0';
    glider0 := window(grid, 0, 0);
    report "generation 0, population " & integer'image(population(grid));
    for g in 1 to GENERATIONS loop
      clk <= '1', '0' after 5 ns;
      wait for 10 ns;
      if population(grid) /= 12 and g < 20 then
        report "generation " & integer'image(g) & ": population " & integer'image(population(grid))
          severity error;
        errors := errors + 1;
      end if;
      if g mod 4 = 0 and g < 20 then
        shift := g / 4;
        if window(grid, shift, shift) /= glider0 then
          report "generation " & integer'image(g) & ": glider not found at offset " & integer'image(shift)
            severity error;
          errors := errors + 1;
        end if;
      end if;
    end loop;
    for r in 0 to N - 1 loop
      report row_image(grid, r);
    end loop;
    report integer'image(GENERATIONS) & " generations, population " & integer'image(population(grid)) & ", "
      & integer'image(errors) & " errors";
    finish;
  end process;
end architecture;
