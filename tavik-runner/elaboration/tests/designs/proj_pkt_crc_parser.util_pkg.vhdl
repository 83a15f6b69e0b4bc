library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  function clog2(n : positive) return natural;
  function to_hex(v : std_logic_vector) return string;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function count_ones(v : std_logic_vector) return natural;
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array is array (natural range <>) of byte_t;
end package;

package body util_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable p : positive := 1;
  begin
    while p < n loop
      p := p * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    constant n : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(n * 4 - 1 downto 0) := (others => '0');
    variable result : string(1 to n);
    variable nib : natural;
  begin
    padded(v'length - 1 downto 0) := v;
    for i in 0 to n - 1 loop
      nib := to_integer(unsigned(padded((n - i) * 4 - 1 downto (n - i - 1) * 4)));
      result(i + 1) := digits(nib + 1);
    end loop;
    return result;
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function count_ones(v : std_logic_vector) return natural is
    variable c : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function;
end package body;
