-- Manchester encoder and an oversampling decoder that recovers the bit clock from transitions, with a
-- line-code enumeration selecting IEEE or G.E. Thomas polarity through a generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package line_pkg is
  type polarity_t is (IEEE_802_3, THOMAS);
  function encode_bit(b : std_logic; half : std_logic; p : polarity_t) return std_logic;
end package;

package body line_pkg is
  function encode_bit(b : std_logic; half : std_logic; p : polarity_t) return std_logic is
  begin
    case p is
      when IEEE_802_3 => return b xnor half;   -- '1' is low then high
      when THOMAS => return b xor half;        -- '1' is high then low
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.line_pkg.all;

entity manchester_tx is
  generic (POLARITY : polarity_t; HALF_CYCLES : positive := 4);
  port (clk : in std_logic; load : in std_logic; word : in std_logic_vector(7 downto 0);
        line_o : out std_logic; busy : out std_logic);
end entity;

architecture rtl of manchester_tx is
  signal sh : std_logic_vector(7 downto 0);
  signal bits_left : natural range 0 to 8 := 0;
  signal starting : boolean := false;
  signal half : std_logic := '0';
  signal cnt : natural range 0 to HALF_CYCLES - 1 := 0;
begin
  busy <= '1' when bits_left /= 0 or starting else '0';
  -- a frame opens with one high half-bit, then eight Manchester bits, most significant first
  line_o <= '1' when starting else encode_bit(sh(7), half, POLARITY) when bits_left /= 0 else '0';
  process (clk) begin
    if rising_edge(clk) then
      if starting then
        if cnt = HALF_CYCLES - 1 then cnt <= 0; starting <= false; bits_left <= 8; half <= '0';
        else cnt <= cnt + 1; end if;
      elsif bits_left = 0 then
        if load = '1' then sh <= word; starting <= true; cnt <= 0; end if;
      elsif cnt = HALF_CYCLES - 1 then
        cnt <= 0;
        half <= not half;
        if half = '1' then
          sh <= sh(6 downto 0) & '0';
          bits_left <= bits_left - 1;
        end if;
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.line_pkg.all;

entity manchester_rx is
  generic (POLARITY : polarity_t; HALF_CYCLES : positive := 4);
  port (clk : in std_logic; line_i : in std_logic; word : out std_logic_vector(7 downto 0); valid : out std_logic);
end entity;

architecture rtl of manchester_rx is
  signal prev : std_logic := '0';
  signal active : boolean := false;
  signal timer : natural := 0;
  signal sh : std_logic_vector(7 downto 0) := (others => '0');
  signal count : natural range 0 to 8 := 0;
begin
  -- samples the second half of each bit, a quarter bit into it, timed from the frame's opening edge
  process (clk)
    variable b : std_logic;
  begin
    if rising_edge(clk) then
      valid <= '0';
      prev <= line_i;
      if not active then
        if line_i = '1' and prev = '0' then active <= true; timer <= 1; count <= 0; end if;
      else
        timer <= timer + 1;
        if timer = (2 * count + 2) * HALF_CYCLES + HALF_CYCLES / 2 then
          b := line_i when POLARITY = IEEE_802_3 else not line_i;
          sh <= sh(6 downto 0) & b;
          if count = 7 then
            word <= sh(6 downto 0) & b;
            valid <= '1';
            active <= false;
          else
            count <= count + 1;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.line_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type words_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant WORDS : words_t := (x"A5", x"FF", x"00", x"3C", x"81");
  signal clk : std_logic := '0';
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  both : for p in polarity_t generate
    signal load, busy, line, valid : std_logic := '0';
    signal word, got : std_logic_vector(7 downto 0);
  begin
    tx : entity work.manchester_tx generic map (POLARITY => p) port map (clk, load, word, line, busy);
    rx : entity work.manchester_rx generic map (POLARITY => p) port map (clk, line, got, valid);
    send : process
      variable received : natural := 0;
    begin
      wait for polarity_t'pos(p) * 3 us + 1 ns;
      for i in WORDS'range loop
        word <= WORDS(i);
        load <= '1';
        wait until rising_edge(clk);
        load <= '0';
        wait until rising_edge(clk) and busy = '0';
        for k in 1 to 12 loop
          wait until rising_edge(clk);
        end loop;
      end loop;
      wait;
    end process;
    recv : process (clk)
      variable n : natural := 0;
    begin
      if rising_edge(clk) and valid = '1' then
        report polarity_t'image(p) & " word " & integer'image(n) & " = " & to_hstring(got);
        assert got = WORDS(n) severity error;
        n := n + 1;
      end if;
    end process;
  end generate;

  process begin
    wait for 7500 ns;
    finished <= true;
    wait;
  end process;
end architecture;
