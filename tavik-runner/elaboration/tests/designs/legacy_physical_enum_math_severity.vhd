-- A bench in the older style that reports with string concatenation: a
-- user physical type for resistance, 'image and 'value of an enumeration,
-- 'high/'low/'left of ranges, ieee.math_real for a sine table, and a
-- failure at the end that sets the exit status.
library ieee;
use ieee.math_real.all;

entity tb is
end tb;

architecture behav of tb is
  type resistance is range 0 to 1e9
    units
      ohm;
      kohm = 1000 ohm;
      mohm = 1000 kohm;
    end units;
  type colour is (black, brown, red, orange, yellow, green, blue, violet, grey, white);
  subtype digit_colour is colour range brown to white;
  type byte_index is range 7 downto 0;
  type sample_table is array (0 to 7) of integer;

  function band_value (c : colour) return resistance is
  begin
    return colour'pos(c) * 1 ohm;
  end function;

  function sine_table return sample_table is
    variable t : sample_table;
  begin
    for i in t'range loop
      t(i) := integer(round(100.0 * sin(2.0 * MATH_PI * real(i) / 8.0)));
    end loop;
    return t;
  end function;

  constant sines : sample_table := sine_table;
begin
  process
    variable r : resistance;
    variable c : colour;
    variable x : real;
  begin
    r := (band_value(yellow) * 10 + band_value(violet)) * 100;
    report "yellow violet red = " & resistance'image(r) & " = "
      & integer'image(r / 1 kohm) & " kohm";
    r := 2 mohm + 200 kohm;
    report "2.2 Mohm is " & resistance'image(r);
    c := colour'value("orange");
    report "orange has position " & integer'image(colour'pos(c))
      & ", next " & colour'image(colour'succ(c)) & ", before " & colour'image(colour'pred(c));
    c := colour'value("  Blue ");
    report "value of padded Blue is " & colour'image(c);
    report "digit colours " & colour'image(digit_colour'low) & " to " & colour'image(digit_colour'high)
      & ", left " & colour'image(digit_colour'left);
    report "byte index left " & byte_index'image(byte_index'left) & ", low "
      & byte_index'image(byte_index'low) & ", high " & integer'image(integer(byte_index'high));
    for i in sines'range loop
      report "sine(" & integer'image(i) & ") = " & integer'image(sines(i));
    end loop;
    x := sqrt(2.0);
    report "sqrt 2 floor x1000 = " & integer'image(integer(floor(x * 1000.0)))
      & ", round x1000 = " & integer'image(integer(round(x * 1000.0)))
      & ", ceil = " & real'image(ceil(x));
    assert x < 1.5 report "sqrt(2) below 1.5 as expected" severity note;
    assert x > 1.5 report "this is only a warning" severity warning;
    assert false report "an error is counted but the run goes on" severity error;
    report "still running at " & time'image(now);
    wait for 3 us;
    report "fatal check at " & time'image(now) severity failure;
    report "not reached";
    wait;
  end process;
end behav;
