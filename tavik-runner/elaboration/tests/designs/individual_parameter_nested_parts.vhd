-- Parts of parts of a formal: a slice and an element of a record field, each from its own actual; an actual
-- outside the element's subtype stops the simulation.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type pair is record
    a : integer;
    b : std_logic_vector(3 downto 0);
  end record;
  type small_array is array (0 to 1) of natural range 0 to 255;
  procedure nested(variable r : out pair) is
  begin
    r := (5, "0110");
  end procedure;
  procedure rotate(variable r : inout pair) is
  begin
    r.a := r.a + 10;
    r.b := r.b(0) & r.b(3 downto 1);
  end procedure;
  function total(v : small_array) return natural is
  begin
    return v(0) + v(1);
  end function;
begin
  process
    variable n : integer := 0;
    variable hi3 : std_logic_vector(2 downto 0) := "111";
    variable b0 : std_logic := '1';
    variable k : natural := 300;
  begin
    nested(r.a => n, r.b(3 downto 1) => hi3, r.b(0) => b0);
    report "n=" & integer'image(n) & " hi3=" & to_string(hi3) & " b0=" & to_string(b0);
    rotate(r.b(0) => b0, r.b(3 downto 1) => hi3, r.a => n);
    report "n=" & integer'image(n) & " hi3=" & to_string(hi3) & " b0=" & to_string(b0);
    report "total=" & integer'image(total(v(1) => 7, v(0) => 8));
    report "total=" & integer'image(total(v(1) => 7, v(0) => k));
    report "not reached";
    wait;
  end process;
end architecture;
