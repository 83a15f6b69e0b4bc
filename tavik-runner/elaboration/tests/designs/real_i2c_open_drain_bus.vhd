-- An I2C-like open-drain bus across a hierarchy: a weak pull-up ('H') on inout ports, masters and a
-- slave that only drive '0' or 'Z', resolution of strong and weak values, out ports read back inside
-- (allowed in VHDL-2008), unconstrained generic arrays with defaults, and 'driving and 'driving_value
-- in the drivers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity open_drain is
  generic (pattern : std_logic_vector := "1010"; name : string := "od");
  port (clk : in std_logic; line_io : inout std_logic; sent : out natural; seen : out std_logic_vector);
end entity;

architecture behav of open_drain is
begin
  process (clk)
    variable index : natural := 0;
  begin
    if rising_edge(clk) then
      if index <= pattern'high then
        if pattern(index) = '0' then
          line_io <= '0';
        else
          line_io <= 'Z';
        end if;
        sent <= index + 1;
        index := index + 1;
      else
        line_io <= 'Z';
      end if;
    end if;
    if falling_edge(clk) and sent > 0 and sent <= seen'length then
      seen(seen'low + sent - 1) <= to_x01(line_io);
      assert line_io'driving report name & " stopped driving" severity failure;
      if line_io'driving_value = '0' and to_x01(line_io) /= '0' then
        report name & " drives 0 but reads " & std_logic'image(line_io) severity error;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity node is
  generic (pattern : std_logic_vector; name : string);
  port (clk : in std_logic; bus_io : inout std_logic; observed : out std_logic_vector(0 to 3));
end entity;

architecture structure of node is
  signal count : natural;
begin
  od : entity work.open_drain generic map (pattern => pattern, name => name)
    port map (clk => clk, line_io => bus_io, sent => count, seen => observed);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal sda : std_logic;
  signal seen_a, seen_b : std_logic_vector(0 to 3);
  signal seen_c : std_logic_vector(3 downto 0);
  signal sent_c : natural;
begin
  sda <= 'H';
  a : entity work.node generic map (pattern => "1101", name => "a") port map (clk, sda, seen_a);
  b : entity work.node generic map (pattern => "0111", name => "b") port map (clk, sda, seen_b);
  c : entity work.open_drain port map (clk => clk, line_io => sda, sent => sent_c, seen => seen_c);

  process
  begin
    for i in 0 to 5 loop
      clk <= '1';
      wait for 5 ns;
      report "cycle " & integer'image(i) & " sda " & std_logic'image(sda) & " x01 " & std_logic'image(to_x01(sda));
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "a saw " & to_string(seen_a) & " b saw " & to_string(seen_b) & " c saw " & to_string(seen_c)
      & " c sent " & integer'image(sent_c);
    wait;
  end process;
end architecture;
