library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity counter is
  port (
    clk : in std_logic;
    rst : in std_logic;
    q   : buffer std_logic_vector(3 downto 0);
    tc  : out std_logic
  );
end entity;

architecture rtl of counter is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= (others => '0');
    elsif clk'event and clk = '1' then
      q <= q + 1;
    end if;
  end process;
  tc <= '1' when q = "1111" else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  component counter
    port (
      clk : in std_logic;
      rst : in std_logic;
      q   : buffer std_logic_vector(3 downto 0);
      tc  : out std_logic
    );
  end component;
  signal clk, rst, tc : std_logic := '0';
  signal q : std_logic_vector(3 downto 0);
  signal tcs : integer := 0;
begin
  u0 : counter port map (clk => clk, rst => rst, q => q, tc => tc);

  process
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    for i in 1 to 40 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      if tc = '1' then
        tcs <= tcs + 1;
        report "terminal count after " & integer'image(i) & " clocks, q=" & integer'image(conv_integer(q));
      end if;
    end loop;
    assert q = 8 report "q should be 8 after 40 clocks" severity error;
    report "final q=" & integer'image(conv_integer(q));
    wait;
  end process;
end architecture;
