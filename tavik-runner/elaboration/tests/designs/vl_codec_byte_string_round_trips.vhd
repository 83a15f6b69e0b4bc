library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package codec_pkg is
  function encode(v : integer) return string;
  function decode(s : string) return integer;
  function encode(v : boolean) return string;
  function decode(s : string) return boolean;
  function encode(v : std_ulogic_vector) return string;
  function decode(s : string) return std_ulogic_vector;
  function encode(v : real) return string;
  function decode(s : string) return real;
  function encode(v : time) return string;
  function decode(s : string) return time;
  function encode_str(v : string) return string;
  function decode_str(s : string) return string;
  function hex(s : string) return string;
end package;

package body codec_pkg is
  function encode(v : integer) return string is
    variable r : string(1 to 4);
    variable u : integer := v;
    variable b : integer;
  begin
    for i in 4 downto 1 loop
      b := u mod 256;
      r(i) := character'val(b);
      u := (u - b) / 256;
    end loop;
    return r;
  end function;

  function decode(s : string) return integer is
    alias a : string(1 to 4) is s;
    variable r : integer;
  begin
    r := character'pos(a(1));
    if r >= 128 then
      r := r - 256;
    end if;
    for i in 2 to 4 loop
      r := r * 256 + character'pos(a(i));
    end loop;
    return r;
  end function;

  function encode(v : boolean) return string is
  begin
    return (1 => character'val(boolean'pos(v)));
  end function;

  function decode(s : string) return boolean is
  begin
    return boolean'val(character'pos(s(s'left)));
  end function;

  function encode(v : std_ulogic_vector) return string is
    variable r : string(1 to v'length + 4);
    alias n : std_ulogic_vector(1 to v'length) is v;
  begin
    r(1 to 4) := encode(v'length);
    for i in n'range loop
      r(4 + i) := character'val(std_ulogic'pos(n(i)) + character'pos('0'));
    end loop;
    return r;
  end function;

  function decode(s : string) return std_ulogic_vector is
    alias a : string(1 to s'length) is s;
    constant n : natural := decode(a(1 to 4));
    variable r : std_ulogic_vector(n - 1 downto 0);
  begin
    for i in 0 to n - 1 loop
      r(n - 1 - i) := std_ulogic'val(character'pos(a(5 + i)) - character'pos('0'));
    end loop;
    return r;
  end function;

  -- sign, exponent and a 52-bit mantissa in two halves
  function encode(v : real) return string is
    variable m : real := abs v;
    variable e : integer := 0;
    variable hi, lo : integer;
    variable frac : real;
  begin
    if m = 0.0 then
      return character'val(2) & encode(integer'(0)) & encode(integer'(0)) & encode(integer'(0));
    end if;
    e := integer(floor(log2(m)));
    frac := m / 2.0 ** e - 1.0;
    if frac < 0.0 then
      e := e - 1;
      frac := m / 2.0 ** e - 1.0;
    elsif frac >= 1.0 then
      e := e + 1;
      frac := m / 2.0 ** e - 1.0;
    end if;
    frac := frac * 2.0 ** 26;
    hi := integer(floor(frac));
    lo := integer(floor((frac - real(hi)) * 2.0 ** 26));
    return encode(v < 0.0) & encode(e) & encode(hi) & encode(lo);
  end function;

  function decode(s : string) return real is
    alias a : string(1 to 13) is s;
    constant sign : natural := character'pos(a(1));
    constant e : integer := decode(a(2 to 5));
    constant hi : integer := decode(a(6 to 9));
    constant lo : integer := decode(a(10 to 13));
    variable m : real;
  begin
    if sign = 2 then
      return 0.0;
    end if;
    m := (1.0 + (real(hi) + real(lo) / 2.0 ** 26) / 2.0 ** 26) * 2.0 ** e;
    if sign = 1 then
      return -m;
    end if;
    return m;
  end function;

  -- times split into a count of 2**30 fs and a remainder
  function encode(v : time) return string is
    constant unit : time := 2 ** 30 * 1 fs;
    constant hi : integer := v / unit;
    constant lo : integer := (v - hi * unit) / 1 fs;
  begin
    return encode(hi) & encode(lo);
  end function;

  function decode(s : string) return time is
    alias a : string(1 to 8) is s;
  begin
    return integer'(decode(a(1 to 4))) * (2 ** 30 * 1 fs) + integer'(decode(a(5 to 8))) * 1 fs;
  end function;

  function encode_str(v : string) return string is
  begin
    return encode(v'length) & v;
  end function;

  function decode_str(s : string) return string is
    alias a : string(1 to s'length) is s;
  begin
    return a(5 to 4 + decode(a(1 to 4)));
  end function;

  function hex(s : string) return string is
    variable r : string(1 to 2 * s'length);
    variable k : natural := 1;
    constant digits : string(1 to 16) := "0123456789abcdef";
  begin
    for i in s'range loop
      r(k) := digits(character'pos(s(i)) / 16 + 1);
      r(k + 1) := digits(character'pos(s(i)) mod 16 + 1);
      k := k + 2;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.codec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type int_list is array (natural range <>) of integer;
  constant ints : int_list := (0, 1, -1, 255, 256, -256, 1000000, integer'high, integer'low, -2147483647);
  type real_list is array (natural range <>) of real;
  constant reals : real_list := (0.0, 1.0, -1.0, 0.1, 3.141592653589793, -2.5e-7, 1.0e300, 6.02214076e23,
                                 1.0 / 3.0);
  type time_list is array (natural range <>) of time;
  constant times : time_list := (0 fs, 1 fs, 1 ns, 1 sec, 123456789 ps, -5 ns, 10 min);
begin
  process
    variable l : line;
    variable errors : natural := 0;
    variable s : line;
  begin
    for i in ints'range loop
      write(l, integer'image(ints(i)) & " -> " & hex(encode(ints(i))));
      if decode(encode(ints(i))) /= ints(i) then
        write(l, string'(" BAD"));
        errors := errors + 1;
      end if;
      writeline(output, l);
    end loop;
    for i in reals'range loop
      write(l, real'image(reals(i)) & " -> " & hex(encode(reals(i))) & " -> " & real'image(decode(encode(reals(i)))));
      writeline(output, l);
    end loop;
    for i in times'range loop
      write(l, time'image(times(i)) & " -> " & hex(encode(times(i))) & " -> " & time'image(decode(encode(times(i)))));
      if decode(encode(times(i))) /= times(i) then
        write(l, string'(" BAD"));
        errors := errors + 1;
      end if;
      writeline(output, l);
    end loop;
    s := new string'(encode(true) & encode(std_ulogic_vector'("01XZ-LHUW")) & encode_str("hello, world")
                     & encode(-42));
    write(l, hex(s.all));
    writeline(output, l);
    write(l, boolean'image(decode(s(1 to 1))) & " " & to_string(std_ulogic_vector'(decode(s(2 to 14)))) & " "
      & decode_str(s(15 to 30)) & " " & integer'image(decode(s(31 to 34))));
    writeline(output, l);
    write(l, string'("mod/rem: ") & integer'image((-7) mod 3) & " " & integer'image((-7) rem 3) & " "
      & integer'image(7 mod (-3)) & " " & integer'image(7 rem (-3)) & " " & integer'image((-7) / 2) & " "
      & integer'image(integer'low mod 256) & " " & integer'image(integer'low / 256));
    writeline(output, l);
    write(l, string'("errors ") & integer'image(errors));
    writeline(output, l);
    deallocate(s);
    wait;
  end process;
end architecture;
