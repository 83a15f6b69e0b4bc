-- A time's unit and a boolean literal are words: the word read ends where an identifier would end, so a
-- unit or literal that runs on into letters, digits or an underscore before one names nothing and READ
-- fails without taking anything from the line. Punctuation, blanks and a lone underscore end the word.
use std.textio.all;

entity tb is
end entity tb;

architecture test of tb is
  type time_case is record
    text : string(1 to 8);
    good : boolean;
    value : time;
    rest : natural;
  end record;
  type time_cases is array (positive range <>) of time_case;
  constant TIMES : time_cases := (
    ("1 ns    ", true, 1 ns, 4),
    ("1 ns1   ", false, 0 fs, 8),
    ("2 fs9   ", false, 0 fs, 8),
    ("3 min1  ", false, 0 fs, 8),
    ("4 ns_x  ", false, 0 fs, 8),
    ("5 nsec  ", false, 0 fs, 8),
    ("6 ns_   ", true, 6 ns, 4),
    ("7 us,8  ", true, 7 us, 4),
    ("8 ps;   ", true, 8 ps, 4),
    ("9 ms-1  ", true, 9 ms, 4),
    ("10 sec.5", true, 10 sec, 2));

  type boolean_case is record
    text : string(1 to 7);
    good : boolean;
    value : boolean;
    rest : natural;
  end record;
  type boolean_cases is array (positive range <>) of boolean_case;
  constant BOOLEANS : boolean_cases := (
    ("TRUE   ", true, true, 3),
    ("true1  ", false, false, 7),
    ("False_x", false, false, 7),
    ("FALSE9 ", false, false, 7),
    ("false_ ", true, false, 2),
    ("true,1 ", true, true, 3),
    (" false.", true, false, 1));
begin
  process
    variable l : line;
    -- A failed read leaves the default of an out parameter, TIME'LEFT and FALSE, in these.
    variable t : time;
    variable b : boolean;
    variable good : boolean;
    variable failures : natural := 0;
    variable report_line : line;
  begin
    for i in TIMES'range loop
      l := new string'(TIMES(i).text);
      read(l, t, good);
      write(report_line, '"' & TIMES(i).text & '"');
      write(report_line, string'(" good "));
      write(report_line, good, left, 6);
      if good then
        write(report_line, t, right, 8, ps);
      else
        write(report_line, string'("-"), right, 8);
      end if;
      write(report_line, string'(" rest "));
      write(report_line, l'length);
      writeline(output, report_line);
      if good /= TIMES(i).good or (good and t /= TIMES(i).value) or l'length /= TIMES(i).rest then
        failures := failures + 1;
      end if;
      deallocate(l);
    end loop;
    for i in BOOLEANS'range loop
      l := new string'(BOOLEANS(i).text);
      read(l, b, good);
      write(report_line, '"' & BOOLEANS(i).text & '"');
      write(report_line, string'(" good "));
      write(report_line, good, left, 6);
      if good then
        write(report_line, b, right, 6);
      else
        write(report_line, string'("-"), right, 6);
      end if;
      write(report_line, string'(" rest "));
      write(report_line, l'length);
      writeline(output, report_line);
      if good /= BOOLEANS(i).good or (good and b /= BOOLEANS(i).value) or l'length /= BOOLEANS(i).rest then
        failures := failures + 1;
      end if;
      deallocate(l);
    end loop;
    assert failures = 0 report integer'image(failures) & " cases read wrong" severity failure;
    report "done";
    -- Without GOOD a failed read is an error that ends the run.
    l := new string'("12 ns2");
    read(l, t);
    report "not reached";
    wait;
  end process;
end architecture test;
