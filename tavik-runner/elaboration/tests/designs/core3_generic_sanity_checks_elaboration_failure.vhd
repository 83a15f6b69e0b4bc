-- Parameter checks as IP cores carry them: a width check in the entity's
-- statement part, a check inside a constant function that sizes the core
-- (run at elaboration), and a note listing the configuration. The first
-- instance is valid; the second asks for a bus width that is not a whole
-- number of bytes, and the function's failure stops the elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity byte_packer is
  generic (BUS_W : positive := 32; FIFO_BYTES : positive := 16);
  port (
    clk : in std_logic;
    din : in std_logic_vector(BUS_W - 1 downto 0);
    bytes : out natural);
begin
  width_check : assert BUS_W <= 128 report "byte_packer: BUS_W above 128" severity failure;
end entity;

architecture rtl of byte_packer is
  function lanes(w : positive) return positive is
  begin
    assert w mod 8 = 0
      report "byte_packer: BUS_W = " & integer'image(w) & " is not a multiple of 8" severity failure;
    return w / 8;
  end function;
  constant LANE_COUNT : positive := lanes(BUS_W);
  constant WORDS : positive := FIFO_BYTES / LANE_COUNT;
begin
  assert false report "byte_packer: " & integer'image(LANE_COUNT) & " lanes, " & integer'image(WORDS) & " words"
    severity note;
  bytes <= LANE_COUNT;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal d32 : std_logic_vector(31 downto 0) := (others => '0');
  signal d12 : std_logic_vector(11 downto 0) := (others => '0');
  signal b1, b2 : natural;
begin
  good : entity work.byte_packer port map (clk, d32, b1);
  bad : entity work.byte_packer generic map (BUS_W => 12) port map (clk, d12, b2);

  process
  begin
    wait for 1 ns;
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
