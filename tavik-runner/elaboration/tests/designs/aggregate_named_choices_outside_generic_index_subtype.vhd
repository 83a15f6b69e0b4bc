-- A named aggregate without a constrained context takes its bounds from its choices, which must belong to
-- the index subtype of its type; here that subtype reads a generic, so the check is made at run time.
entity tb is
  generic (n : natural := 3);
end entity;
architecture a of tb is
  subtype addr_t is natural range 1 to n;
  type tbl_t is array (addr_t range <>) of integer;
  constant inside : tbl_t := (1 => 5, 2 => 6, 3 => 9);
  function total (x : tbl_t) return integer is
    variable s : integer := 0;
  begin
    for i in x'range loop
      s := s + x(i);
    end loop;
    return s;
  end function;
begin
  process
    variable low, high : integer;
  begin
    report "inside: " & integer'image(inside'left) & " to " & integer'image(inside'right) & " sum "
      & integer'image(total(inside));
    report "call: " & integer'image(total((2 => 4, 3 => 7)));
    low := 3;
    high := 2;
    report "null range: " & integer'image(total((low to high => 1)));
    high := n;
    report "run-time range: " & integer'image(total((low to high => 8)));
    report "outside: " & integer'image(total((2 => 1, 3 => 2, 4 => 3)));
    report "not reached";
    wait;
  end process;
end architecture;
