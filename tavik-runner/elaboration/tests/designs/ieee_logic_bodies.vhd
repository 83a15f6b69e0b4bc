-- std_logic_1164 operations, and the constructs their bodies are written with: slices of aliases with
-- computed bounds, case statements on vectors, matching relations as conditions, nested conversions,
-- aggregates of one range choice.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  function rotate_by (l : std_ulogic_vector; r : integer) return std_ulogic_vector is
    alias lv : std_ulogic_vector(1 to l'length) is l;
    variable result : std_ulogic_vector(1 to l'length) := (others => '0');
    constant rm : integer := r mod l'length;
  begin
    result(rm + 1 to l'length) := lv(1 to l'length - rm);
    result(1 to rm) := lv(l'length - rm + 1 to l'length);
    return result;
  end function;
  function digit (q : std_ulogic_vector(1 to 3)) return character is
  begin
    case q is
      when o"0" => return '0';
      when o"5" => return '5';
      when "111" => return '7';
      when "ZZZ" => return 'Z';
      when others => return 'X';
    end case;
  end function;
  function rightmost (arg : std_ulogic_vector; y : std_ulogic) return integer is
  begin
    for index in arg'reverse_range loop
      if arg(index) ?= y then
        return index;
      end if;
    end loop;
    return -1;
  end function;
  function ones (n : natural) return std_ulogic_vector is
  begin
    return (n - 1 downto 0 => '1');
  end function;
  function three return std_ulogic_vector is
  begin
    return (2 downto 0 => '1');
  end function;
begin
  process
    constant c : std_ulogic_vector := ones(3);
    constant d : std_ulogic_vector := three;
    variable n : natural := 4;
    variable v : std_logic_vector(7 downto 0) := "1010Z1X0";
    variable w : std_logic_vector(7 downto 0) := "11001010";
    variable u : std_ulogic_vector(3 downto 0);
    variable b : bit_vector(7 downto 0);
    variable x : real := 2.7;
  begin
    report "hstring " & to_hstring(w) & " " & to_hstring(v);
    report "ostring " & to_ostring(w) & " " & to_ostring(v);
    report "string " & to_string(v);
    b := to_bitvector(w);
    report "bits " & to_string(b);
    u := to_stdulogicvector(b(3 downto 0));
    report "u " & to_string(u);
    report "x01 " & to_string(to_x01(v)) & " x01z " & to_string(to_x01z(v)) & " ux01 " & to_string(to_ux01(v));
    report "is_x " & boolean'image(is_x(v)) & " " & boolean'image(is_x(w));
    report "and " & to_string(v and w) & " or " & to_string(v or w) & " xor " & to_string(v xor w);
    report "not " & to_string(not v) & " nand " & to_string(v nand w);
    report "sll " & to_string(w sll 2) & " srl " & to_string(w srl 3);
    report "rol " & to_string(w rol 3) & " ror " & to_string(w ror 1) & " rol -2 " & to_string(w rol -2);
    report "reduce " & std_ulogic'image(and w) & " " & std_ulogic'image(xor w) & " " & std_ulogic'image(or v);
    report "rotate_by " & to_string(rotate_by(w, 3));
    report "digits " & digit("000") & digit("101") & digit("111") & digit("ZZZ") & digit("X10");
    report "rightmost " & integer'image(rightmost(w, '1')) & " " & integer'image(rightmost(w, 'Z'));
    report "conversion " & real'image(real(integer(x)));
    report "ones " & to_string(c) & " " & integer'image(c'left) & " " & boolean'image(c'ascending)
      & " three " & to_string(d) & " " & integer'image(d'left) & " " & boolean'image(d'ascending);
    report "zeros " & boolean'image(std_ulogic_vector'(n downto 1 => '0') = "0000");
    wait;
  end process;
end architecture;
