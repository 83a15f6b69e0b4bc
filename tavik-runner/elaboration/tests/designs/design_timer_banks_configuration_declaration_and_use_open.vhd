library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (W : positive := 4; STEP : integer := 1);
  port (clk, rst, en : in std_logic; q : out unsigned(W - 1 downto 0); wrap : out std_logic);
end entity;

architecture up of counter is
  signal c : unsigned(W - 1 downto 0) := (others => '0');
begin
  q <= c;
  wrap <= '1' when c = (c'range => '1') else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c <= (others => '0');
      elsif en = '1' then
        c <= c + STEP;
      end if;
    end if;
  end process;
end architecture;

architecture down of counter is
  signal c : unsigned(W - 1 downto 0) := (others => '1');
begin
  q <= c;
  wrap <= '1' when c = 0 else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c <= (others => '1');
      elsif en = '1' then
        c <= c - STEP;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer_bank is
  generic (N : positive := 4);
  port (clk, rst : in std_logic; counts : out std_logic_vector(4 * N - 1 downto 0); wraps : out std_logic_vector(N - 1 downto 0));
end entity;

architecture struct of timer_bank is
  component counter is
    generic (W : positive := 4; STEP : integer := 1);
    port (clk, rst, en : in std_logic; q : out unsigned(W - 1 downto 0); wrap : out std_logic);
  end component;
  signal en : std_logic_vector(N - 1 downto 0);
begin
  en(0) <= '1';
  chain : for i in 1 to N - 1 generate
    en(i) <= wraps(i - 1) and en(i - 1);
  end generate;
  cells : for i in 0 to N - 1 generate
    signal q : unsigned(3 downto 0);
  begin
    c : counter generic map (W => 4) port map (clk => clk, rst => rst, en => en(i), q => q, wrap => wraps(i));
    counts(4 * i + 3 downto 4 * i) <= std_logic_vector(q);
  end generate;
end architecture;

configuration bank_mixed of timer_bank is
  for struct
    for cells(0)
      for c : counter
        use entity work.counter(up) generic map (W => 4, STEP => 3);
      end for;
    end for;
    for cells(1)
      for c : counter
        use entity work.counter(down);
      end for;
    end for;
    for cells(2 to 3)
      for all : counter
        use entity work.counter(up);
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture test of tb is
  component timer_bank is
    generic (N : positive := 4);
    port (clk, rst : in std_logic; counts : out std_logic_vector(4 * N - 1 downto 0); wraps : out std_logic_vector(N - 1 downto 0));
  end component;
  component counter is
    generic (W : positive := 4; STEP : integer := 1);
    port (clk, rst, en : in std_logic; q : out unsigned(W - 1 downto 0); wrap : out std_logic);
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal counts_a, counts_b : std_logic_vector(15 downto 0);
  signal wraps_a, wraps_b : std_logic_vector(3 downto 0);
  signal lone_q : unsigned(7 downto 0);
  signal lone_hi : unsigned(3 downto 0);
  signal stop : boolean := false;
  for bank_a : timer_bank use configuration work.bank_mixed;
  for bank_b : timer_bank use entity work.timer_bank(struct);
  for lone : counter use entity work.counter(down) generic map (W => 8, STEP => 5);
  for unbound : counter use open;
begin
  clk <= not clk after 5 ns when not stop;
  bank_a : timer_bank port map (clk, rst, counts_a, wraps_a);
  bank_b : timer_bank port map (clk => clk, rst => rst, counts => counts_b, wraps => open);
  lone : counter generic map (W => 8) port map (clk => clk, rst => rst, en => '1', q => lone_q, wrap => open);
  unbound : counter port map (clk => clk, rst => rst, en => '1', q => lone_hi, wrap => open);

  process
  begin
    wait for 12 ns;
    rst <= '0';
    for k in 1 to 40 loop
      wait until rising_edge(clk);
      if k mod 8 = 0 then
        wait for 1 ns;
        report "k " & integer'image(k) & " a " & to_hstring(counts_a) & " wraps " & to_string(wraps_a)
          & " b " & to_hstring(counts_b) & " lone " & integer'image(to_integer(lone_q))
          & " unbound " & to_string(lone_hi);
      end if;
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
