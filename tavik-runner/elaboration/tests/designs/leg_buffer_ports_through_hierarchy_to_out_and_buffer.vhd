library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity toggler is
  port (clk : in std_logic; t : buffer std_logic := '0'; count : buffer std_logic_vector(2 downto 0) := "000");
end entity;

architecture rtl of toggler is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      t <= not t;
      if t = '1' then
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity middle is
  port (clk : in std_logic; t_out : out std_logic; count_buf : buffer std_logic_vector(2 downto 0); both : out std_logic);
end entity;

architecture struct of middle is
  component toggler
    port (clk : in std_logic; t : buffer std_logic := '0'; count : buffer std_logic_vector(2 downto 0) := "000");
  end component;
  signal t_local : std_logic;
begin
  u : toggler port map (clk => clk, t => t_local, count => count_buf);
  t_out <= t_local;
  both <= t_local and count_buf(0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, t, both : std_logic := '0';
  signal count : std_logic_vector(2 downto 0);
begin
  m : entity work.middle port map (clk, t, count, both);

  process
  begin
    for i in 1 to 10 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "clock " & integer'image(i) & " t " & std_logic'image(t) & " count " & integer'image(conv_integer(count))
        & " both " & std_logic'image(both);
    end loop;
    wait;
  end process;
end architecture;
