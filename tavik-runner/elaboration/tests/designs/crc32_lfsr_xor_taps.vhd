library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Byte-wide CRC-32 (reflected, polynomial 0x04C11DB7) as Ethernet MACs compute it.
entity crc32_d8 is
  port (clk, rst, en : in std_logic; data : in std_logic_vector(7 downto 0);
        crc : out std_logic_vector(31 downto 0));
end entity;

architecture rtl of crc32_d8 is
  constant POLY : std_logic_vector(31 downto 0) := x"EDB88320";
  signal state : std_logic_vector(31 downto 0) := (others => '1');

  function next_crc(c : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0))
    return std_logic_vector is
    variable r : std_logic_vector(31 downto 0) := c;
  begin
    for i in 0 to 7 loop
      if (r(0) xor d(i)) = '1' then
        r := ('0' & r(31 downto 1)) xor POLY;
      else
        r := '0' & r(31 downto 1);
      end if;
    end loop;
    return r;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '1');
      elsif en = '1' then
        state <= next_crc(state, data);
      end if;
    end if;
  end process;
  crc <= not state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Galois/Fibonacci LFSR with taps given as a vector.
entity lfsr is
  generic (WIDTH : positive; TAPS : std_logic_vector; SEED : std_logic_vector);
  port (clk, rst : in std_logic; q : out std_logic_vector(WIDTH downto 1));
end entity;

architecture fibonacci of lfsr is
  alias t : std_logic_vector(WIDTH downto 1) is TAPS;
  signal r : std_logic_vector(WIDTH downto 1) := SEED;
begin
  assert TAPS'length = WIDTH report "TAPS must have WIDTH elements" severity failure;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= SEED;
      else
        fb := '0';
        for i in t'range loop
          if t(i) = '1' then
            fb := fb xor r(i);
          end if;
        end loop;
        r <= r(WIDTH - 1 downto 1) & fb;
      end if;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en  : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal crc : std_logic_vector(31 downto 0);
  signal q4 : std_logic_vector(4 downto 1);
  signal q8 : std_logic_vector(8 downto 1);
  signal running : boolean := true;
  type string_list is array (natural range <>) of string(1 to 9);
begin
  clk <= not clk after 5 ns when running;

  crc_dut : entity work.crc32_d8 port map (clk, rst, en, data, crc);
  -- x^4 + x^3 + 1 and x^8 + x^6 + x^5 + x^4 + 1: maximal length
  lfsr4 : entity work.lfsr generic map (WIDTH => 4, TAPS => "1100", SEED => "0001")
    port map (clk, rst, q4);
  lfsr8 : entity work.lfsr generic map (8, TAPS => x"B8", SEED => x"01") port map (clk, rst, q8);

  process
    constant MSG : string := "123456789";
    variable seen4 : std_logic_vector(15 downto 0) := (others => '0');
    variable period4, period8 : natural := 0;
    variable first8 : std_logic_vector(8 downto 1);
  begin
    wait for 12 ns;
    rst <= '0';
    for i in MSG'range loop
      data <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
      en <= '1';
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait for 1 ns;
    report "crc32(""123456789"") = " & to_hstring(crc);
    assert crc = x"CBF43926" report "check value differs" severity error;

    -- period of the 4-bit LFSR, counted from the clock after reset
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    first8 := q8;
    loop
      wait until rising_edge(clk);
      wait for 0 ns;
      period8 := period8 + 1;
      if period4 = 0 then
        assert seen4(to_integer(unsigned(q4))) = '0' or q4 = "0001"
          report "4-bit state repeats early: " & to_string(q4);
        seen4(to_integer(unsigned(q4))) := '1';
        if q4 = "0001" then
          period4 := period8;
        end if;
      end if;
      exit when q8 = first8 or period8 = 1000;
    end loop;
    report "LFSR periods: " & integer'image(period4) & " and " & integer'image(period8);
    report "4-bit states seen: " & to_string(seen4);
    running <= false;
    wait;
  end process;
end architecture;
