library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal a, b : std_logic := '0';
begin
  process
    variable r : std_logic;
  begin
    a <= '-'; b <= '1';
    wait for 1 ns;
    r := a ?< b;
    report "r " & std_logic'image(r) & " " & std_logic'image(b ?>= a) & " " & std_logic'image(a ?= b);
    a <= '1'; b <= '0';
    wait for 1 ns;
    report "r2 " & std_logic'image(a ?> b) & " " & std_logic'image(a ?<= b);
    wait;
  end process;
end;
