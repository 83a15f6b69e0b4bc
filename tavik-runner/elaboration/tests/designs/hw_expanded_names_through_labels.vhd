-- Expanded names through statement labels: a block's own signals shadowing the architecture's, read as
-- block.signal in conditions, process variables as process.variable, and nested loops whose parameters
-- share a name, told apart by their loop labels.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : integer := 100;
  signal clk : std_logic := '0';
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  counter : block
    signal count : integer := 0;
    signal wrapped : natural := 0;
  begin
    count <= (counter.count + 3) mod 10 when rising_edge(clk) and counter.count < 1000;
    wrapped <= wrapped + 1 when rising_edge(clk) and counter.count >= 7;

    monitor : process
      variable samples : natural := 0;
      variable total : integer := 0;
    begin
      for n in 1 to 8 loop
        wait until rising_edge(clk);
        monitor.samples := monitor.samples + 1;
        monitor.total := monitor.total + counter.count;
      end loop;
      wait for 1 ns;
      report "inner count " & integer'image(counter.count) & " outer count " & integer'image(sim.count)
        & " samples " & integer'image(monitor.samples) & " total " & integer'image(monitor.total)
        & " wraps " & integer'image(counter.wrapped);
      wait;
    end process;
  end block;

  table : process
    type grid_t is array (0 to 3, 0 to 3) of natural;
    variable grid : grid_t;
    variable trace : string(1 to 16);
    variable k : natural := 1;
  begin
    rows : for i in 0 to 3 loop
      cols : for i in 0 to 3 loop
        table.grid(rows.i, cols.i) := rows.i * 4 + cols.i;
        next rows when cols.i > rows.i;
        trace(k) := character'val(character'pos('a') + table.grid(rows.i, cols.i) mod 26);
        k := k + 1;
      end loop cols;
    end loop rows;
    report "lower triangle " & trace(1 to k - 1) & " corner " & integer'image(grid(3, 3));
    wait for 200 ns;
    finished <= true;
    wait;
  end process;
end architecture;
