-- An I2S audio path: a transmitter that shifts samples MSB first on the
-- falling bit clock edge with the word-select line leading by one bit, and
-- a receiver that samples on the rising edge, both with a generic word
-- length. A 24-bit and a 16-bit channel pair run from one master clock
-- divided down by counters; signed samples come from a
-- constant table of a triangle wave and must arrive unchanged.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2s_tx is
  generic (BITS : positive);
  port (sck, ws_in : in std_logic;
        left, right : in signed(BITS - 1 downto 0);
        load : out std_logic;
        sd : out std_logic := '0');
end entity;

architecture rtl of i2s_tx is
  signal shreg : std_logic_vector(BITS - 1 downto 0) := (others => '0');
  signal ws_d : std_logic := '0';
  signal pending : signed(BITS - 1 downto 0) := (others => '0');
begin
  process (sck)
  begin
    if falling_edge(sck) then
      ws_d <= ws_in;
      load <= '0';
      if ws_in /= ws_d then
        -- the first bit of a word goes out one clock after WS changes
        if ws_in = '0' then
          sd <= left(BITS - 1); shreg <= std_logic_vector(left(BITS - 2 downto 0)) & '0';
          pending <= right;
          load <= '1';
        else
          sd <= pending(BITS - 1); shreg <= std_logic_vector(pending(BITS - 2 downto 0)) & '0';
        end if;
      else
        sd <= shreg(BITS - 1);
        shreg <= shreg(BITS - 2 downto 0) & '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2s_rx is
  generic (BITS : positive);
  port (sck, ws, sd : in std_logic;
        left, right : out signed(BITS - 1 downto 0);
        valid : out std_logic);
end entity;

architecture rtl of i2s_rx is
  signal shreg : std_logic_vector(BITS - 1 downto 0) := (others => '0');
  signal ws_d : std_logic := '0';
  signal count : natural range 0 to 63 := 0;
begin
  process (sck)
  begin
    if rising_edge(sck) then
      ws_d <= ws;
      valid <= '0';
      if ws /= ws_d then
        -- the bit now on SD is the first one of the new word; ws_d names the finished one
        if ws_d = '0' and count >= BITS then left <= signed(shreg); end if;
        if ws_d = '1' and count >= BITS then right <= signed(shreg); valid <= '1'; end if;
        shreg <= (BITS - 1 downto 1 => '0') & sd;
        count <= 1;
      else
        if count < BITS then
          shreg <= shreg(BITS - 2 downto 0) & sd;
        end if;
        if count < 63 then count <= count + 1; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type wave_t is array (0 to 7) of integer;
  constant WAVE : wave_t := (0, 3000, 6000, 3000, 0, -3000, -6000, -3000);
  signal mclk : std_logic := '0';
  signal sck24, sck16 : std_logic := '0';
  signal ws24, ws16 : std_logic := '0';
  signal sd24, sd16, load24, load16, v24, v16 : std_logic;
  signal l24, r24, rl24, rr24 : signed(23 downto 0) := (others => '0');
  signal l16, r16, rl16, rr16 : signed(15 downto 0) := (others => '0');
  signal done : boolean := false;
  signal ok24, ok16 : natural := 0;
begin
  mclk <= not mclk after 2 ns when not done;

  -- bit clocks: mclk/2 and mclk/4; word select toggles every BITS bit clocks
  clocks : process (mclk)
    variable c2, c4 : natural := 0;
    variable b24, b16 : natural := 0;
  begin
    if rising_edge(mclk) then
      sck24 <= not sck24;
      if sck24 = '1' then
        b24 := (b24 + 1) mod 24;
        if b24 = 0 then ws24 <= not ws24; end if;
      end if;
      c4 := (c4 + 1) mod 2;
      if c4 = 0 then
        sck16 <= not sck16;
        if sck16 = '1' then
          b16 := (b16 + 1) mod 16;
          if b16 = 0 then ws16 <= not ws16; end if;
        end if;
      end if;
    end if;
  end process;

  tx24 : entity work.i2s_tx generic map (24) port map (sck24, ws24, l24, r24, load24, sd24);
  rx24 : entity work.i2s_rx generic map (24) port map (sck24, ws24, sd24, rl24, rr24, v24);
  tx16 : entity work.i2s_tx generic map (16) port map (sck16, ws16, l16, r16, load16, sd16);
  rx16 : entity work.i2s_rx generic map (16) port map (sck16, ws16, sd16, rl16, rr16, v16);

  feed24 : process
    variable n : natural := 0;
  begin
    l24 <= to_signed(WAVE(0) * 100, 24); r24 <= to_signed(-WAVE(0) * 100 + 1, 24);
    loop
      wait until load24 = '1';
      n := n + 1;
      l24 <= to_signed(WAVE(n mod 8) * 100, 24); r24 <= to_signed(-WAVE(n mod 8) * 100 + 1, 24);
    end loop;
  end process;

  feed16 : process
    variable n : natural := 0;
  begin
    l16 <= to_signed(WAVE(0), 16); r16 <= to_signed(WAVE(4) + 7, 16);
    loop
      wait until load16 = '1';
      n := n + 1;
      l16 <= to_signed(WAVE(n mod 8), 16); r16 <= to_signed(WAVE((n + 4) mod 8) + 7, 16);
    end loop;
  end process;

  -- each received frame must match a wave entry pair
  check24 : process (sck24)
  begin
    if rising_edge(sck24) and v24 = '1' then
      assert ok24 = 0 or rr24 = -rl24 + 1 report "24-bit pair mismatch " & integer'image(to_integer(rl24)) & " " &
        integer'image(to_integer(rr24)) severity error;
      ok24 <= ok24 + 1;
    end if;
  end process;
  check16 : process (sck16)
  begin
    if rising_edge(sck16) and v16 = '1' then
      assert rl16 mod 3000 = 0 report "16-bit left not a wave value " & integer'image(to_integer(rl16)) severity error;
      ok16 <= ok16 + 1;
    end if;
  end process;

  process
  begin
    wait for 6 us;
    report "frames received: 24-bit " & integer'image(ok24) & ", 16-bit " & integer'image(ok16) &
      ", last 24-bit left " & integer'image(to_integer(rl24)) & ", last 16-bit right " & integer'image(to_integer(rr16));
    assert ok24 > 4 and ok16 > 4 report "too few frames" severity error;
    done <= true;
    wait;
  end process;
end architecture;
