-- A two-dimensional array generic: generate over each dimension's range, with 'LENGTH(n) and 'RANGE(n).
package mats is
  type matrix is array (natural range <>, natural range <>) of integer;
end;

use work.mats.all;

entity grid is
  generic (m : matrix := ((1, 2, 3), (4, 5, 6)));
end;

architecture rtl of grid is
  function row_sum(x : matrix; r : natural) return integer is
    variable s : integer := 0;
  begin
    for c in x'range(2) loop
      s := s + x(r, c);
    end loop;
    return s;
  end;
begin
  rows : for r in m'range(1) generate
    p : process begin
      wait for (r + 1) * 1 ns;
      report "row " & integer'image(r) & " sum " & integer'image(row_sum(m, r)) & " of " &
             integer'image(m'length(2)) & " columns, " & integer'image(m'length(1)) & " rows";
      wait;
    end process;
  end generate;
  cols : for c in m'reverse_range(2) generate
    p : process begin
      wait for (c + 10) * 1 ns;
      report "col " & integer'image(c) & " top " & integer'image(m(m'low(1), c));
      wait;
    end process;
  end generate;
end;

use work.mats.all;

entity tb is end;

architecture a of tb is
begin
  u : entity work.grid;
end;
