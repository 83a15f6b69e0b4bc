use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type record_t is record
    name  : string(1 to 8);
    len   : natural;
    qty   : integer;
    price : real;
    ok    : boolean;
  end record record_t;
  type record_array is array (natural range <>) of record_t;

  procedure skip_spaces(l : inout line) is
    variable c : character;
  begin
    while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
      read(l, c);
    end loop;
  end procedure skip_spaces;

  procedure read_field(l : inout line; value : out string; len : out natural) is
    variable c : character;
    variable n : natural := 0;
  begin
    value := (value'range => ' ');
    skip_spaces(l);
    while l'length > 0 loop
      read(l, c);
      exit when c = ',';
      n := n + 1;
      value(value'left + n - 1) := c;
    end loop;
    len := n;
  end procedure read_field;

  procedure expect_comma(l : inout line) is
    variable c : character;
  begin
    skip_spaces(l);
    if l'length > 0 then
      read(l, c);
      assert c = ',' report "expected a comma, found '" & c & "'" severity error;
    end if;
  end procedure expect_comma;
begin
  process
    file f : text;
    variable l : line;
    variable items : record_array(0 to 9);
    variable count : natural := 0;
    variable good : boolean;
    variable total : real := 0.0;
    variable line_no : natural := 0;
  begin
    file_open(f, "items.csv", write_mode);
    write(l, string'("name, qty, price, ok"));
    writeline(f, l);
    write(l, string'("bolt, 120, 0.25, TRUE"));
    writeline(f, l);
    write(l, string'("  nut,-3,0.1,FALSE"));
    writeline(f, l);
    write(l, string'(""));
    writeline(f, l);
    write(l, string'("washer ,  7 , 1.5E-1 , TRUE"));
    writeline(f, l);
    write(l, string'("gear, x, 2.0, TRUE"));
    writeline(f, l);
    file_close(f);

    file_open(f, "items.csv", read_mode);
    readline(f, l);
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      if l'length = 0 then
        report "line " & integer'image(line_no) & " is empty";
        next;
      end if;
      read_field(l, items(count).name, items(count).len);
      read(l, items(count).qty, good);
      if not good then
        report "line " & integer'image(line_no) & ": bad quantity for "
          & items(count).name(1 to items(count).len) severity warning;
        next;
      end if;
      expect_comma(l);
      read(l, items(count).price);
      expect_comma(l);
      read(l, items(count).ok);
      count := count + 1;
    end loop;
    file_close(f);

    for i in 0 to count - 1 loop
      report "[" & items(i).name(1 to items(i).len) & "] qty=" & integer'image(items(i).qty)
        & " price=" & real'image(items(i).price) & " ok=" & boolean'image(items(i).ok);
      total := total + real(items(i).qty) * items(i).price;
    end loop;
    report integer'image(count) & " items, total " & to_string(total, 3);
    wait;
  end process;
end architecture sim;
