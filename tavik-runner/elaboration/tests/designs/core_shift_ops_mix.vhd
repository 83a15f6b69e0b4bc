library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function rev(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function bitrev(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(v'range);
    variable j : natural := v'low;
  begin
    for i in v'reverse_range loop
      r(v'high - (i - v'low)) := v(i);
    end loop;
    return r;
  end function;
begin
  process
    variable u : unsigned(7 downto 0) := x"96";
    variable s : signed(7 downto 0) := x"96";
    variable v : std_ulogic_vector(7 downto 0) := x"96";
    variable l : std_logic_vector(7 downto 0);
    variable r : std_ulogic_vector(0 to 7);
  begin
    report "sll " & to_hstring(u sll 3) & " srl " & to_hstring(u srl 3) & " rol " & to_hstring(u rol 3)
      & " ror " & to_hstring(u ror 3);
    report "shift_left " & to_hstring(shift_left(u, 2)) & " shift_right signed " & to_hstring(shift_right(s, 2))
      & " rotate_right " & to_hstring(rotate_right(u, 4)) & " rotate_left " & to_hstring(rotate_left(s, 1));
    report "suv sll " & to_hstring(v sll 1) & " srl " & to_hstring(v srl 2) & " rol " & to_hstring(v rol 2)
      & " ror " & to_hstring(v ror 1);
    report "neg shift " & to_hstring(u sll -2) & " " & to_hstring(v rol -1);
    l := v;   -- std_logic_vector is a subtype of std_ulogic_vector
    v := l xor x"FF";
    report "mix " & to_hstring(v) & " " & to_string(l);
    r := rev(l);
    report "rev " & to_string(r) & " left " & integer'image(r'left);
    report "bitrev " & to_string(bitrev(l));
    report "reduce and " & to_string(and l) & " or " & to_string(or l) & " xor " & to_string(xor l)
      & " nand " & to_string(nand l) & " nor " & to_string(nor l) & " xnor " & to_string(xnor l);
    report "resize " & to_hstring(resize(s, 12)) & " " & to_hstring(resize(u, 12)) & " " & to_hstring(resize(s, 4));
    report "max " & to_hstring(maximum(u, x"A0")) & " min " & integer'image(minimum(3, 7)) & " max int "
      & integer'image(maximum(-3, -7));
    report "literals " & to_string(std_ulogic_vector'(12x"ABC")) & " " & to_string(std_ulogic_vector'(8sx"F")) & " " & to_string(std_ulogic_vector'(8ux"F"))
      & " " & to_string(std_ulogic_vector'(10b"1")) & " " & to_string(std_ulogic_vector'(6o"7"));
    assert (u sll 3) = x"B0" severity error;
    assert bitrev(l) = rev(l) severity error;
    wait;
  end process;
end architecture;
