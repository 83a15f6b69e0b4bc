library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable errors : integer := 0;
  shared variable checks : natural := 0;
  signal clk : std_logic := '0';

  procedure check(got, want : integer; what : string) is
  begin
    checks := checks + 1;
    if got /= want then
      errors := errors + 1;
      report what & " got " & integer'image(got) & " want " & integer'image(want) severity error;
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns when now < 100 ns;

  p1 : process (clk)
    variable n : integer := 0;
  begin
    if rising_edge(clk) then
      n := n + 1;
      check(n * 2, n + n, "double");
    end if;
  end process;

  p2 : process (clk)
    variable n : integer := 0;
  begin
    if falling_edge(clk) then
      n := n + 1;
      check(n mod 4, n rem 4, "mod");
      if n = 3 then
        check(n, 4, "planted");
      end if;
    end if;
  end process;

  process
  begin
    wait for 200 ns;
    report "checks " & integer'image(checks) & " errors " & integer'image(errors);
    wait;
  end process;
end architecture;
