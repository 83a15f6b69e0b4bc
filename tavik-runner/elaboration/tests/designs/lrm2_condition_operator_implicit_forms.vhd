library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sel : std_ulogic := '0';
  signal ok : bit := '1';
  signal y : character := ' ';
  signal n : natural := 0;
begin
  y <= 'a' when sel else 'b';
  n <= 1 when ok else 2;
  assert ok report "ok dropped" severity note;

  process
  begin
    wait for 1 ns;
    assert y = 'b';
    sel <= 'H';
    wait for 1 ns;
    assert y = 'a';
    assert sel;
    sel <= 'Z';
    wait for 1 ns;
    assert y = 'b';
    assert not sel report "not 'Z' is 'X', which is no condition" severity note;
    ok <= '0';
    wait for 1 ns;
    report "implicit " & y & " " & integer'image(n);
    wait;
  end process;
end architecture sim;
