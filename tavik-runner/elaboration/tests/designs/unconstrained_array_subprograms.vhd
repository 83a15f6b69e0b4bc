library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type int_array is array (integer range <>) of integer;
  type digit_array is array (natural range <>) of integer range 0 to 9;
  type nibble_array is array (natural range <>) of std_logic_vector(3 downto 0);

  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
    variable tmp : std_logic_vector(v'range);
  begin
    tmp := v;
    for i in tmp'range loop
      p := p xor tmp(i);
    end loop;
    return p;
  end function;

  function popcount(v : unsigned) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function reverse(v : unsigned) return unsigned is
    variable r : unsigned(v'length - 1 downto 0);
  begin
    for i in 0 to v'high - v'low loop
      r(i) := v(v'low + v'length - 1 - i);
    end loop;
    return r;
  end function;

  procedure rotate_left(v : inout std_logic_vector) is
    variable first : std_logic;
  begin
    first := v(v'left);
    for i in v'left downto v'right + 1 loop
      v(i) := v(i - 1);
    end loop;
    v(v'right) := first;
  end procedure;

  function sum(a : int_array) return integer is
    variable s : integer := 0;
  begin
    for i in a'range loop
      s := s + a(i) * (i - a'low + 1);
    end loop;
    return s;
  end function;

  function shape(a : int_array) return string is
  begin
    return integer'image(a'left) & " " & integer'image(a'right) & " " & integer'image(a'low) & " " &
      integer'image(a'high) & " " & integer'image(a'length) & " " & boolean'image(a'ascending);
  end function;

  procedure bump(d : inout digit_array; amount : integer) is
  begin
    for i in d'range loop
      d(i) := d(i) + amount;
    end loop;
  end procedure;

  function nibble_ones(a : nibble_array) return natural is
    variable n : natural := 0;
  begin
    for i in a'range loop
      n := n + popcount(unsigned(a(i)));
    end loop;
    return n;
  end function;

  function element(v : std_logic_vector; i : integer) return std_logic is
  begin
    return v(i);
  end function;
begin
  process
    variable up : std_logic_vector(0 to 6) := "1101001";
    variable down : std_logic_vector(9 downto 2) := "10110111";
    variable reg : std_logic_vector(11 downto 0) := x"A5C";
    variable ints : int_array(-2 to 2) := (5, 7, 11, 13, 17);
    variable back : int_array(3 downto -1) := (5, 7, 11, 13, 17);
    variable digits : digit_array(1 to 4) := (1, 2, 3, 4);
    variable nibbles : nibble_array(0 to 2) := (x"F", x"3", x"8");
    variable empty : std_logic_vector(1 to 0);
  begin
    report "parity " & std_logic'image(parity(up)) & " " & std_logic'image(parity(down)) & " " &
      std_logic'image(parity(down(7 downto 4))) & " " & std_logic'image(parity(empty));
    report "popcount " & integer'image(popcount(unsigned(down))) & " " &
      integer'image(popcount(unsigned(up(2 to 5)))) & " " & integer'image(popcount(unsigned(empty)));
    report "reverse " & to_string(reverse(unsigned(down))) & " " & to_string(reverse(unsigned(up(1 to 4))));
    for i in 1 to 5 loop
      rotate_left(reg);
    end loop;
    rotate_left(up);
    report "rotate " & to_hstring(reg) & " " & to_string(up);
    report "sum " & integer'image(sum(ints)) & " " & integer'image(sum(back)) & " " &
      integer'image(sum(ints(0 to 1)));
    report "shape " & shape(ints) & " / " & shape(back) & " / " & shape(back(1 downto 0));
    bump(digits, 5);
    report "digits " & integer'image(digits(1)) & integer'image(digits(2)) & integer'image(digits(3)) &
      integer'image(digits(4));
    report "nibbles " & integer'image(nibble_ones(nibbles)) & " " & integer'image(nibble_ones(nibbles(1 to 2)));
    report "element " & std_logic'image(element(down, 9)) & std_logic'image(element(down, 2));
    bump(digits, 1);
    report "unreachable";
    wait;
  end process;
end architecture;
