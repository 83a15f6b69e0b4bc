-- Images of TIME in several units and of a user physical type, string helpers (case, padding,
-- INTEGER'VALUE, slices through STRING'(...)), TEXTIO fields with JUSTIFIED and widths, and
-- HWRITE/OWRITE of vectors whose length is not a multiple of 3 or 4.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type distance is range 0 to 1e12
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
      km = 1000 m;
    end units;

  function upper(s : string) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function lower(s : string) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;

  function pad_left(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function;

  function trim(s : string) return string is
    variable lo : integer := s'left;
    variable hi : integer := s'right;
  begin
    while lo <= hi and s(lo) = ' ' loop
      lo := lo + 1;
    end loop;
    while hi >= lo and s(hi) = ' ' loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function;
begin
  process
    variable l : line;
    variable d : distance;
    constant csv : string := "  12, -7 ,300,  0042 ";
    variable first, total : integer := 0;
    variable word : string(1 to 11) := "Hello World";
    variable v5 : std_logic_vector(4 downto 0) := "10110";
    variable v7 : std_logic_vector(6 downto 0) := "1011001";
    variable v10 : bit_vector(9 downto 0) := "1101011110";
  begin
    report "times: " & time'image(1 ns) & " | " & time'image(1500 ps) & " | " & time'image(2 us + 3 ns)
      & " | " & time'image(7 ms) & " | " & time'image(1 sec) & " | " & time'image(2 min) & " | " & time'image(1 hr);
    report "time'value: " & time'image(time'value("250 ps")) & " " & time'image(time'value(" 3 us ")) & " "
      & integer'image(time'pos(5 ns));
    d := 3 km + 25 m + 4 cm + 7 mm;
    report "distance " & distance'image(d) & " = " & integer'image(d / 1 m) & " m rest "
      & distance'image(d mod 1 m) & "; 1 km'image " & distance'image(1 km) & " value "
      & distance'image(distance'value("12 cm")) & " pos " & integer'image(distance'pos(2 mm));
    report "upper '" & upper(word) & "' lower '" & lower(word) & "' mixed '" & upper(word(1 to 5)) & lower(word(6 to 11)) & "'";
    report "slice '" & string'(word(7 to 11)) & "' length " & integer'image(word(7 to 11)'length)
      & " padded '" & pad_left(integer'image(42), 6, '0') & "' '" & pad_left("abc", 2) & "'";

    first := csv'left;
    for i in csv'range loop
      if csv(i) = ',' or i = csv'right then
        if i = csv'right then
          total := total + integer'value(csv(first to i));
          report "field '" & trim(csv(first to i)) & "'";
        else
          total := total + integer'value(csv(first to i - 1));
          report "field '" & trim(csv(first to i - 1)) & "'";
        end if;
        first := i + 1;
      end if;
    end loop;
    report "csv total " & integer'image(total);

    write(l, string'("["));
    write(l, string'("left"), left, 8);
    write(l, string'("|"));
    write(l, string'("right"), right, 8);
    write(l, string'("|"));
    write(l, -123, right, 6);
    write(l, string'("|"));
    write(l, 45, left, 5);
    write(l, string'("|"));
    write(l, true, right, 7);
    write(l, string'("|"));
    write(l, 'x', left, 3);
    write(l, string'("|"));
    write(l, 12 ns, right, 10, ps);
    write(l, string'("|"));
    write(l, 3.25, right, 9, 3);
    write(l, string'("|"));
    write(l, string'("toolong"), right, 3);
    write(l, string'("]"));
    writeline(output, l);

    hwrite(l, v5);
    write(l, ' ');
    hwrite(l, v7);
    write(l, ' ');
    hwrite(l, v10);
    write(l, ' ');
    owrite(l, v5);
    write(l, ' ');
    owrite(l, v7);
    write(l, ' ');
    owrite(l, v10);
    write(l, ' ');
    hwrite(l, v7, right, 6);
    write(l, ' ');
    owrite(l, v10, left, 6);
    write(l, '|');
    writeline(output, l);
    report "to_hstring " & to_hstring(v5) & " " & to_hstring(v7) & " " & to_ostring(v5) & " " & to_ostring(v7)
      & " " & to_hstring(v10) & " " & to_ostring(v10);
    v7 := "1X1Z001";
    report "with metavalues: " & to_hstring(v7) & " " & to_ostring(v7);
    wait;
  end process;
end architecture;
