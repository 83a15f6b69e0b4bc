library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal n : integer := 0;
  procedure end_test(code : integer) is
  begin
    report "ending with " & integer'image(code) & " at " & time'image(now);
    if code = 0 then std.env.finish; else std.env.finish(code); end if;
  end procedure;
begin
  clk <= not clk after 1 ns;
  process (clk) begin if rising_edge(clk) then n <= n + 1; end if; end process;
  watchdog : process
  begin
    wait for 1 us;
    report "watchdog fired" severity failure;
  end process;
  main : process
  begin
    wait until n = 17;
    report "resolution " & time'image(std.env.resolution_limit);
    end_test(n mod 5);
    wait;
  end process;
end architecture;
