library ieee; use ieee.std_logic_1164.all;
entity chk is
  port (a : in std_logic);
  procedure note_it(signal s : in std_logic) is
  begin
    report "chk sees " & std_logic'image(s);
  end procedure;
begin
  note_it(a);
  assert a /= 'X' report "a is X" severity warning;
end;
architecture a of chk is begin end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal v : std_logic_vector(1 downto 0) := "00";
  signal hi, lo : std_logic;
  signal s : boolean := false;
  signal a : std_logic := '0';
begin
  hi <= v(1) when s else '1'; lo <= v(0) when s else '1';
  u : entity work.chk port map (a);
  process begin
    wait for 1 ns; report std_logic'image(hi) & std_logic'image(lo);
    v <= "01"; s <= true; wait for 1 ns; report std_logic'image(hi) & std_logic'image(lo);
    a <= 'X'; wait for 1 ns;
    wait;
  end process;
end;
