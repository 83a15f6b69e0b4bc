library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal s, t : std_logic_vector(1 downto 0) := "00";
  signal n : integer := 0;
begin
  process
    variable v : integer;
    variable w : std_logic_vector(3 downto 0);
    variable c : character;
  begin
    for i in 0 to 4 loop
      v := 10 when i = 0 else 20 when i = 1 else 30 when i < 4 else -1;
      with i select c := 'z' when 0, 'o' when 1, 't' when 2 | 3, '?' when others;
      with i select w := "0001" when 0, "0010" when 1, "1111" when others;
      with i select s <= "01" when 0 | 1, "10" after 1 ns when 2, unaffected when others;
      t <= "11" when i = 1 else "00" after 2 ns when i = 2 else unaffected;
      n <= i * 2 when i > 2;
      wait for 1 ns;
      report integer'image(i) & ": " & integer'image(v) & " " & c & " " & to_string(w) & " " & to_string(s) & " " & to_string(t) & " " & integer'image(n);
    end loop;
    wait for 2 ns;
    report to_string(s) & " " & to_string(t);
    wait;
  end process;
end;
