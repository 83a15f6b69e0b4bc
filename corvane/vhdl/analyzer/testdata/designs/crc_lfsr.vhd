-- CRC-32 and LFSR scrambler with functions over std_logic_vector and loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crc_pkg is
  constant CRC32_POLY : std_logic_vector(31 downto 0) := x"04C11DB7";
  function crc32_byte (crc : std_logic_vector(31 downto 0); data : std_logic_vector(7 downto 0))
    return std_logic_vector;
  function reflect (v : std_logic_vector) return std_logic_vector;
  function crc_of_string (s : string) return std_logic_vector;
end package;

package body crc_pkg is
  function crc32_byte (crc : std_logic_vector(31 downto 0); data : std_logic_vector(7 downto 0))
    return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in 0 to 7 loop
      fb := c(31) xor data(i);
      c := c(30 downto 0) & '0';
      if fb = '1' then
        c := c xor CRC32_POLY;
      end if;
    end loop;
    return c;
  end function;

  function reflect (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(v'high - i + v'low) := v(i);
    end loop;
    return r;
  end function;

  function crc_of_string (s : string) return std_logic_vector is
    variable crc : std_logic_vector(31 downto 0) := (others => '1');
  begin
    for i in s'range loop
      crc := crc32_byte(crc, std_logic_vector(to_unsigned(character'pos(s(i)), 8)));
    end loop;
    return not reflect(crc);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;

entity crc32_engine is
  port (
    clk   : in  std_logic;
    init  : in  std_logic;
    valid : in  std_logic;
    data  : in  std_logic_vector(7 downto 0);
    crc   : out std_logic_vector(31 downto 0)
  );
end entity;

architecture rtl of crc32_engine is
  signal state : std_logic_vector(31 downto 0) := (others => '1');
  constant CHECK : std_logic_vector(31 downto 0) := crc_of_string("123456789");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if init = '1' then
        state <= (others => '1');
      elsif valid = '1' then
        state <= crc32_byte(state, data);
      end if;
    end if;
  end process;
  crc <= not reflect(state);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity scrambler is
  generic (
    POLY  : std_logic_vector := "1000000001000000";  -- x^16 + x^9 + 1 style taps
    SEED  : std_logic_vector := x"FFFF"
  );
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    din    : in  std_logic;
    dout   : out std_logic
  );
end entity;

architecture rtl of scrambler is
  signal lfsr : std_logic_vector(POLY'length - 1 downto 0) := SEED;
begin
  assert POLY'length = SEED'length report "POLY and SEED lengths differ" severity failure;

  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        lfsr <= SEED;
      else
        fb := xor (lfsr and POLY);
        lfsr <= lfsr(lfsr'high - 1 downto 0) & fb;
        dout <= din xor fb;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity hamming_enc is
  port (d : in std_logic_vector(3 downto 0); c : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of hamming_enc is
  type parity_map_t is array (0 to 2) of std_logic_vector(3 downto 0);
  constant MAP_P : parity_map_t := ("1101", "1011", "0111");
begin
  process (d)
    variable p : std_logic_vector(2 downto 0);
  begin
    outer : for i in p'range loop
      p(i) := '0';
      inner : for j in d'range loop
        next inner when MAP_P(i)(j) = '0';
        p(i) := p(i) xor d(j);
      end loop inner;
    end loop outer;
    c <= d & p;
  end process;
end architecture;
