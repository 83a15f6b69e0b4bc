-- Concatenations whose operands are vector signals or slices of them.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  type int_vector is array (natural range <>) of integer;
  type real_vector2 is array (natural range <>) of real;
  type pair is record
    tag : character;
    bits : std_logic_vector(3 downto 0);
  end record;
  type nibbles is array (0 to 1) of std_logic_vector(3 downto 0);
  signal v : std_logic_vector(7 downto 0) := "10010110";
  signal u : std_logic_vector(0 to 3) := "0011";
  signal ints : int_vector(1 to 3) := (10, -20, 30);
  signal reals : real_vector2(0 to 1) := (1.5, -2.25);
  signal text : string(1 to 5) := "hello";
  signal p : pair := ('x', "1010");
  signal n : nibbles := ("0001", "1110");
  signal w : std_logic_vector(11 downto 0);
  signal index : integer := 9;

  procedure show(name : string; value : std_logic_vector) is
  begin
    report name & " " & to_string(value) & " " & integer'image(value'left) & " " &
      integer'image(value'right) & " " & boolean'image(value'ascending);
  end procedure;
begin
  w <= v(3 downto 0) & v;

  process is
    variable ivs : int_vector(0 to 4);
    variable rvs : real_vector2(0 to 2);
  begin
    wait for 1 ns;
    show("rotate", v(6 downto 0) & v(7));
    show("right", v(0) & v(7 downto 1));
    show("whole", v & u);
    show("both", u(1 to 2) & v(7 downto 6));
    show("field", p.bits & n(1));
    show("null left", v(0 downto 1) & u);
    show("null both", u(2 to 1) & v(3 downto 4));
    show("concurrent", w);
    ivs := ints & ints(2 to 3);
    for k in ivs'range loop
      report "int " & integer'image(ivs(k));
    end loop;
    rvs := reals(1 to 1) & reals;
    report "real " & real'image(rvs(0)) & " " & real'image(rvs(2));
    report "text " & (text(2 to 4) & text) & " " & (text & text(1 to 0));
    v <= v(5 downto 0) & v(7 downto 6);
    wait for 1 ns;
    show("after", v(3 downto 0) & u(0 to 1));
    show("delayed", v'delayed(1 ns)(7 downto 4) & v'delayed(1 ns));
    show("bad", v(index downto 0) & u);
    report "not reached";
    wait;
  end process;
end architecture test;
