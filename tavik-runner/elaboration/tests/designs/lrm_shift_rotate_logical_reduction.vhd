library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  function bv_img(v : bit_vector) return string is
  begin
    if v'ascending then
      return to_string(v) & "[" & integer'image(v'left) & " to " & integer'image(v'right) & "]";
    end if;
    return to_string(v) & "[" & integer'image(v'left) & " downto " & integer'image(v'right) & "]";
  end function;
begin
  process
    variable v : bit_vector(7 downto 0) := "10110001";
    variable u : bit_vector(0 to 4) := "11001";
    variable bo : boolean_vector(1 to 4) := (true, false, false, true);
    variable s : std_ulogic_vector(3 downto 0) := "1X0Z";
    variable e : bit_vector(1 to 0);
  begin
    assert (v sll 2) = "11000100" report "sll";
    assert (v srl 3) = "00010110" report "srl";
    assert (v sla 2) = "11000111" report "sla";
    assert (v sra 3) = "11110110" report "sra";
    assert (v rol 3) = "10001101" report "rol";
    assert (v ror 3) = "00110110" report "ror";
    assert (v sll -2) = (v srl 2) and (v rol -1) = (v ror 1) and (v sra -1) = (v sla 1);
    assert (v sll 0) = v and (v rol 8) = v and (v ror 11) = (v ror 3);
    assert (v sll 9) = "00000000" and (v sra 20) = "11111111";
    assert (u sll 1) = "10010" and (u srl 1) = "01100" and (u rol 2) = "00111";
    assert (bo sll 1) = (false, false, true, false) report "boolean sll";
    assert (bo ror 1) = (true, true, false, false) report "boolean ror";
    assert (bo sra 1) = (true, true, false, false) report "boolean sra";
    report "shift " & bv_img(v sll 2) & " " & bv_img(u ror 1) & " " & boolean'image(bo(1)) & boolean'image(bo(4));
    -- array and mixed array/element logic
    assert (v and "11110000") = "10110000" and (v or x"0F") = "10111111";
    assert (v xor v) = x"00" and (v xnor v) = x"FF" and (v nand x"FF") = not v and (v nor x"00") = not v;
    assert ('1' and v) = v and (v and '0') = x"00" and ('1' xor v) = not v;
    assert (bo and true) = bo and (false or bo) = bo and (bo xor true) = not bo;
    assert ('1' and s) = "1X0X" report "std_ulogic element and";
    assert (s or '1') = "1111" and (s nor '0') = "0X1X";
    report "logic " & to_string(s and '1') & " " & to_string(not s) & " " & to_string(s xor "1111");
    -- reductions
    assert (and v) = '0' and (or v) = '1' and (xor v) = '0' and (xnor v) = '1';
    assert (nand v) = '1' and (nor v) = '0';
    assert (and e) = '1' and (or e) = '0' and (xor e) = '0' report "null reductions";
    assert (and bo) = false and (or bo) = true and (xor bo) = false;
    assert (xor u) = '1' and (and s) = '0' and (or s) = '1';
    report "reduce " & to_string(xor s) & to_string(and std_ulogic_vector'("1X11")) & to_string(or std_ulogic_vector'("0X00")) & to_string(xnor bit_vector'("101"));
    assert s(3 downto 2) ?= "1-" report "don't care";
    assert (v(3 downto 0) & v(7 downto 4)) = (v rol 4);
    report "done";
    wait;
  end process;
end architecture sim;
