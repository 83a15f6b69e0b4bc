library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic := '0';
  signal n : integer := 0;
  signal mode : integer := 0;
begin
  s <= '1';
  n <= 5;
  process
  begin
    wait for 1 ns;
    report std_logic'image(s) & " " & integer'image(n);
    s <= force 'Z' when mode = 0 else 'X';
    with mode select n <= force 10 when 0, 20 when others;
    wait for 1 ns;
    report std_logic'image(s) & " " & integer'image(n);
    mode <= 1; wait for 1 ns;
    s <= force 'Z' when mode = 0 else 'X';
    with mode select n <= force 10 when 0, 20 when others;
    wait for 1 ns;
    report std_logic'image(s) & " " & integer'image(n);
    s <= release; n <= release;
    wait for 1 ns;
    report std_logic'image(s) & " " & integer'image(n);
    wait;
  end process;
end;
