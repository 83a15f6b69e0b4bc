-- A static loop range whose bound lies outside INTEGER fails as the loop starts; ranges inside it run.
entity tb is
end entity tb;
architecture sim of tb is
  type color is (red, green, blue);
  subtype down is integer range 3 downto 1;
begin
  process
    variable n : integer := 0;
  begin
    for k in -2147483648 to -2147483647 loop
      n := n + 1;
    end loop;
    for k in 2147483647 downto 2147483646 loop
      n := n + 1;
    end loop;
    for c in blue downto green loop
      n := n + 1;
    end loop;
    for k in down loop
      n := n + 1;
    end loop;
    report "ran " & integer'image(n);
    for k in 1 to 9223372036854775807 loop
      n := n + 1;
      exit when n = 20;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
