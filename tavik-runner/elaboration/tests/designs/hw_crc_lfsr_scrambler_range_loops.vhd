-- Parallel CRC-8/CRC-16 generators, a Fibonacci LFSR and a self-synchronising scrambler, loops over 'range.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_pkg is
  function crc_next(crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector) return std_logic_vector;
  function reverse(v : std_logic_vector) return std_logic_vector;
end package;

package body crc_pkg is
  function crc_next(crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector) return std_logic_vector is
    variable c : std_logic_vector(crc'length - 1 downto 0) := crc;
    alias p : std_logic_vector(poly'length - 1 downto 0) is poly;
    variable fb : std_logic;
  begin
    for i in data'range loop
      fb := c(c'left) xor data(i);
      c := c(c'left - 1 downto 0) & '0';
      if fb = '1' then
        c := c xor p;
      end if;
    end loop;
    return c;
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.crc_pkg.all;

entity crc_unit is
  generic (POLY : std_logic_vector; INIT : std_logic_vector);
  port (clk, clear, en : in std_logic; data : in std_logic_vector(7 downto 0); crc : out std_logic_vector(POLY'range));
end entity;

architecture rtl of crc_unit is
  signal r : std_logic_vector(POLY'range) := INIT;
begin
  crc <= r;
  process (clk) begin
    if rising_edge(clk) then
      if clear = '1' then
        r <= INIT;
      elsif en = '1' then
        r <= crc_next(r, data, POLY);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MSG : bytes_t := (x"31", x"32", x"33", x"34", x"35", x"36", x"37", x"38", x"39");
  signal clk, clear, en : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal crc8 : std_logic_vector(7 downto 0);
  signal crc16 : std_logic_vector(15 downto 0);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  u8 : entity work.crc_unit generic map (POLY => x"07", INIT => x"00") port map (clk, clear, en, data, crc8);
  u16 : entity work.crc_unit generic map (POLY => x"1021", INIT => x"FFFF") port map (clk, clear, en, data, crc16);

  process
    variable lfsr : std_logic_vector(1 to 7) := (others => '1');
    variable period : natural := 0;
    variable scr, descr : std_logic_vector(6 downto 0) := (others => '0');
    variable in_bits, out_bits, line_bits : std_logic_vector(15 downto 0);
    variable s, d : std_logic;
  begin
    clear <= '1';
    wait until rising_edge(clk);
    clear <= '0';
    for i in MSG'range loop
      data <= MSG(i);
      en <= '1';
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait until rising_edge(clk);
    report "crc8 of 123456789 = " & to_hstring(crc8) & ", crc16-ccitt = " & to_hstring(crc16);
    assert crc8 = x"F4" and crc16 = x"29B1" severity error;
    report "reverse(x""1C2"") = " & to_string(reverse("000111000010")) & ", ascending " & to_string(reverse(lfsr));

    -- x^7 + x^6 + 1, maximal length
    loop
      lfsr := (lfsr(6) xor lfsr(7)) & lfsr(1 to 6);
      period := period + 1;
      exit when lfsr = "1111111" or period > 200;
    end loop;
    report "lfsr period " & integer'image(period);

    in_bits := x"B00F";
    for i in in_bits'range loop
      s := in_bits(i) xor scr(6) xor scr(3);
      scr := scr(5 downto 0) & s;
      line_bits(i) := s;
      d := line_bits(i) xor descr(6) xor descr(3);
      descr := descr(5 downto 0) & line_bits(i);
      out_bits(i) := d;
    end loop;
    report "scrambled " & to_hstring(line_bits) & " descrambled " & to_hstring(out_bits);
    assert out_bits = in_bits severity error;
    finished <= true;
    wait;
  end process;
end architecture;
