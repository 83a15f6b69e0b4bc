-- Null signals: a vector whose width is a generic of 0, as a port of a component, a source and a target
-- of assignments, and in a sensitivity list.
library ieee;
use ieee.std_logic_1164.all;

entity stage is
  generic (W : natural);
  port (
    clk : in std_logic;
    d : in std_logic_vector(W - 1 downto 0);
    q : out std_logic_vector(W - 1 downto 0);
    tag : out std_logic
  );
end entity stage;

architecture rtl of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
      tag <= '1';
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (N : natural := 0);
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal d, q : std_logic_vector(N - 1 downto 0);
  signal wide : std_logic_vector(N + 1 downto 0) := (others => '0');
  signal tag : std_logic := '0';
begin
  u : entity work.stage generic map (W => N) port map (clk => clk, d => d, q => q, tag => tag);
  d <= wide(N - 1 downto 0);
  process
  begin
    for i in 1 to 3 loop
      clk <= '1';
      wide <= not wide;
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    report "q'length=" & integer'image(q'length) & " q=" & to_string(q) & " tag=" & to_string(tag) &
           " wide=" & to_string(wide) & " event=" & boolean'image(d'event) & " stable=" & boolean'image(q'stable);
    wait;
  end process;
  process (q)
  begin
    report "q changed";
  end process;
end architecture sim;
