library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in 0 to 7 loop
      fb := c(0) xor d(i);
      c := '0' & c(31 downto 1);
      if fb = '1' then
        c := c xor x"EDB88320";
      end if;
    end loop;
    return c;
  end function;
  function lfsr16(s : unsigned(15 downto 0)) return unsigned is
    variable b : std_logic;
  begin
    b := s(0) xor s(2) xor s(3) xor s(5);
    return b & s(15 downto 1);
  end function;
  signal clk : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  process
    variable crc : std_logic_vector(31 downto 0) := (others => '1');
    variable l : unsigned(15 downto 0) := x"ACE1";
    variable sum : unsigned(31 downto 0) := (others => '0');
    variable prod : unsigned(31 downto 0);
  begin
    for n in 0 to 199 loop
      wait until rising_edge(clk);
      l := lfsr16(l);
      crc := crc32_byte(crc, std_logic_vector(l(7 downto 0)));
      prod := l * l(15 downto 0);
      sum := sum + prod(31 downto 0);
      if n mod 40 = 0 then
        report "n=" & integer'image(n) & " lfsr=" & to_hstring(l) & " crc=" & to_hstring(crc) & " sum=" & to_hstring(sum);
      end if;
    end loop;
    report "final crc=" & to_hstring(not crc) & " sum=" & to_string(to_integer(sum(30 downto 0)));
    done <= true;
    wait;
  end process;
end;
