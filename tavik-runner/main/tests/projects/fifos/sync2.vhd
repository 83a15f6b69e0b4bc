library ieee;
use ieee.std_logic_1164.all;

-- Two flip-flops bringing a vector into the clock domain of clk.
entity sync2 is
  generic (WIDTH : positive);
  port (
    clk : in  std_ulogic;
    d   : in  std_ulogic_vector(WIDTH - 1 downto 0);
    q   : out std_ulogic_vector(WIDTH - 1 downto 0));
end entity sync2;

architecture rtl of sync2 is
  signal meta : std_ulogic_vector(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      meta <= d;
      q <= meta;
    end if;
  end process;
end architecture rtl;
