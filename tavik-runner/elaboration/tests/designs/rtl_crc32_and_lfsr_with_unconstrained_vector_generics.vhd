library ieee;
use ieee.std_logic_1164.all;

entity lfsr is
  generic (
    WIDTH : positive := 16;
    TAPS  : std_logic_vector := x"B400";  -- Galois taps, msb first
    SEED  : std_logic_vector := x"ACE1");
  port (clk, rst, en : in std_logic; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of lfsr is
  signal r : std_logic_vector(WIDTH - 1 downto 0) := SEED;
begin
  q <= r;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= SEED;
      elsif en = '1' then
        if r(0) = '1' then
          r <= ('0' & r(WIDTH - 1 downto 1)) xor TAPS;
        else
          r <= '0' & r(WIDTH - 1 downto 1);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity crc_serial is
  generic (
    POLY : std_logic_vector := x"04C11DB7";
    INIT : std_logic_vector := x"FFFFFFFF");
  port (
    clk, clr, en : in std_logic;
    din          : in std_logic_vector(7 downto 0);
    crc          : out std_logic_vector(POLY'length - 1 downto 0));
end entity;

architecture rtl of crc_serial is
  constant W : natural := POLY'length;
  signal r : std_logic_vector(W - 1 downto 0) := INIT;

  -- one byte, lsb first (reflected), as in Ethernet
  function next_crc(c : std_logic_vector; d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable x   : std_logic_vector(c'range) := c;
    variable fb  : std_logic;
    variable rp  : std_logic_vector(c'range);
  begin
    for i in 0 to W - 1 loop
      rp(i) := POLY(POLY'low + i);
    end loop;
    for i in 0 to 7 loop
      fb := x(0) xor d(i);
      x := '0' & x(W - 1 downto 1);
      if fb = '1' then
        x := x xor rp;
      end if;
    end loop;
    return x;
  end function;
begin
  crc <= not r;
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        r <= INIT;
      elsif en = '1' then
        r <= next_crc(r, din);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (STEPS : positive := 20);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst, en, clr : std_logic := '1';
  signal q16 : std_logic_vector(15 downto 0);
  signal q8  : std_logic_vector(7 downto 0);
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal crc : std_logic_vector(31 downto 0);
  signal crc_en : std_logic := '0';
  signal stop_clk : boolean := false;
  constant MSG : string := "123456789";
begin
  clk <= not clk after 5 ns when not stop_clk else clk;

  l16 : entity work.lfsr port map (clk, rst, en, q16);
  l8 : entity work.lfsr
    generic map (WIDTH => 8, TAPS => "10111000", SEED => x"01")
    port map (clk => clk, rst => rst, en => en, q => q8);
  c32 : entity work.crc_serial port map (clk, clr, crc_en, din, crc);

  process
    variable period : natural := 0;
    variable first  : std_logic_vector(7 downto 0);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    clr <= '0';
    wait until rising_edge(clk);
    for i in 1 to STEPS loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "lfsr16 after " & integer'image(STEPS) & ": " & to_hstring(q16)
      & " lfsr8: " & to_hstring(q8);
    -- period of the 8-bit lfsr
    first := q8;
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      period := period + 1;
      exit when q8 = first;
    end loop;
    report "lfsr8 period " & integer'image(period);
    en <= '0';
    for i in MSG'range loop
      din <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
      crc_en <= '1';
      wait until rising_edge(clk);
    end loop;
    crc_en <= '0';
    wait until rising_edge(clk);
    report "crc32(" & MSG & ") = " & to_hstring(crc);
    assert crc = x"CBF43926" report "crc mismatch" severity error;
    stop_clk <= true;
    wait;
  end process;
end architecture;
