package chk is
  function checked_log2(n : positive) return natural;
end package;
package body chk is
  function checked_log2(n : positive) return natural is
    variable r : natural := 0;
    variable v : positive := 1;
  begin
    while v < n loop v := v * 2; r := r + 1; end loop;
    assert v = n report "depth " & integer'image(n) & " is not a power of two" severity warning;
    return r;
  end function;
end package body;

use work.chk.all;
entity fifo is
  generic (DEPTH : positive := 8; AW : natural := checked_log2(DEPTH));
begin
  assert AW < 10 report "address too wide: " & integer'image(AW) severity error;
end entity;
architecture a of fifo is
  constant SLOTS : natural := 2**AW;
begin
  process begin
    report "DEPTH=" & integer'image(DEPTH) & " AW=" & integer'image(AW) & " SLOTS=" & integer'image(SLOTS);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture s of tb is
begin
  f1 : entity work.fifo;
  f2 : entity work.fifo generic map (DEPTH => 12);
  f3 : entity work.fifo generic map (DEPTH => 2000);
  f4 : entity work.fifo generic map (16, 3);
end architecture;
