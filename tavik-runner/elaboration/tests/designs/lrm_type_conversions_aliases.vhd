library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type small_int is range -100 to 100;
  type my_real is range -1.0e3 to 1.0e3;
  type color is (red, green, blue);
  type bits_by_color is array (color range <>) of bit;
  type bit_row is array (integer range <>) of bit;
  type int_row is array (natural range <>) of integer;
  type small_row is array (natural range <>) of small_int;

  function double(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  function double(x : real) return real is
  begin
    return 2.0 * x;
  end function;

  alias twice is double [integer return integer];
  alias plus is "+" [integer, integer return integer];
  alias crimson is red [return color];
  alias int is integer;
  alias slv is std_logic_vector;
begin
  process
    variable i : integer;
    variable s : small_int := 7;
    variable r : real;
    variable mr : my_real := 2.5;
    variable bc : bits_by_color(red to blue) := "101";
    variable br : bit_row(-1 to 1);
    variable bv : bit_vector(2 downto 0);
    variable ir : int_row(0 to 2) := (1, -2, 3);
    variable sr : small_row(0 to 2);
    variable u : unsigned(7 downto 0);
    variable sg : signed(7 downto 0);
    variable v : slv(3 downto 0) := "1100";
    variable k : int := 3;
    alias high_nibble : slv(1 downto 0) is v(3 downto 2);
    alias reversed : std_logic_vector(0 to 3) is v;
  begin
    -- integer and real conversions round to nearest, halves away from zero
    assert integer(2.5) = 3 and integer(-2.5) = -3 and integer(2.4999) = 2 and integer(-0.5) = -1;
    assert integer(s) = 7 and small_int(integer'(12)) = 12 and real(s) = 7.0;
    assert my_real(1.5) + mr = 4.0 and real(mr) = 2.5 and integer(mr) = 3;
    assert small_int(integer(real(s) * 1.5)) = 11 report "10.5 rounds to 11";
    -- closely related arrays: the target type's index subtype supplies the bounds
    br := bit_row(bc);
    assert br = "101" and br'left = -1;
    bv := bit_vector(bc);
    assert bv = "101";
    assert bit_row(bv) = br;
    sr := small_row(ir);
    assert sr(1) = -2 and int_row(sr) = ir;
    -- numeric_std conversions
    u := to_unsigned(200, 8);
    sg := signed(u);
    assert to_integer(sg) = -56 and to_integer(u) = 200 and std_logic_vector(u) = x"C8";
    assert unsigned(std_logic_vector'(x"0F")) = 15 and to_integer(signed'("1000")) = -8;
    -- qualified expressions pick an overload
    assert double(integer'(4)) = 8 and double(real'(1.5)) = 3.0;
    -- aliases of subprograms, operators, literals, types and objects
    assert twice(5) = 10 and plus(2, 3) = 5 and crimson = red and color'pos(crimson) = 0;
    assert int'high = integer'high and k = 3;
    assert high_nibble = "11" and reversed(0) = '1' and reversed(3) = '0' and reversed'ascending;
    high_nibble := "01";
    assert v = "0100";
    reversed(3) := '1';
    assert v(0) = '1' and v = "0101";
    report "conversions " & integer'image(integer(-2.5)) & " " & integer'image(to_integer(sg)) & " " & to_string(bit_vector(bc)) & " " & integer'image(br'left) & " " & to_string(v) & " " & small_int'image(sr(2));
    report "done";
    wait;
  end process;
end architecture sim;
