library ieee;
use ieee.std_logic_1164.all;
entity tff is
  port (clk : in std_logic; t : in std_logic; q : buffer std_logic := '0');
end tff;
architecture rtl of tff is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if t = '1' then q <= not q; end if;
    end if;
  end process;
end rtl;
library ieee;
use ieee.std_logic_1164.all;
entity ripple is
  port (clk : in std_logic; q : buffer std_logic_vector(3 downto 0));
end ripple;
architecture struct of ripple is
  component tff
    port (clk : in std_logic; t : in std_logic; q : buffer std_logic := '0');
  end component;
  signal nclk : std_logic_vector(3 downto 0);
begin
  nclk(0) <= clk;
  g : for i in 0 to 3 generate
    u : tff port map (nclk(i), '1', q(i));
    c : if i < 3 generate
      nclk(i + 1) <= not q(i);
    end generate;
  end generate;
end struct;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end tb;
architecture beh of tb is
  signal clk : std_logic := '0';
  signal q : std_logic_vector(3 downto 0);
  signal running : boolean := true;
begin
  dut : entity work.ripple port map (clk => clk, q => q);
  clk <= not clk after 5 ns when running else '0';
  process
  begin
    for i in 1 to 18 loop
      wait until clk = '1';
      wait for 1 ns;
      report "q=" & to_string(q);
    end loop;
    running <= false;
    wait;
  end process;
end beh;
