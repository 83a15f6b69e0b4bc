-- Conversions between std_logic_vector, unsigned, signed, integer, bit_vector and strings the way benches
-- write them, with numeric_std_unsigned arithmetic, reductions, matching operators and case? choices.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal bus_a : std_logic_vector(11 downto 0) := x"9C4";
  signal nibble : std_logic_vector(3 downto 0);
  signal wide : std_logic_vector(15 downto 0);
  signal decoded : string(1 to 5);
begin
  nibble <= bus_a(7 downto 4);
  wide <= std_logic_vector(resize(signed(bus_a), 16));

  decode : process (all)
  begin
    case? nibble is
      when "1---" => decoded <= "high ";
      when "01--" => decoded <= "mid  ";
      when "001-" => decoded <= "low  ";
      when others => decoded <= "zero ";
    end case?;
  end process;

  process
    variable slv : std_logic_vector(7 downto 0);
    variable bv : bit_vector(7 downto 0);
    variable i : integer;
  begin
    wait for 0 ns;
    report "bus_a = " & to_hstring(bus_a) & " = " & integer'image(to_integer(unsigned(bus_a)))
      & " signed " & integer'image(to_integer(signed(bus_a)));
    report "nibble " & to_string(nibble) & " decoded " & decoded & " wide " & to_hstring(wide);
    for k in 0 to 3 loop
      bus_a(7 downto 4) <= std_logic_vector(to_unsigned(k * 5 mod 16, 4));
      wait for 1 ns;
      report "nibble " & to_string(nibble) & " decoded " & decoded;
    end loop;
    slv := std_logic_vector(to_signed(-100, 8));
    report "slv -100 = " & to_string(slv) & " unsigned " & integer'image(to_integer(unsigned(slv)));
    bv := to_bitvector(slv);
    report "to_bitvector " & to_string(bv) & " back " & to_string(to_stdlogicvector(bv));
    slv := "01XZWLH-";
    report "to_x01 " & to_string(to_x01(slv)) & " to_ux01 " & to_string(to_ux01(slv))
      & " to_bitvector with xmap 1 " & to_string(to_bitvector(slv, '1'));
    report "and " & std_logic'image(and slv) & " or " & std_logic'image(or slv) & " xor " & std_logic'image(xor std_logic_vector'("1101"));
    report "?= " & std_logic'image("1-01" ?= std_logic_vector'("1101")) & " ?/= " & std_logic'image('1' ?/= 'H')
      & " ?< " & std_logic'image(unsigned'("0011") ?< unsigned'("0100"));
    if ?? (bus_a(0) or '0') then
      report "bit 0 set";
    else
      report "bit 0 clear";
    end if;
    i := to_integer(unsigned'(x"FF") & unsigned'(x"00"));
    report "concatenated " & integer'image(i);
    slv := std_logic_vector(unsigned(std_logic_vector'(x"0F")) sll 4) or x"03";
    report "sll or " & to_hstring(slv);
    slv := (3 downto 0 => '1', others => '0');
    report "aggregate " & to_string(slv) & " reversed " & to_string(slv(0) & slv(1) & slv(2) & slv(3) & slv(7 downto 4));
    report "to_hstring(12 bits signed -1) " & to_hstring(to_signed(-1, 12)) & " to_ostring " & to_ostring(to_unsigned(8, 6));
    wait;
  end process;
end architecture sim;
