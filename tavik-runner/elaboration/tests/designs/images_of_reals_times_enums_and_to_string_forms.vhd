-- Text forms a bench prints: 'image of reals, times, enumerations, characters and integers,
-- to_string of vectors, booleans and times with units, and 'value back.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type state_t is (idle, load_data, shift_out, done);
  type small_t is range -5 to 5;
begin
  process
    variable st : state_t := shift_out;
    variable t : time := 1250 ps;
    variable v : std_logic_vector(0 to 5) := "01XZ-H";
    variable bv : bit_vector(7 downto 0) := x"A5";
    variable third : real := 1.0 / 3.0;
  begin
    report "reals: " & real'image(0.0) & " " & real'image(1.0) & " " & real'image(-1.5) & " "
      & real'image(3.14159) & " " & real'image(1.0e10) & " " & real'image(1.5e-7) & " " & real'image(123456.789);
    report "real'high: " & real'image(real'high) & " " & real'image(real'low);
    report "to_string of reals: " & to_string(2.5) & " " & to_string(third, 4) & " " & to_string(third * 300.0, "%8.3f");
    report "times: " & time'image(t) & " " & time'image(0 ns) & " " & time'image(3 us) & " " & time'image(-7 ps);
    report "to_string(t, ns) = " & to_string(t, ns) & ", to_string(1 ms, us) = " & to_string(1 ms, us);
    report "time'value: " & time'image(time'value("15 ns")) & ", to_string(now) = " & to_string(now);
    report "enum: " & state_t'image(st) & " pos " & integer'image(state_t'pos(st)) & " succ "
      & state_t'image(state_t'succ(st)) & " value " & state_t'image(state_t'value("LOAD_DATA"));
    report "state_t'high " & to_string(state_t'high) & ", left " & state_t'image(state_t'left);
    report "characters: " & character'image('a') & " " & character'image(' ') & " " & character'image(nul);
    report "std_logic: " & std_logic'image(v(2)) & " " & to_string(v) & " " & to_string(v(1));
    report "booleans: " & boolean'image(true) & " " & to_string(false) & " " & bit'image('1');
    report "integers: " & integer'image(integer'high) & " " & integer'image(integer'low) & " " & integer'image(-0);
    report "small: " & small_t'image(small_t'low) & " " & to_string(small_t'high);
    report "bit_vector: " & to_string(bv) & " hex " & to_hstring(bv) & " oct " & to_ostring(bv);
    report "slv hex with x: " & to_hstring(std_logic_vector'("10X1" & "0000")) & " " & to_hstring(std_logic_vector'("ZZZZ"));
    report "unsigned: " & to_string(to_unsigned(37, 7)) & " signed: " & to_hstring(to_signed(-37, 8));
    report "severity: " & severity_level'image(warning) & " " & to_string(failure);
    report "integer'value: " & integer'image(integer'value("  -42 ")) & " real'value: " & real'image(real'value("2.5e3"));
    wait for 3.5 ns;
    report "now = " & time'image(now) & " = " & to_string(now, ps);
    wait;
  end process;
end architecture sim;
