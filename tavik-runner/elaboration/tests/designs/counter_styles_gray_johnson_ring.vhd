library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Counters in the styles cores use: binary with clock enable and terminal count, Gray, Johnson and a
-- one-hot ring, all of generic width.
entity counters is
  generic (W : positive := 4);
  port (clk, rst, ce : in std_logic;
        bin, gray, ring : out std_logic_vector(W - 1 downto 0);
        johnson : out std_logic_vector(W - 1 downto 0);
        tc : out std_logic);
end entity;

architecture rtl of counters is
  signal b : unsigned(W - 1 downto 0) := (others => '0');
  signal j : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal r : std_logic_vector(W - 1 downto 0) := (0 => '1', others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        b <= (others => '0');
        j <= (others => '0');
        r <= (0 => '1', others => '0');
      elsif ce = '1' then
        b <= b + 1;
        j <= j(W - 2 downto 0) & not j(W - 1);
        r <= r(W - 2 downto 0) & r(W - 1);
      end if;
    end if;
  end process;
  bin <= std_logic_vector(b);
  gray <= std_logic_vector(b xor ('0' & b(W - 1 downto 1)));
  johnson <= j;
  ring <= r;
  tc <= ce when b = (b'range => '1') else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ce : std_logic := '0';
  signal bin, gray, ring, johnson : std_logic_vector(3 downto 0);
  signal tc : std_logic;
  -- a cascade: the second counter counts the first one's terminal counts
  signal bin_hi, gray_hi, ring_hi, johnson_hi : std_logic_vector(2 downto 0);
  signal tc_hi : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  lo : entity work.counters generic map (W => 4) port map (clk, rst, ce, bin, gray, ring, johnson, tc);
  hi : entity work.counters generic map (W => 3)
    port map (clk => clk, rst => rst, ce => tc, bin => bin_hi, gray => gray_hi, ring => ring_hi,
              johnson => johnson_hi, tc => tc_hi);

  process
    variable prev_gray : std_logic_vector(3 downto 0);
    variable changed, johnson_states : natural;
    variable seen : std_logic_vector(0 to 15) := (others => '0');
  begin
    wait until rising_edge(clk);
    rst <= '0';
    ce <= '1';
    wait for 1 ns;
    for i in 1 to 8 loop
      report "bin " & to_string(bin) & " gray " & to_string(gray) & " johnson " & to_string(johnson)
        & " ring " & to_string(ring);
      wait until rising_edge(clk);
      wait for 1 ns;
    end loop;
    -- Gray steps change one bit; the Johnson counter visits 2 * W states
    johnson_states := 0;
    for i in 1 to 32 loop
      prev_gray := gray;
      if seen(to_integer(unsigned(johnson))) = '0' then
        johnson_states := johnson_states + 1;
        seen(to_integer(unsigned(johnson))) := '1';
      end if;
      wait until rising_edge(clk);
      wait for 1 ns;
      changed := 0;
      for b in gray'range loop
        if gray(b) /= prev_gray(b) then
          changed := changed + 1;
        end if;
      end loop;
      assert changed = 1 report "gray step changes " & integer'image(changed) & " bits" severity error;
    end loop;
    report "johnson states: " & integer'image(johnson_states) & ", cascade: " & to_string(bin_hi)
      & " gray " & to_string(gray_hi) & " ring " & to_string(ring_hi);
    -- clock enable low holds every counter
    ce <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    prev_gray := bin;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "held at " & to_string(bin) & " (was " & to_string(prev_gray) & "), terminal count "
      & std_logic'image(tc) & ", at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
