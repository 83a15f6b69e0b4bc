-- 'SUBTYPE of a slice, by a range or by a subtype name, has the slice's index range.
entity tb is end;
architecture a of tb is
  subtype hi_t is integer range 2 to 3;
  type arr is array (natural range <>) of integer;
begin
  process
    variable a : arr(0 to 7) := (others => 3);
  begin
    report integer'image(a(2 to 5)'subtype'length) & " " & integer'image(a(2 to 5)'subtype'low);
    report integer'image(a(hi_t)'subtype'left) & " " & integer'image(a(hi_t)'subtype'length);
    report integer'image(a(5 to 6)'subtype'right);
    for i in a(1 to 3)'subtype'range loop
      report "index " & integer'image(i);
    end loop;
    wait;
  end process;
end;
