-- String helpers that benches carry around: upper-casing, trimming, splitting a comma list into a list
-- of lines, integer'value, time'value and real-free parsing of fields, 'value of enumerations given in
-- any case, character class tests with 'pos, and a key=value configuration string applied to a model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package str_pkg is
  type line_array is array (natural range <>) of line;
  function to_upper(s : string) return string;
  function trim(s : string) return string;
  function count_char(s : string; c : character) return natural;
  function field(s : string; n : positive; sep : character := ',') return string;
  function is_digit(c : character) return boolean;
end package;

package body str_pkg is
  -- the same characters indexed from 1
  function from_one(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    return r;
  end function;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function trim(s : string) return string is
    variable first : integer := s'low;
    variable last : integer := s'high;
  begin
    while first <= last and s(first) = ' ' loop
      first := first + 1;
    end loop;
    while last >= first and s(last) = ' ' loop
      last := last - 1;
    end loop;
    return from_one(s(first to last));
  end function;

  function count_char(s : string; c : character) return natural is
    variable n : natural := 0;
  begin
    for i in s'range loop
      if s(i) = c then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function field(s : string; n : positive; sep : character := ',') return string is
    variable k : positive := 1;
    variable first : integer := s'low;
  begin
    for i in s'range loop
      if s(i) = sep then
        if k = n then
          return trim(s(first to i - 1));
        end if;
        k := k + 1;
        first := i + 1;
      end if;
    end loop;
    if k = n then
      return trim(s(first to s'high));
    end if;
    return "";
  end function;

  function is_digit(c : character) return boolean is
  begin
    return character'pos(c) >= character'pos('0') and character'pos(c) <= character'pos('9');
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.str_pkg.all;

entity tb is
  generic (CONFIG : string := "mode = Burst, count=3 , delay= 25 ns,pattern=1010, name = lane two");
end entity;

architecture sim of tb is
  type mode_t is (single, burst, stream);
  signal mode : mode_t := single;
  signal pattern : std_logic_vector(3 downto 0) := (others => '0');
  signal pulses : natural := 0;
begin
  process
    variable entries : line_array(1 to count_char(CONFIG, ',') + 1);
    variable key_end : natural;
    variable count : natural := 1;
    variable delay : time := 1 ns;
    variable key, value : line;
  begin
    report "entries " & integer'image(entries'length) & " upper """ & to_upper(field(CONFIG, 5)) & """";
    for i in entries'range loop
      entries(i) := new string'(field(CONFIG, i));
    end loop;
    for i in entries'range loop
      key_end := 0;
      for k in entries(i)'range loop
        if entries(i)(k) = '=' then
          key_end := k;
          exit;
        end if;
      end loop;
      declare_kv : if key_end = 0 then
        report "entry without '=': " & entries(i).all severity warning;
      else
        key := new string'(trim(entries(i)(1 to key_end - 1)));
        value := new string'(trim(entries(i)(key_end + 1 to entries(i)'high)));
        if key.all = "mode" then
          mode <= mode_t'value(value.all);
        elsif key.all = "count" then
          count := integer'value(value.all);
        elsif key.all = "delay" then
          delay := time'value(value.all);
        elsif key.all = "pattern" and value'length = pattern'length then
          for k in value'range loop
            pattern(pattern'high - (k - value'low)) <= '1' when value(k) = '1' else '0';
          end loop;
        else
          report "unknown key """ & key.all & """ = """ & value.all & """";
        end if;
        deallocate(key);
        deallocate(value);
      end if declare_kv;
    end loop;
    wait for 0 ns;
    report "mode " & mode_t'image(mode) & " count " & integer'image(count) & " delay " & time'image(delay)
      & " pattern " & to_string(pattern);
    for i in 1 to count loop
      wait for delay;
      pulses <= pulses + 1;
    end loop;
    wait for 0 ns;
    report "pulses " & integer'image(pulses) & " at " & time'image(now) & ", digit tests "
      & boolean'image(is_digit('7')) & boolean'image(is_digit('x'));
    for i in entries'range loop
      deallocate(entries(i));
    end loop;
    wait;
  end process;
end architecture;
