-- Components declared in the architecture with ports in another order
-- than their entities, an entity with a generic the component leaves out
-- (its default is used), a configuration specification choosing one of two
-- architectures for some instances, and default binding for the rest.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity accum is
  generic (WIDTH : integer := 8; STEP : integer := 1);
  port (clk : in std_logic;
        q : out std_logic_vector(WIDTH-1 downto 0);
        rst : in std_logic);
end accum;

architecture up of accum is
  signal r : std_logic_vector(WIDTH-1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        r <= (others => '0');
      else
        r <= r + STEP;
      end if;
    end if;
  end process;
  q <= r;
end up;

architecture down of accum is
  signal r : std_logic_vector(WIDTH-1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        r <= (others => '1');
      else
        r <= r - STEP;
      end if;
    end if;
  end process;
  q <= r;
end down;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  component accum
    generic (WIDTH : integer := 8);
    port (rst : in std_logic;
          clk : in std_logic;
          q : out std_logic_vector(WIDTH-1 downto 0));
  end component;
  for d1 : accum use entity work.accum(down);
  for others : accum use entity work.accum(up) generic map (WIDTH => WIDTH, STEP => 3);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal q0, q1 : std_logic_vector(7 downto 0);
  signal q2 : std_logic_vector(3 downto 0);
begin
  u0 : accum port map (rst, clk, q0);
  d1 : accum port map (clk => clk, rst => rst, q => q1);
  u2 : accum generic map (WIDTH => 4) port map (rst => rst, clk => clk, q => q2);

  process
  begin
    clk <= '1', '0' after 5 ns;
    wait for 10 ns;
    rst <= '0';
    for i in 1 to 7 loop
      clk <= '1', '0' after 5 ns;
      wait for 10 ns;
    end loop;
    report "up by three " & integer'image(conv_integer(q0)) & ", down " & integer'image(conv_integer(q1))
      & ", four bits " & integer'image(conv_integer(q2)) & " of width " & integer'image(q2'length);
    wait;
  end process;
end test;
