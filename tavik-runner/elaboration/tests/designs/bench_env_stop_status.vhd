-- A test bench that counts its checks and stops with a status telling whether any failed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      if count = 10 then -- wraps one short
        count <= (others => '0');
      else
        count <= count + 1;
      end if;
    end if;
  end process;

  checker : process
    variable errors : natural := 0;
  begin
    for cycle in 1 to 14 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      if to_integer(count) /= cycle mod 12 then
        report "cycle " & integer'image(cycle) & ": count " & integer'image(to_integer(count)) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "checks done at " & time'image(now) & " with " & integer'image(errors) & " errors";
    std.env.stop(errors);
    report "not reached" severity failure;
    wait;
  end process;
end architecture sim;
