-- A transaction on a port's driver makes its actual active when the port is associated with an element of
-- the actual, as when it is associated with the whole actual.
library ieee;
use ieee.std_logic_1164.all;

entity drive_low is
  port (i : in std_logic; io : inout std_logic);
end entity;

architecture rtl of drive_low is
begin
  io <= 'Z' when i = '1' else 'L';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : std_logic := '0';
  signal whole : std_logic;
  signal parts : std_logic_vector(0 to 1);
begin
  u : entity work.drive_low port map (i => s, io => whole);
  g : for k in 0 to 1 generate
    e : entity work.drive_low port map (i => s, io => parts(k));
  end generate;
  parts <= (others => 'H') after 1 ns;
  s <= 'H' after 2 ns;

  process
  begin
    wait for 2 ns;
    wait for 0 ns;
    report "whole active " & boolean'image(whole'active) & ", parts active " & boolean'image(parts'active)
      & ", element active " & boolean'image(parts(0)'active) & ", parts " & to_string(parts);
    wait for 0 ns;
    report "one delta later: parts active " & boolean'image(parts'active);
    wait;
  end process;
end architecture;
