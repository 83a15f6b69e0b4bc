library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  generic (WIDTH : positive := 4; STEP : integer := 1; INIT : natural := 0);
  port (clk, rst : in std_logic; en : in std_logic := '1'; q : out std_logic_vector(WIDTH - 1 downto 0); tc : out std_logic);
end entity;
architecture up of counter is
  signal c : unsigned(WIDTH - 1 downto 0) := to_unsigned(INIT, WIDTH);
begin
  q <= std_logic_vector(c);
  tc <= '1' when c = 2 ** WIDTH - 1 else '0';
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then c <= to_unsigned(INIT, WIDTH);
      elsif en = '1' then c <= c + to_unsigned(STEP mod 2 ** WIDTH, WIDTH); end if;
    end if;
  end process;
end architecture;
architecture down of counter is
  signal c : unsigned(WIDTH - 1 downto 0) := to_unsigned(INIT, WIDTH);
begin
  q <= std_logic_vector(c);
  tc <= '1' when c = 0 else '0';
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then c <= to_unsigned(INIT, WIDTH);
      elsif en = '1' then c <= c - to_unsigned(STEP mod 2 ** WIDTH, WIDTH); end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity top is
  port (clk, rst : in std_logic; qa, qb, qc : out std_logic_vector(7 downto 0); tcs : out std_logic_vector(2 downto 0));
end entity;
architecture struct of top is
  -- component differs from the entity: other port names, fewer generics
  component cnt is
    generic (W : positive);
    port (c, r : in std_logic; value : out std_logic_vector(W - 1 downto 0); term : out std_logic);
  end component;
  component counter is
    generic (WIDTH : positive := 4; STEP : integer := 1);
    port (clk, rst : in std_logic; q : out std_logic_vector(WIDTH - 1 downto 0); tc : out std_logic);
  end component;
  for ua : cnt use entity work.counter(up)
    generic map (WIDTH => W, STEP => 3, INIT => 5)
    port map (clk => c, rst => r, en => open, q => value, tc => term);
begin
  ua : cnt generic map (W => 8) port map (clk, rst, qa, tcs(0));
  ub : cnt generic map (8) port map (c => clk, r => rst, value => qb, term => tcs(1));
  uc : counter generic map (WIDTH => 8, STEP => 7) port map (clk => clk, rst => rst, q => qc, tc => tcs(2));
end architecture;

configuration top_cfg of top is
  for struct
    for ub : cnt
      use entity work.counter(down) generic map (WIDTH => W, STEP => 2, INIT => 200) port map (c, r, '1', value, term);
    end for;
    for uc : counter
      use entity work.counter(down);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  component top is
    port (clk, rst : in std_logic; qa, qb, qc : out std_logic_vector(7 downto 0); tcs : out std_logic_vector(2 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal qa, qb, qc : std_logic_vector(7 downto 0);
  signal tcs : std_logic_vector(2 downto 0);
  signal stop : boolean := false;
  for dut : top use configuration work.top_cfg;
begin
  clk <= not clk after 5 ns when not stop;
  dut : top port map (clk, rst, qa, qb, qc, tcs);
  process
    variable n : integer_vector(0 to 2) := (others => 0);
    variable s : integer_vector(0 to 2) := (others => 0);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 5000 loop
      wait until rising_edge(clk);
      if i < 4 then
        report "i=" & integer'image(i) & " qa=" & integer'image(to_integer(unsigned(qa))) & " qb=" & integer'image(to_integer(unsigned(qb)))
          & " qc=" & integer'image(to_integer(unsigned(qc)));
      end if;
      for k in 0 to 2 loop
        if tcs(k) = '1' then n(k) := n(k) + 1; end if;
      end loop;
      s(0) := s(0) + to_integer(unsigned(qa));
      s(1) := s(1) + to_integer(unsigned(qb));
      s(2) := s(2) + to_integer(unsigned(qc));
    end loop;
    report "terminal counts " & integer'image(n(0)) & " " & integer'image(n(1)) & " " & integer'image(n(2))
      & " sums " & integer'image(s(0)) & " " & integer'image(s(1)) & " " & integer'image(s(2));
    stop <= true;
    wait;
  end process;
end architecture;
