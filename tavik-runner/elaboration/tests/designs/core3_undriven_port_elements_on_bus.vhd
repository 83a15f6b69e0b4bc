-- Ports as sources of a resolved bus, the way shared-bus cores trip over it:
-- every element of an out or inout port is a source of its actual, also an
-- element that no process inside drives, and such an element drives the
-- port's default value. An agent that declares its data port with a 'Z'
-- default and drives only the low byte leaves the high byte free; one that
-- declares no default puts 'U' on the bus until it drives, and an inout
-- strap port that nothing inside drives still puts its "1Z" default onto a
-- pulled-down net.
library ieee;
use ieee.std_logic_1164.all;

entity careful_agent is
  port (
    clk : in std_logic;
    data : inout std_logic_vector(15 downto 0) := (others => 'Z');
    flag : out std_logic := 'Z';
    strap : inout std_logic_vector(1 downto 0) := "1Z");   -- never driven inside
end entity;

architecture rtl of careful_agent is
begin
  -- only the low byte is ever driven
  process (clk)
  begin
    if rising_edge(clk) then
      data(7 downto 0) <= x"A5";
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity careless_agent is
  port (
    clk : in std_logic;
    en : in std_logic;
    data : out std_logic_vector(15 downto 0);
    ready : out std_logic := '1');
end entity;

architecture rtl of careless_agent is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if en = '1' then
        data <= (others => 'Z');
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal bus_a, bus_b : std_logic_vector(15 downto 0);
  signal flag, ready : std_logic;
  signal straps : std_logic_vector(1 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  bus_a <= (others => 'L');        -- pull-downs
  bus_b <= (others => 'L');
  straps <= "LL";
  a1 : entity work.careful_agent port map (clk => clk, data => bus_a, flag => flag, strap => straps);
  a2 : entity work.careful_agent port map (clk => clk, data => bus_b, flag => open, strap => open);
  b1 : entity work.careless_agent port map (clk => clk, en => en, data => bus_b, ready => ready);

  process
  begin
    wait for 1 ns;
    report "before any edge: bus_a " & to_string(bus_a) & ", bus_b " & to_string(bus_b) & ", flag "
      & std_logic'image(flag) & ", ready " & std_logic'image(ready) & ", straps " & to_string(straps);
    wait until falling_edge(clk);
    report "after one edge: bus_a " & to_hstring(bus_a) & " (" & to_string(bus_a) & "), bus_b " & to_string(bus_b);
    en <= '1';
    wait until falling_edge(clk);
    report "careless agent released: bus_b " & to_string(bus_b);
    assert to_x01(bus_b) = x"00A5" severity error;
    done <= true;
    wait;
  end process;
end architecture;
