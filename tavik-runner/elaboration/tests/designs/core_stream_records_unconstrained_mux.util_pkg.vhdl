library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package util_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type stream_t is record
    data  : std_logic_vector;
    keep  : std_logic_vector;
    valid : std_logic;
    last  : std_logic;
  end record;
  type stream_array is array (natural range <>) of stream_t;

  function clog2(n : positive) return natural;
  function to_slv(v : natural; w : natural) return std_logic_vector;
  function or_reduce(v : std_logic_vector) return std_logic;
  function popcount(v : std_logic_vector) return natural;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function bool_to_sl(b : boolean) return std_logic;
  function sel(c : boolean; a, b : integer) return integer;
end package;

package body util_pkg is
  function clog2(n : positive) return natural is
  begin
    return integer(ceil(log2(real(n))));
  end function;

  function to_slv(v : natural; w : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(v, w));
  end function;

  function or_reduce(v : std_logic_vector) return std_logic is
  begin
    return or v;
  end function;

  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function bool_to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; end if;
    return '0';
  end function;

  function sel(c : boolean; a, b : integer) return integer is
  begin
    if c then return a; end if;
    return b;
  end function;
end package body;
