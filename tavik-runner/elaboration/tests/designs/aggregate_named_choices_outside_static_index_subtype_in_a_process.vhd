-- In sequential code a named aggregate whose choices leave a static index subtype is only warned of by
-- analysis; its evaluation fails the check of its bounds against that subtype.
entity tb is end entity;
architecture a of tb is
  subtype addr_t is natural range 1 to 3;
  type tbl_t is array (addr_t range <>) of integer;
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
  begin
    report "inside: " & integer'image(total((2 => 4, 3 => 7)));
    report "outside: " & integer'image(total((2 => 1, 3 => 2, 4 => 3)));
    wait;
  end process;
end architecture;
