-- Instances of generic functions and procedures declared in packages of another library: operators (an
-- explicit "=" hiding the predefined one), a ROM table that a package constant builds at elaboration, and a
-- procedure instance driving a signal in a concurrent call.
package cplx is
  type complex is record
    re, im : integer;
  end record;
  function add generic (constant S : integer := 1) parameter (a, b : complex) return complex;
  function "+" is new add;
  function "-" is new add generic map (S => -1);
  function equal generic (type t; function eq (a, b : t) return boolean) parameter (a, b : t) return boolean;
  function re_eq (a, b : complex) return boolean;
  -- an explicit "=" hides the predefined equality of complex
  function "=" is new equal generic map (t => complex, eq => re_eq);
  function mag generic (constant SCALE : natural := 1) parameter (a : complex) return natural;
  function "abs" is new mag;
end package;
package body cplx is
  function add generic (constant S : integer := 1) parameter (a, b : complex) return complex is
  begin
    return (a.re + S * b.re, a.im + S * b.im);
  end function;
  function equal generic (type t; function eq (a, b : t) return boolean) parameter (a, b : t) return boolean is
  begin
    return eq(a, b);
  end function;
  function re_eq (a, b : complex) return boolean is
  begin
    return a.re = b.re;
  end function;
  function mag generic (constant SCALE : natural := 1) parameter (a : complex) return natural is
  begin
    return (abs a.re + abs a.im) * SCALE;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package conv_pkg is
  function to_slv generic (constant W : positive) parameter (x : natural) return std_logic_vector;
  function to_slv8 is new to_slv generic map (W => 8);
  function checksum generic (constant SEED : natural := 0) parameter (v : std_logic_vector) return natural;
  function csum is new checksum;
  type rom_t is array (0 to 15) of std_logic_vector(7 downto 0);
  function make_rom generic (constant MUL : natural) return rom_t;
  function rom_x3 is new make_rom generic map (MUL => 3);
  constant ROM : rom_t;
  procedure drive generic (constant VAL : natural) parameter (signal s : out std_logic_vector);
  procedure drive_a5 is new drive generic map (VAL => 16#A5#);
end package;
package body conv_pkg is
  function to_slv generic (constant W : positive) parameter (x : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(x, W));
  end function;
  function checksum generic (constant SEED : natural := 0) parameter (v : std_logic_vector) return natural is
    variable s : natural := SEED;
  begin
    for i in v'range loop
      if v(i) = '1' then
        s := s + 1;
      end if;
    end loop;
    return s;
  end function;
  function make_rom generic (constant MUL : natural) return rom_t is
    variable r : rom_t;
  begin
    for i in r'range loop
      r(i) := to_slv8((i * MUL) mod 256);
    end loop;
    return r;
  end function;
  constant ROM : rom_t := rom_x3;
  procedure drive generic (constant VAL : natural) parameter (signal s : out std_logic_vector) is
  begin
    s <= std_logic_vector(to_unsigned(VAL, s'length));
  end procedure;
end package body;
