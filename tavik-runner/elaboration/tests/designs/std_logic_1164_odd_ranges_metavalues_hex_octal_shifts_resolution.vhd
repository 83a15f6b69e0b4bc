library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a : std_logic_vector(0 to 9) := "01XZWLH-U1";
    variable b : std_logic_vector(13 downto 4) := "1100110011";
    variable c : std_ulogic_vector(6 downto 0) := "ZZZZ101";
    variable bv : bit_vector(5 downto 0);
    variable u : unsigned(5 downto 0) := "101100";
    variable s : signed(9 downto 0) := "1000000001";
  begin
    report "x01 " & to_string(to_x01(a)) & " ux01 " & to_string(to_ux01(a)) & " x01z " & to_string(to_x01z(a));
    report "and " & to_string(a and b) & " or " & to_string(a or b) & " xor " & to_string(a xor b) & " nand " & to_string(a nand b) & " not " & to_string(not a);
    report "scalar " & to_string(a and '1') & " " & to_string('0' or b) & " " & to_string(a xnor 'H');
    report "reduce " & std_logic'image(and a) & std_logic'image(or a) & std_logic'image(xor b) & std_logic'image(nor c) & std_logic'image(xor c);
    report "hex " & to_hstring(a) & " " & to_hstring(b) & " " & to_hstring(c) & " oct " & to_ostring(a) & " " & to_ostring(c) & " " & to_ostring(b);
    report "hex2 " & to_hstring(std_logic_vector'("ZZZZ")) & to_hstring(std_logic_vector'("UUUUU")) & " " & to_hstring(std_logic_vector'("LHLH")) & " " & to_ostring(std_logic_vector'("-"));
    report "shift " & to_string(b sll 3) & " " & to_string(b srl -2) & " " & to_string(b rol 13) & " " & to_string(b ror -4);
    bv := to_bitvector(std_logic_vector'("1HL0XZ"), '1');
    report "bv " & to_string(bv) & " " & to_string(to_stdlogicvector(bv)) & " " & to_string(to_stdulogicvector(bv sll 2));
    report "bv2 " & to_string(to_bitvector(a(0 to 5))) & " " & std_logic'image(to_stdulogic('1')) & " " & bit'image(to_bit('H')) & bit'image(to_bit('X', '1'));
    report "is_x " & boolean'image(is_x(a)) & boolean'image(is_x(b)) & boolean'image(is_x(c)) & boolean'image(is_x('W'));
    report "match " & std_logic'image(a ?= a) & std_logic'image(b ?= b) & std_logic'image('1' ?= 'H') & std_logic'image('-' ?= 'X') & std_logic'image('0' ?/= 'L');
    report "num " & to_string(u sla 2) & " " & to_string(u sra 2) & " " & to_string(s sla 1) & " " & to_string(s sra 20) & " " & to_string(s rol -3);
    report "num int " & integer'image(to_integer(s)) & " " & integer'image(to_integer(unsigned(b))) & " " & integer'image(to_integer(signed(b)));
    report "num conv " & to_string(to_unsigned(2147483647, 33)) & " " & to_string(to_signed(-2147483648, 34)) & " " & to_string(to_signed(integer'low, 32));
    report "std_match " & boolean'image(std_match(a, a)) & boolean'image(std_match(b, b)) & boolean'image(std_match(c, c)) & boolean'image(std_match(std_logic_vector'("1-0"), std_logic_vector'("110")));
    report "resolved " & std_logic'image(resolved(std_ulogic_vector'("1Z"))) & std_logic'image(resolved(std_ulogic_vector'("10"))) & std_logic'image(resolved(std_ulogic_vector'("LH"))) & std_logic'image(resolved(std_ulogic_vector'("")))
      & std_logic'image(resolved(std_ulogic_vector'("W-")));
    wait;
  end process;
end architecture;
