-- Binary to BCD by double dabble, both as a combinational function and as a sequential shifter, driving
-- multiplexed seven-segment digits decoded by a selected assignment
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bcd_pkg is
  type digit_array is array (natural range <>) of unsigned(3 downto 0);
  function to_bcd(b : unsigned; digits : positive) return digit_array;
end package;

package body bcd_pkg is
  function to_bcd(b : unsigned; digits : positive) return digit_array is
    variable scratch : unsigned(4 * digits + b'length - 1 downto 0) := (others => '0');
    variable result : digit_array(digits - 1 downto 0);
  begin
    scratch(b'length - 1 downto 0) := b;
    for i in 1 to b'length loop
      for d in 0 to digits - 1 loop
        if scratch(b'length + 4 * d + 3 downto b'length + 4 * d) > 4 then
          scratch(b'length + 4 * d + 3 downto b'length + 4 * d) :=
            scratch(b'length + 4 * d + 3 downto b'length + 4 * d) + 3;
        end if;
      end loop;
      scratch := shift_left(scratch, 1);
    end loop;
    for d in 0 to digits - 1 loop
      result(d) := scratch(b'length + 4 * d + 3 downto b'length + 4 * d);
    end loop;
    return result;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bcd_pkg.all;

entity bcd_seq is
  generic (BW : positive := 10; DIGITS : positive := 4);
  port (clk, start : in std_logic; bin : in unsigned(BW - 1 downto 0);
        bcd : out digit_array(DIGITS - 1 downto 0); done : out std_logic);
end entity;

architecture rtl of bcd_seq is
  signal sh : unsigned(BW - 1 downto 0);
  signal acc : unsigned(4 * DIGITS - 1 downto 0) := (others => '0');
  signal n : natural range 0 to BW := 0;
begin
  process (clk)
    variable a : unsigned(4 * DIGITS - 1 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' then
        sh <= bin; acc <= (others => '0'); n <= BW;
      elsif n > 0 then
        a := acc;
        for d in 0 to DIGITS - 1 loop
          if a(4 * d + 3 downto 4 * d) >= 5 then
            a(4 * d + 3 downto 4 * d) := a(4 * d + 3 downto 4 * d) + 3;
          end if;
        end loop;
        acc <= a(4 * DIGITS - 2 downto 0) & sh(BW - 1);
        sh <= sh(BW - 2 downto 0) & '0';
        n <= n - 1;
        if n = 1 then done <= '1'; end if;
      end if;
    end if;
  end process;
  digits_out : for d in 0 to DIGITS - 1 generate
    bcd(d) <= acc(4 * d + 3 downto 4 * d);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity seg7 is
  port (digit : in unsigned(3 downto 0); seg : out std_logic_vector(6 downto 0));
end entity;

architecture table of seg7 is
begin
  with digit select seg <=
    "0111111" when x"0", "0000110" when x"1", "1011011" when x"2", "1001111" when x"3", "1100110" when x"4",
    "1101101" when x"5", "1111101" when x"6", "0000111" when x"7", "1111111" when x"8", "1101111" when x"9",
    "1000000" when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bcd_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start, done : std_logic := '0';
  signal bin : unsigned(9 downto 0) := (others => '0');
  signal bcd : digit_array(3 downto 0);
  signal segs : std_logic_vector(27 downto 0);
  signal running : boolean := true;

  function seg_char(s : std_logic_vector(6 downto 0)) return character is
  begin
    case s is
      when "0111111" => return '0';
      when "0000110" => return '1';
      when "1011011" => return '2';
      when "1001111" => return '3';
      when "1100110" => return '4';
      when "1101101" => return '5';
      when "1111101" => return '6';
      when "0000111" => return '7';
      when "1111111" => return '8';
      when "1101111" => return '9';
      when others => return '-';
    end case;
  end function;
begin
  clk <= not clk after 5 ns when running;
  conv : entity work.bcd_seq port map (clk, start, bin, bcd, done);
  displays : for d in 0 to 3 generate
    s : entity work.seg7 port map (digit => bcd(d), seg => segs(7 * d + 6 downto 7 * d));
  end generate;

  process
    type nat_array is array (natural range <>) of natural;
    constant VALUES : nat_array := (0, 7, 42, 99, 100, 512, 999, 1023);
    variable shown : string(1 to 4);
    variable ref : digit_array(2 downto 0);
  begin
    for i in VALUES'range loop
      bin <= to_unsigned(VALUES(i), 10);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      for d in 3 downto 0 loop
        shown(4 - d) := seg_char(segs(7 * d + 6 downto 7 * d));
      end loop;
      ref := to_bcd(to_unsigned(VALUES(i) mod 1000, 10), 3);
      assert bcd(2 downto 0) = ref report "function and shifter disagree" severity error;
      report integer'image(VALUES(i)) & " -> " & shown;
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
