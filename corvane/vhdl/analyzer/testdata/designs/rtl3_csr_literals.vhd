-- CSR decoding with every bit string literal form (sized, signed, unsigned, octal, decimal), based integer choices and a matching case
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r3c_csr is
  port (addr : in std_ulogic_vector(11 downto 0); op : in std_ulogic_vector(3 downto 0); d : out std_ulogic_vector(31 downto 0));
end entity;
architecture a of r3c_csr is
  constant base : std_ulogic_vector(31 downto 0) := x"FFFF_E000";
  constant mask : unsigned(15 downto 0) := 16x"00F";
begin
  process(all)
  begin
    d <= (others => '0');
    case addr is
      when x"300" => d <= base;
      when 12x"301" => d <= x"0000_0001";
      when 12d"770" => d <= 32d"2";
      when 12o"1403" => d <= 32ux"3";
      when 12b"0011_0000_0100" => d <= 32sx"F";
      when "001100000101" | 12UB"001100000110" => d <= std_ulogic_vector(resize(mask, 32));
      when 12SX"F14" => d <= 32x"0";
      when others => null;
    end case;
    case to_integer(unsigned(addr)) is
      when 16#300# => d(0) <= '1';
      when 16#340# to 16#34F# => d(1) <= '1';
      when 8#1600# | 2#1011_0000_0000# => d(2) <= '1';
      when others => null;
    end case;
    case? op is
      when "1---" => d(31) <= '1';
      when "01--" => d(30) <= '1';
      when "0000" => null;
      when others => d(29) <= '1';
    end case?;
  end process;
end architecture;
