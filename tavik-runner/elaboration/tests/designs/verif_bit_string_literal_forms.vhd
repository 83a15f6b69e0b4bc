library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  procedure show(name : string; v : std_logic_vector) is
  begin
    report name & " len " & integer'image(v'length) & " = " & to_string(v);
  end procedure;
  procedure expect(name : string; got, expected : std_logic_vector) is
  begin
    assert got = expected report name & ": " & to_string(got) & " /= " & to_string(expected) severity error;
  end procedure;
  constant c1 : std_logic_vector := 12x"ABC";
  constant c2 : std_logic_vector := 10x"3F";
  constant c3 : std_logic_vector := 10sx"F";
  constant c4 : std_logic_vector := 8ux"F";
  constant c5 : std_logic_vector := 9o"17";
  constant c6 : std_logic_vector := 6sb"101";
  constant c7 : std_logic_vector := 8d"200";
  constant c8 : std_logic_vector := x"1_F";
  constant c9 : std_logic_vector := b"10_01";
  constant c10 : std_logic_vector := x"-Z";
  constant c11 : std_logic_vector := 7d"0";
  constant c12 : std_logic_vector := o"7X";
begin
  process
    variable u : unsigned(15 downto 0);
  begin
    show("12x""ABC""", c1);
    show("10x""3F""", c2);
    show("10sx""F""", c3);
    show("8ux""F""", c4);
    show("9o""17""", c5);
    show("6sb""101""", c6);
    show("8d""200""", c7);
    show("x""1_F""", c8);
    show("b""10_01""", c9);
    show("x""-Z""", c10);
    show("7d""0""", c11);
    show("o""7X""", c12);
    expect("d", c7, std_logic_vector(to_unsigned(200, 8)));
    expect("sx", c3, "1111111111");
    u := x"00" & 8ux"A";
    report "u " & to_hstring(u) & " " & integer'image(to_integer(u));
    u := 16d"65535";
    report "max " & to_hstring(u) & " " & to_ostring(u);
    report "ascending left " & integer'image(c1'left) & " right " & integer'image(c1'right);
    report "bit_vector " & to_string(bit_vector'(x"A")) & " " & to_string(bit_vector'(3o"5"));
    wait;
  end process;
end architecture;
