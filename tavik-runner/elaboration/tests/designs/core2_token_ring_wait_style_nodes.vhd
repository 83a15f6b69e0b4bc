-- Token ring of nodes connected by a generate with wrap-around, written in the older coding style of
-- many cores: processes that wait until clk'event and clk = '1' with the reset tested inside, and 'event edges
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ring_node is
  generic (ID : natural; HOLD : positive := 2);
  port (clk, rst_n : in std_logic;
        token_in : in std_logic; token_out : out std_logic;
        want : in std_logic; granted : out std_logic;
        served : out natural);
end entity;

architecture rtl of ring_node is
  signal have : std_logic := '0';
  signal left : natural range 0 to HOLD := 0;
  signal count : natural := 0;
begin
  -- the node with ID 0 owns the token after reset
  process
  begin
    wait until clk'event and clk = '1';
    if rst_n = '0' then
      have <= '1' when ID = 0 else '0';
      left <= 0;
      token_out <= '0';
      count <= 0;
    else
      token_out <= '0';
      if have = '1' then
        if left > 0 then
          left <= left - 1;
          if left = 1 then
            have <= '0'; token_out <= '1';
          end if;
        elsif want = '1' then
          left <= HOLD;
          count <= count + 1;
        else
          have <= '0'; token_out <= '1';
        end if;
      elsif token_in = '1' then
        have <= '1';
      end if;
    end if;
  end process;
  granted <= '1' when have = '1' and left > 0 else '0';
  served <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant NODES : positive := 5;
  signal clk : std_logic := '0';
  signal rst_n : std_logic := '0';
  signal tokens : std_logic_vector(0 to NODES - 1);
  signal want, granted : std_logic_vector(0 to NODES - 1) := (others => '0');
  type count_array is array (0 to NODES - 1) of natural;
  signal served : count_array;
  signal done : boolean := false;
  signal overlap : natural := 0;
  signal edges : natural := 0;
begin
  clk_gen : process
  begin
    while not done loop
      clk <= '0'; wait for 4 ns;
      clk <= '1'; wait for 4 ns;
    end loop;
    wait;
  end process;

  ring : for i in 0 to NODES - 1 generate
    n : entity work.ring_node generic map (ID => i, HOLD => 1 + i mod 3)
      port map (clk => clk, rst_n => rst_n, token_in => tokens((i + NODES - 1) mod NODES),
                token_out => tokens(i), want => want(i), granted => granted(i), served => served(i));
  end generate;

  -- at most one grant at a time, counted on falling edges by 'event
  mutual : process (clk)
    variable n : natural;
  begin
    if clk'event and clk = '0' then
      n := 0;
      for i in granted'range loop
        if granted(i) = '1' then n := n + 1; end if;
      end loop;
      if n > 1 then overlap <= overlap + 1; end if;
      edges <= edges + 1;
    end if;
  end process;

  stim : process
    variable total : natural;
  begin
    wait for 20 ns;
    rst_n <= '1';
    want <= "10110";
    wait for 300 ns;
    want <= "01001";
    wait for 300 ns;
    want <= (others => '0');
    wait for 100 ns;
    total := 0;
    for i in served'range loop
      report "node " & integer'image(i) & " served " & integer'image(served(i));
      total := total + served(i);
    end loop;
    report "total " & integer'image(total) & ", overlapping grants " & integer'image(overlap) & ", falling edges "
      & integer'image(edges);
    done <= true;
    wait;
  end process;
end architecture;
