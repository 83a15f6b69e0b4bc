-- Tables computed at elaboration: a CRC-32 table filled by a loop and a sine table from ieee.math_real
-- returned as an array of unconstrained elements; generics of unconstrained array types (their 'length,
-- 'low, 'high), string, real and time generics; a real-to-integer conversion of x.5 rounds away from zero.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package tables_pkg is
  type sine_t is array (natural range <>) of signed;
  function make_sine(n, w : positive) return sine_t;
  type crc_table_t is array (0 to 255) of std_logic_vector(31 downto 0);
  function make_crc_table(poly : std_logic_vector(31 downto 0)) return crc_table_t;
  function ramp(n : positive; step : integer) return integer_vector;
  function ones(n : natural) return std_logic_vector;
end package;

package body tables_pkg is
  function make_sine(n, w : positive) return sine_t is
    variable t : sine_t(0 to n - 1)(w - 1 downto 0);
    variable x : real;
  begin
    for i in t'range loop
      x := sin(2.0 * MATH_PI * real(i) / real(n)) * real(2 ** (w - 1) - 1);
      t(i) := to_signed(integer(round(x)), w);
    end loop;
    return t;
  end function;

  function make_crc_table(poly : std_logic_vector(31 downto 0)) return crc_table_t is
    variable t : crc_table_t;
    variable c : unsigned(31 downto 0);
  begin
    for i in 0 to 255 loop
      c := to_unsigned(i, 32);
      for k in 0 to 7 loop
        if c(0) = '1' then
          c := shift_right(c, 1) xor unsigned(poly);
        else
          c := shift_right(c, 1);
        end if;
      end loop;
      t(i) := std_logic_vector(c);
    end loop;
    return t;
  end function;

  function ramp(n : positive; step : integer) return integer_vector is
    variable r : integer_vector(1 to n);
  begin
    for i in r'range loop
      r(i) := (i - 1) * step;
    end loop;
    return r;
  end function;

  function ones(n : natural) return std_logic_vector is
    constant r : std_logic_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tables_pkg.all;

entity crc32 is
  generic (NAME : string := "crc0"; INIT : std_logic_vector := x"FFFFFFFF");
  port (clk : in std_logic; en : in std_logic; data : in std_logic_vector(7 downto 0);
        crc : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of crc32 is
  constant TABLE : crc_table_t := make_crc_table(x"EDB88320");
  signal c : std_logic_vector(31 downto 0) := INIT;
begin
  assert INIT'length = 32 report NAME & ": INIT must be 32 bits, got " & integer'image(INIT'length) severity failure;
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      if en = '1' then
        idx := to_integer(unsigned(c(7 downto 0) xor data));
        c <= TABLE(idx) xor std_logic_vector(shift_right(unsigned(c), 8));
      end if;
    end if;
  end process;
  crc <= not c;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tables_pkg.all;

entity nco is
  generic (
    NAME : string := "nco0";
    STEPS : integer_vector := (1, 2, 3);
    DEPTH : positive := 16;
    WIDTH : positive := 8;
    GAIN : real := 1.0;
    PERIOD : time := 10 ns);
  port (phase : in natural range 0 to DEPTH - 1; y : out signed(WIDTH - 1 downto 0); scaled : out integer);
end entity;

architecture rtl of nco is
  constant SINE : sine_t(0 to DEPTH - 1)(WIDTH - 1 downto 0) := make_sine(DEPTH, WIDTH);
  constant MASK : std_logic_vector := ones(WIDTH);
begin
  y <= SINE(phase);
  scaled <= integer(real(to_integer(SINE(phase))) * GAIN);
  process
  begin
    report NAME & " steps " & integer'image(STEPS'length) & " low " & integer'image(STEPS'low)
      & " high " & integer'image(STEPS'high) & " period " & time'image(PERIOD)
      & " gain " & real'image(GAIN) & " mask " & to_string(MASK);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.tables_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal crc : std_logic_vector(31 downto 0);
  signal ph : natural range 0 to 31 := 0;
  signal y : signed(9 downto 0);
  signal sc : integer;
  signal ph2 : natural range 0 to 15 := 0;
  signal y2 : signed(7 downto 0);
  signal sc2 : integer;
  constant R : integer_vector := ramp(5, 3);
  signal init_vec : integer_vector(R'range) := R;
  constant MSG : string := "123456789";
begin
  c0 : entity work.crc32 generic map (NAME => "crc_eth") port map (clk, en, data, crc);
  n0 : entity work.nco generic map (NAME => "nco_a", STEPS => ramp(4, 2), DEPTH => 32, WIDTH => 10,
                                   GAIN => 0.5, PERIOD => 2.5 us)
    port map (ph, y, sc);
  n1 : entity work.nco port map (ph2, y2, sc2);
  clk <= not clk after 5 ns;
  process
    variable l : line;
  begin
    write(l, string'("ramp:"));
    for i in init_vec'range loop
      write(l, ' ');
      write(l, init_vec(i));
    end loop;
    writeline(output, l);
    for i in MSG'range loop
      wait until falling_edge(clk);
      en <= '1';
      data <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
    end loop;
    wait until falling_edge(clk);
    en <= '0';
    wait until falling_edge(clk);
    report "crc32(123456789) = " & to_hstring(crc);
    assert crc = x"CBF43926" report "crc mismatch" severity error;
    for i in 0 to 31 loop
      ph <= i;
      ph2 <= i mod 16;
      wait for 1 ns;
      write(l, i, right, 3);
      write(l, to_integer(y), right, 6);
      write(l, sc, right, 6);
      write(l, to_integer(y2), right, 6);
      writeline(output, l);
    end loop;
    std.env.finish;
  end process;
end architecture;
