-- An assertion in an entity's statement part rejects one of two instances with a failure at time zero.
library ieee;
use ieee.std_logic_1164.all;
entity chk is
  generic (W : positive := 8; NAME : string := "chk");
  port (d : in std_logic_vector(W - 1 downto 0));
begin
  assert W mod 8 = 0 report NAME & ": W=" & integer'image(W) & " is not a byte multiple" severity failure;
end entity;
architecture a of chk is
begin
  process begin report NAME & " running"; wait; end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal a : std_logic_vector(7 downto 0);
  signal b : std_logic_vector(11 downto 0);
begin
  u1 : entity work.chk generic map (NAME => "good") port map (a);
  u2 : entity work.chk generic map (W => 12, NAME => "bad") port map (b);
end architecture;
