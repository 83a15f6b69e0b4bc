-- A test bench's main process checks a counter in a loop and finishes the run from inside the loop, with
-- exit status 3, once the counter reaches 7; the checker process beside it on the same clock reports each
-- rising edge it sees, up to the one of the finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  main : process
    variable edges : natural := 0;
    variable weight : integer := 1;
  begin
    loop
      wait until rising_edge(clk);
      edges := edges + 1;
      weight := weight * 2 - 1 + edges;
      if to_integer(count) = 7 then
        report "finishing after " & integer'image(edges) & " edges, weight " & integer'image(weight);
        std.env.finish(3);
      end if;
    end loop;
  end process;

  checker : process
  begin
    wait until rising_edge(clk);
    report "checker sees count " & integer'image(to_integer(count));
  end process;
end architecture;
