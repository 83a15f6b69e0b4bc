library ieee;
use ieee.std_logic_1164.all;

entity sync_chain is
  generic (
    STAGES : positive := 2;
    WIDTH  : positive := 1);
  port (
    clk  : in std_logic;
    din  : in std_logic_vector(WIDTH - 1 downto 0);
    dout : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of sync_chain is
  type chain_t is array (0 to STAGES - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal chain : chain_t := (others => (others => '0'));
  attribute async_reg : string;
  attribute async_reg of chain : signal is "true";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      chain <= din & chain(0 to STAGES - 2);
    end if;
  end process;
  dout <= chain(STAGES - 1);
end architecture;
