-- A generated ROM: one process whose case alternatives each assign a vector to a signal, too large for
-- native code; it runs interpreted and gives the same words.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture rtl of tb is
  signal addr : natural range 0 to 127 := 0;
  signal q : std_logic_vector(15 downto 0);
begin
  rom : process (addr)
  begin
    case addr is
      when 0=>q<=x"5474"; when 1=>q<=x"D603"; when 2=>q<=x"D608"; when 3=>q<=x"9000";
      when 4=>q<=x"F54C"; when 5=>q<=x"6E99"; when 6=>q<=x"F304"; when 7=>q<=x"5DFE";
      when 8=>q<=x"78DC"; when 9=>q<=x"01A0"; when 10=>q<=x"073A"; when 11=>q<=x"BDF9";
      when 12=>q<=x"DB3B"; when 13=>q<=x"2376"; when 14=>q<=x"4A33"; when 15=>q<=x"76E9";
      when 16=>q<=x"7723"; when 17=>q<=x"15AC"; when 18=>q<=x"DFAB"; when 19=>q<=x"D044";
      when 20=>q<=x"E238"; when 21=>q<=x"1171"; when 22=>q<=x"A869"; when 23=>q<=x"FEBF";
      when 24=>q<=x"3B4B"; when 25=>q<=x"BCA5"; when 26=>q<=x"0BE4"; when 27=>q<=x"4F43";
      when 28=>q<=x"2D4B"; when 29=>q<=x"3FEF"; when 30=>q<=x"0A02"; when 31=>q<=x"E800";
      when 32=>q<=x"527B"; when 33=>q<=x"AF93"; when 34=>q<=x"CD7C"; when 35=>q<=x"F82B";
      when 36=>q<=x"4D5C"; when 37=>q<=x"5FB2"; when 38=>q<=x"1303"; when 39=>q<=x"F09C";
      when 40=>q<=x"7840"; when 41=>q<=x"2635"; when 42=>q<=x"650E"; when 43=>q<=x"6AC8";
      when 44=>q<=x"2450"; when 45=>q<=x"3EB5"; when 46=>q<=x"F3E0"; when 47=>q<=x"C6A9";
      when 48=>q<=x"66F3"; when 49=>q<=x"AEB5"; when 50=>q<=x"4AD4"; when 51=>q<=x"D1B7";
      when 52=>q<=x"957F"; when 53=>q<=x"BAFE"; when 54=>q<=x"E713"; when 55=>q<=x"C584";
      when 56=>q<=x"A2CA"; when 57=>q<=x"F80A"; when 58=>q<=x"C5EF"; when 59=>q<=x"880A";
      when 60=>q<=x"0DBD"; when 61=>q<=x"2FC0"; when 62=>q<=x"5161"; when 63=>q<=x"FDF5";
      when 64=>q<=x"0173"; when 65=>q<=x"FBAB"; when 66=>q<=x"23E6"; when 67=>q<=x"71AE";
      when 68=>q<=x"A324"; when 69=>q<=x"39B5"; when 70=>q<=x"5C81"; when 71=>q<=x"5716";
      when 72=>q<=x"B248"; when 73=>q<=x"AA2D"; when 74=>q<=x"B177"; when 75=>q<=x"9CFC";
      when 76=>q<=x"7DD4"; when 77=>q<=x"34E0"; when 78=>q<=x"565E"; when 79=>q<=x"219C";
      when 80=>q<=x"5918"; when 81=>q<=x"DB80"; when 82=>q<=x"BFEF"; when 83=>q<=x"51DC";
      when 84=>q<=x"12C9"; when 85=>q<=x"7BAC"; when 86=>q<=x"D064"; when 87=>q<=x"5380";
      when 88=>q<=x"074D"; when 89=>q<=x"B176"; when 90=>q<=x"FB58"; when 91=>q<=x"C049";
      when 92=>q<=x"7E92"; when 93=>q<=x"7DE2"; when 94=>q<=x"5318"; when 95=>q<=x"237F";
      when 96=>q<=x"E0E3"; when 97=>q<=x"D09F"; when 98=>q<=x"F762"; when 99=>q<=x"1D67";
      when others => q <= (others => '0');
    end case;
  end process;
  process
    variable h : unsigned(15 downto 0) := (others => '0');
  begin
    for i in 0 to 127 loop
      addr <= (i * 37) mod 128;
      wait for 1 ns;
      h := (h rol 1) xor unsigned(q);
    end loop;
    report to_hstring(h) & " " & to_hstring(q);
    wait;
  end process;
end;
