-- Text forms of reals and times a log formatter relies on: to_string with
-- digits and with a format, real'image at the extremes, time'image and
-- to_string with a unit, and reading the strings back with 'value.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type real_vec is array (natural range <>) of real;
  constant samples : real_vec := (0.0, 1.0, -0.5, 123.456, 1.0e-7, 2.5e12, 1.0 / 7.0);
begin
  process
    variable back : real;
    variable bad : natural := 0;
    variable elapsed : time := 100 sec;
    constant folded : string := to_string(100 sec, min);
    variable l : line;
  begin
    for i in samples'range loop
      report integer'image(i) & ": image " & real'image(samples(i)) & " digits2 " &
        to_string(samples(i), 2) & " fmt " & to_string(samples(i), "%10.3f") & " e " &
        to_string(samples(i), "%.4e");
      back := real'value(real'image(samples(i)));
      if back /= samples(i) then
        bad := bad + 1;
        report "real image does not round trip: " & real'image(samples(i)) severity error;
      end if;
    end loop;
    report "real'high " & real'image(real'high) & " low " & real'image(real'low);
    report "to_string(3.0,0) " & to_string(3.0, 0) & " to_string(-2.76,1) " & to_string(-2.76, 1);
    report "value with spaces " & real'image(real'value("  -1.25e2  ")) & " " &
      real'image(real'value("16#F.8#"));
    report "times " & time'image(1 ns) & " " & time'image(-3 us) & " " & time'image(0 ns) & " " &
      to_string(1500 ps) & " " & to_string(2500 ns, us) & " " & to_string(7 ns, ps);
    report "time values " & time'image(time'value("4 ms")) & " " & time'image(time'value(" 12  ns ")) &
      " " & time'image(time'value("1.5 ns"));
    report "time ratio " & integer'image(1 ms / 3 us) & " mod " & time'image(1 ms mod 3 us) &
      " rem " & time'image((-10 ns) rem 3 ns) & " real " & real'image(real(3 ns / 1 ps) * 0.5);
    report "integer images " & integer'image(integer'low) & " " & integer'image(-0) & " " &
      integer'image(integer'value("1_000")) & " " & integer'image(integer'value("2#1010#")) &
      " " & integer'image(integer'value("16#7f#"));
    -- a fraction that does not end is cut after 40 digits, statically and at run time alike
    if to_string(elapsed, min) /= folded then
      bad := bad + 1;
      report "run-time text " & to_string(elapsed, min) & " differs from " & folded severity error;
    end if;
    write(l, elapsed, left, 0, min);
    report "elapsed " & l.all & " or " & to_string(elapsed, hr) & " or " & to_string(elapsed, sec);
    report "round trips failed " & integer'image(bad);
    wait;
  end process;
end architecture;
