-- Ethernet frame check sequence in the style of a MAC's TX path: a CRC-32
-- next-state function written as a loop over the data bits (unrolled by
-- synthesis into XOR trees), applied to 8-bit and 32-bit lanes with a
-- byte-valid mask. Both engines run over the same frame and must agree with
-- the well-known check value of "123456789" and with each other.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc32_pkg is
  constant POLY : std_logic_vector(31 downto 0) := x"04C11DB7";
  function crc_next(crc : std_logic_vector(31 downto 0); data : std_logic_vector) return std_logic_vector;
  function reflect(v : std_logic_vector) return std_logic_vector;
end package;

package body crc32_pkg is
  -- data is taken least significant bit first, as on the wire
  function crc_next(crc : std_logic_vector(31 downto 0); data : std_logic_vector) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in data'reverse_range loop
      fb := c(31) xor data(i);
      c := c(30 downto 0) & '0';
      if fb = '1' then
        c := c xor POLY;
      end if;
    end loop;
    return c;
  end function;

  function reflect(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(v'high - i + v'low) := v(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.crc32_pkg.all;

entity crc32_lane is
  generic (BYTES : positive);
  port (clk, init, valid : in std_logic;
        data  : in std_logic_vector(8 * BYTES - 1 downto 0);
        keep  : in std_logic_vector(BYTES - 1 downto 0);
        fcs   : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of crc32_lane is
  signal crc : std_logic_vector(31 downto 0) := (others => '1');
begin
  process (clk)
    variable c : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) then
      if init = '1' then
        crc <= (others => '1');
      elsif valid = '1' then
        c := crc;
        for b in 0 to BYTES - 1 loop
          exit when keep(b) = '0';
          c := crc_next(c, data(8 * b + 7 downto 8 * b));
        end loop;
        crc <= c;
      end if;
    end if;
  end process;
  fcs <= not reflect(crc);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc32_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant MSG : string := "123456789";
  signal clk : std_logic := '0';
  signal init : std_logic := '1';
  signal v8, v32 : std_logic := '0';
  signal d8 : std_logic_vector(7 downto 0);
  signal d32 : std_logic_vector(31 downto 0);
  signal k8 : std_logic_vector(0 downto 0) := "1";
  signal k32 : std_logic_vector(3 downto 0);
  signal fcs8, fcs32 : std_logic_vector(31 downto 0);
  signal done : boolean := false;

  function byte_of(c : character) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(character'pos(c), 8));
  end function;

  function hex(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
begin
  clk <= not clk after 4 ns when not done;

  u8 : entity work.crc32_lane generic map (1) port map (clk, init, v8, d8, k8, fcs8);
  u32 : entity work.crc32_lane generic map (BYTES => 4)
    port map (clk => clk, init => init, valid => v32, data => d32, keep => k32, fcs => fcs32);

  process
    variable i : natural;
  begin
    wait until falling_edge(clk);
    init <= '0';
    for n in MSG'range loop
      d8 <= byte_of(MSG(n)); v8 <= '1';
      wait until falling_edge(clk);
    end loop;
    v8 <= '0';
    i := MSG'low;
    while i <= MSG'high loop
      d32 <= (others => '0');
      k32 <= "0000";
      for b in 0 to 3 loop
        if i + b <= MSG'high then
          d32(8 * b + 7 downto 8 * b) <= byte_of(MSG(i + b));
          k32(b) <= '1';
        end if;
      end loop;
      v32 <= '1';
      wait until falling_edge(clk);
      i := i + 4;
    end loop;
    v32 <= '0';
    wait until falling_edge(clk);
    report "byte lane fcs " & hex(fcs8) & ", word lane fcs " & hex(fcs32);
    assert fcs8 = x"CBF43926" report "byte lane check value wrong" severity error;
    assert fcs32 = fcs8 report "lanes disagree" severity error;
    -- a single-bit error changes the sum
    init <= '1';
    wait until falling_edge(clk);
    init <= '0';
    for n in MSG'range loop
      d8 <= byte_of(MSG(n));
      if n = 5 then d8(3) <= not byte_of(MSG(n))(3); end if;
      v8 <= '1';
      wait until falling_edge(clk);
    end loop;
    v8 <= '0';
    wait until falling_edge(clk);
    assert fcs8 /= x"CBF43926" report "bit error not seen" severity error;
    report "corrupted frame fcs " & hex(fcs8);
    done <= true;
    wait;
  end process;
end architecture;
