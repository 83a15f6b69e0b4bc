library ieee;
use ieee.std_logic_1164.all;

package units_pkg is
  type frequency is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  type state_t is ('i', 'r', idle, busy_wait, 'Z');
  type log_t is protected
    procedure note(s : string);
    impure function where return string;
  end protected;
  function period_of(f : frequency) return time;
end package;

package body units_pkg is
  type log_t is protected body
    variable count : natural := 0;
    procedure note(s : string) is
    begin
      count := count + 1;
      report "note #" & integer'image(count) & " " & s;
    end procedure;
    impure function where return string is
    begin
      return count'path_name;
    end function;
  end protected body;

  function period_of(f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.units_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    a : std_logic;
    b : std_logic_vector(1 downto 0);
  end record;
  signal p : pair_t := ('0', "00");
  signal arr : std_logic_vector(3 downto 0) := "0000";
  shared variable lg : log_t;
  constant F : frequency := 12 MHz + 500 kHz;
begin
  p.a <= '1' after 3 ns;
  p.b <= "10" after 7 ns;
  arr(2) <= '1' after 4 ns, '0' after 6 ns;
  process
    variable s : state_t := 'r';
    variable fv : frequency := F;
  begin
    report "F " & frequency'image(F) & " " & to_string(fv) & " in kHz " & integer'image(F / 1 kHz) & " value " & frequency'image(frequency'value("3 MHz")) & " period " & time'image(period_of(F));
    report "states " & state_t'image(s) & " " & state_t'image(state_t'succ(s)) & " " & state_t'image(state_t'high) & " pos " & integer'image(state_t'pos('Z')) & " val " & state_t'image(state_t'value("BUSY_WAIT")) & " " & state_t'image(state_t'value("'i'"));
    report "chars " & character'image(character'val(65)) & " " & character'image(''') & " " & integer'image(character'pos(character'high)) & " ints " & integer'image(-17) & " " & integer'image(integer'low);
    report "reals " & real'image(-0.0) & " " & real'image(1.0e10) & " " & real'image(123.456) & " " & real'image(1.0 / 3.0) & " " & real'image(real'low);
    report "times " & time'image(1.5 ns) & " " & time'image(-2 us) & " " & to_string(1234567 fs, ps) & " " & to_string(2 ms, us) & " " & time'image(time'high);
    lg.note("at " & time'image(now) & " from " & lg.where);
    wait for 10 ns;
    report "p'last_event " & time'image(p'last_event) & " p.a'last_event " & time'image(p.a'last_event) & " arr'last_event " & time'image(arr'last_event) & " arr(2)'last_value " & std_logic'image(arr(2)'last_value) & " arr'last_value " & to_string(arr'last_value);
    report "p'last_value.b " & to_string(p'last_value.b) & " p'stable(2 ns) " & boolean'image(p'stable(2 ns)) & " p'stable(4 ns) " & boolean'image(p'stable(4 ns));
    lg.note("done");
    wait;
  end process;
end architecture;
