-- An 8b/10b-style encoder with a 5b/6b and a 3b/4b table and running disparity, checked by a bench that
-- keeps the disparity, the longest run and a CRC-16 of the code stream; the codes are classified by a
-- matching case statement on a slice of a function parameter, where '-' in a choice matches every value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity enc5b6b is
  port (clk : in std_logic; k : in std_logic; din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(9 downto 0); rd_out : out std_logic);
end entity;

architecture rtl of enc5b6b is
  type t6 is array (0 to 31) of std_logic_vector(5 downto 0);
  -- 5b/6b codes for RD-, abcdei order (index = EDCBA)
  constant T5 : t6 := (
    "100111", "011101", "101101", "110001", "110101", "101001", "011001", "111000",
    "111001", "100101", "010101", "110100", "001101", "101100", "011100", "010111",
    "011011", "100011", "010011", "110010", "001011", "101010", "011010", "111010",
    "110011", "100110", "010110", "110110", "001110", "101110", "011110", "101011");
  type t4 is array (0 to 7) of std_logic_vector(3 downto 0);
  constant T3 : t4 := ("1011", "1001", "0101", "1100", "1101", "1010", "0110", "1110");
  signal rd : std_logic := '0';  -- '0' = RD-

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
begin
  rd_out <= rd;
  process (clk)
    variable c6 : std_logic_vector(5 downto 0);
    variable c4 : std_logic_vector(3 downto 0);
    variable r : std_logic;
    variable x5 : natural range 0 to 31;
    variable y3 : natural range 0 to 7;
  begin
    if rising_edge(clk) then
      x5 := to_integer(unsigned(din(4 downto 0)));
      y3 := to_integer(unsigned(din(7 downto 5)));
      r := rd;
      c6 := T5(x5);
      if k = '1' and x5 = 28 then c6 := "001111"; end if;
      if r = '1' and (ones(c6) /= 3 or c6 = "111000") then c6 := not c6; end if;
      if ones(c6) /= 3 then r := not r; end if;
      c4 := T3(y3);
      if y3 = 7 and ((r = '0' and (x5 = 17 or x5 = 18 or x5 = 20)) or (r = '1' and (x5 = 11 or x5 = 13 or x5 = 14))) then
        c4 := "0111";
      end if;
      if r = '1' and (ones(c4) /= 2 or c4 = "1100") then c4 := not c4; end if;
      if ones(c4) /= 2 then r := not r; end if;
      dout <= c6 & c4;
      rd <= r;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal k : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal dout : std_logic_vector(9 downto 0);
  signal rd : std_logic;
  signal stop : boolean := false;

  function crc16(crc : std_logic_vector(15 downto 0); d : std_logic_vector) return std_logic_vector is
    variable c : std_logic_vector(15 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in d'reverse_range loop
      fb := c(15) xor d(i);
      c := c(14 downto 0) & '0';
      if fb = '1' then c := c xor x"1021"; end if;
    end loop;
    return c;
  end function;

  function classify(code : std_logic_vector(9 downto 0)) return string is
  begin
    if code(9 downto 4) = "001111" or code(9 downto 4) = "110000" then return "comma"; end if;
    case? code(9 downto 4) is
      when "1-----" => return "hi";
      when "0-----" => return "lo";
      when others => return "??";
    end case?;
  end function;
begin
  clk <= not clk after 4 ns when not stop;
  dut : entity work.enc5b6b port map (clk, k, din, dout, rd);

  process
    variable l : line;
    variable crc : std_logic_vector(15 downto 0) := x"FFFF";
    variable disp : integer := 0;
    variable maxrun, run : natural := 0;
    variable prev : std_logic := 'U';
    variable nones : natural;
    variable hist : integer_vector(0 to 3) := (others => 0);
    variable ratio : real;
    variable cls : string(1 to 5);
  begin
    for i in 0 to 1023 loop
      din <= std_logic_vector(to_unsigned((i * 37 + i / 7) mod 256, 8));
      k <= '1' when i mod 100 = 0 else '0';
      wait until rising_edge(clk);
      wait for 1 ns;
      if i > 0 then
        crc := crc16(crc, dout);
        nones := 0;
        for b in dout'range loop
          if dout(b) = '1' then nones := nones + 1; end if;
          if dout(b) = prev then run := run + 1; else run := 1; end if;
          prev := dout(b);
          maxrun := maximum(maxrun, run);
        end loop;
        disp := disp + 2 * nones - 10;
        assert disp >= -2 and disp <= 2 report "running disparity out of range: " & integer'image(disp) severity error;
        case nones is
          when 4 => hist(0) := hist(0) + 1;
          when 5 => hist(1) := hist(1) + 1;
          when 6 => hist(2) := hist(2) + 1;
          when others => hist(3) := hist(3) + 1;
        end case;
        if i < 4 or i mod 300 = 0 then
          write(l, integer'image(i) & ": " & to_string(dout) & " " & classify(dout) & " rd=" & std_logic'image(rd));
          writeline(output, l);
        end if;
      end if;
    end loop;
    ratio := real(hist(1)) / 1023.0;
    write(l, string'("crc=") & to_hstring(crc) & " maxrun=" & integer'image(maxrun));
    writeline(output, l);
    write(l, string'("hist=") & to_string(hist(0)) & "," & to_string(hist(1)) & "," & to_string(hist(2)) & "," & to_string(hist(3)));
    writeline(output, l);
    write(l, string'("balanced ratio ") & real'image(ratio) & " " & to_string(ratio, 3) & " ");
    write(l, ratio, right, 10, 4);
    write(l, string'(" sqrt=") & to_string(sqrt(ratio)));
    writeline(output, l);
    write(l, string'("log2 ") & real'image(log2(real(maxrun))) & " round " & real'image(round(2.5)) & " " & real'image(1.0e-7) & " " & real'image(123456789.0));
    writeline(output, l);
    assert maxrun <= 5 report "run length " & integer'image(maxrun) & " exceeds 5" severity warning;
    stop <= true;
    wait;
  end process;
end architecture;
