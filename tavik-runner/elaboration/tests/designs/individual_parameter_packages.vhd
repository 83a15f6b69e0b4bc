-- Parts of formals of subprograms declared in a package, with literal actuals, constant and enumeration
-- indexes.
library ieee;
use ieee.std_logic_1164.all;

package util is
  type pair is record
    a : integer;
    b : std_logic_vector(3 downto 0);
  end record;
  type color is (red, green, blue);
  type rgb is array (color) of natural;
  procedure swap(variable r : inout pair);
  function sum(v : integer_vector(1 to 3)) return integer;
end package;

package body util is
  procedure swap(variable r : inout pair) is
  begin
    r.a := r.a * 2; r.b := not r.b;
  end procedure;
  function sum(v : integer_vector(1 to 3)) return integer is
  begin
    return v(1) + v(2) * 10 + v(3) * 100;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.util.all;

entity tb is
end entity;

architecture sim of tb is
  constant C_ONE : integer := 1;
  procedure show(x : in std_logic_vector(1 downto 0); tag : string) is
  begin
    report tag & " x=" & to_string(x);
  end procedure;
  procedure mix(c : rgb; variable total : out natural) is
  begin
    total := c(red) + c(green) * 10 + c(blue) * 100;
  end procedure;
  procedure nested(variable r : out pair) is
  begin
    r := (5, "0110");
  end procedure;
begin
  process
    variable n : integer := 3;
    variable bits : std_logic_vector(3 downto 0) := "1100";
    variable b0, b1 : std_logic;
    variable hi3 : std_logic_vector(2 downto 0);
    variable t : natural;
  begin
    show(x(1) => '1', x(0) => '0', tag => "lit");
    show(x(C_ONE) => '0', x(0) => '1', tag => "const");
    swap(r.a => n, r.b => bits);
    report "n=" & integer'image(n) & " bits=" & to_string(bits);
    report "sum=" & integer'image(sum(v(1) => 1, v(2) => 2, v(3) => n));
    mix(c(red) => 1, c(green) => 2, c(blue) => 3, total => t);
    report "t=" & integer'image(t);
    wait;
  end process;
end architecture;
