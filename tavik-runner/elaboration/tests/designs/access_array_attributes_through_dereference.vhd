-- Array attributes of access values: the prefix names the designated array, also through `.all` of an
-- access to an access value and through a record element of an access type.
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
  type line_box is access line;
  type holder is record
    text : line;
    count : natural;
  end record;
begin
  process
    variable l : line := new string'("deep");
    variable lp : line_box;
    variable h : holder;
    variable total : natural := 0;
  begin
    lp := new line'(l);
    h.text := new string'("record");
    report lp.all.all & integer'image(lp.all'length) & integer'image(lp.all'high);
    for i in lp.all'range loop
      total := total + character'pos(lp.all(i));
    end loop;
    report "sum " & integer'image(total) & " left " & integer'image(lp.all'left);
    report h.text.all & integer'image(h.text'length) & " " & boolean'image(h.text'ascending);
    for i in h.text'reverse_range loop
      write(l, h.text(i));
    end loop;
    report l.all & integer'image(l'length);
    wait;
  end process;
end architecture;
