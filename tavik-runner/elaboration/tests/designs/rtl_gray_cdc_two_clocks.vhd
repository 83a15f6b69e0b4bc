-- A Gray-code counter in a fast clock domain carried into a slow clock
-- domain through a two-flop synchroniser and decoded back to binary; the
-- slow side checks that each observed value moves forward monotonically.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity gray_counter is
  generic (W : positive := 5);
  port (clk, rst, en : in std_logic; gray : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of gray_counter is
  signal bin : unsigned(W - 1 downto 0) := (others => '0');
begin
  process (clk, rst)
  begin
    if rst = '1' then
      bin <= (others => '0');
    elsif rising_edge(clk) then
      if en = '1' then
        bin <= bin + 1;
      end if;
    end if;
  end process;
  gray <= std_logic_vector(bin xor shift_right(bin, 1));
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity sync2 is
  generic (W : positive);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of sync2 is
  signal meta, stable : std_logic_vector(W - 1 downto 0) := (others => '0');
  attribute async_reg : string;
  attribute async_reg of meta, stable : signal is "true";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      meta <= d;
      stable <= meta;
    end if;
  end process;
  q <= stable;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 5;
  signal fast_clk, slow_clk, rst : std_logic := '0';
  signal en : std_logic := '1';
  signal g_fast, g_slow : std_logic_vector(W - 1 downto 0);
  signal running : boolean := true;

  function gray_to_bin (g : std_logic_vector) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function bits_changed (a, b : std_logic_vector) return natural is
    variable n : natural := 0;
    variable d : std_logic_vector(a'range) := a xor b;
  begin
    for i in d'range loop
      if d(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
begin
  fast_clk <= not fast_clk after 3 ns when running;
  slow_clk <= not slow_clk after 7 ns when running;
  cnt : entity work.gray_counter generic map (W) port map (fast_clk, rst, en, g_fast);
  sync : entity work.sync2 generic map (W) port map (slow_clk, g_fast, g_slow);

  gray_property : process (fast_clk)
    variable prev : std_logic_vector(W - 1 downto 0) := (others => '0');
  begin
    if rising_edge(fast_clk) then
      assert bits_changed(prev, g_fast) <= 1 report "gray step changed several bits" severity error;
      prev := g_fast;
    end if;
  end process;

  observe : process
    variable prev, cur : natural := 0;
    variable samples, max_step : natural := 0;
  begin
    rst <= '1';
    wait for 10 ns;
    rst <= '0';
    for i in 1 to 40 loop
      wait until rising_edge(slow_clk);
      cur := to_integer(gray_to_bin(g_slow));
      if (cur - prev + 2 ** W) mod 2 ** W > max_step then
        max_step := (cur - prev + 2 ** W) mod 2 ** W;
      end if;
      prev := cur;
      samples := samples + 1;
      if i mod 10 = 0 then
        report "slow sample " & integer'image(i) & " gray " & to_string(g_slow) & " bin " & integer'image(cur);
      end if;
    end loop;
    report "samples " & integer'image(samples) & " largest step " & integer'image(max_step);
    assert max_step <= 3 report "synchronised count jumped" severity error;
    running <= false;
    wait;
  end process;
end architecture;
