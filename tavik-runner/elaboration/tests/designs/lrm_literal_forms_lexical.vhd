library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant \weird name\ : integer := 7;
  constant \WEIRD NAME\ : integer := 8;
begin
  process
    variable s : string(1 to 4) := "a""b" & ''';
    variable bv : bit_vector(7 downto 0);
    variable sv : std_ulogic_vector(11 downto 0);
  begin
    assert s(2) = '"' and s(4) = ''' and s'length = 4;
    assert 16#FF# = 255 and 2#1010_1010# = 170 and 8#17#E1 = 120 and 1_000 = 1000 and 1E3 = 1000;
    assert 16#F.8# = 15.5 and 2#0.1# = 0.5 and 1.5E-2 = 0.015 and 16#f# = 15 and 16#1_0# = 16;
    bv := x"A5";
    assert bv = b"1010_0101" and bv = B"10100101";
    bv := 8x"F";
    assert bv = "00001111" report "8x pads with zeros";
    bv := 8sx"F";
    assert bv = "11111111" report "8sx extends the sign";
    bv := 8ux"F";
    assert bv = x"0F";
    bv := 8d"200";
    assert bv = x"C8" report "decimal bit string";
    bv := 8b"101";
    assert bv = "00000101";
    bv := 8sb"101";
    assert bv = "11111101";
    bv := 8o"377";
    assert bv = x"FF";
    sv := 12x"-Z1";
    assert sv(11 downto 8) = "----" and sv(7 downto 4) = "ZZZZ" and sv(3 downto 0) = "0001" report "metavalue digits";
    assert \weird name\ = 7 and \WEIRD NAME\ = 8 and \weird name\ /= \WEIRD NAME\;

    report "literals " & s & " " & to_string(bit_vector'(8sx"A")) & " " & integer'image(16#7FFF_FFFF#) & " " & real'image(16#1.8#E1) & " " & to_string(sv);
    report "done";
    wait;
  end process;
end architecture sim;
