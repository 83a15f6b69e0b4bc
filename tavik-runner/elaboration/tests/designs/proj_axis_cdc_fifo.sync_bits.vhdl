library ieee;
use ieee.std_logic_1164.all;

-- A chain of STAGES flip-flops taking a vector into the clock domain of clk.
entity sync_bits is
  generic (
    WIDTH  : positive;
    STAGES : positive := 2
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    d     : in  std_logic_vector(WIDTH - 1 downto 0);
    q     : out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of sync_bits is
  type chain_t is array (1 to STAGES) of std_logic_vector(WIDTH - 1 downto 0);
  signal chain : chain_t := (others => (others => '0'));
  attribute async_reg : string;
  attribute async_reg of chain : signal is "true";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        chain <= (others => (others => '0'));
      else
        chain <= d & chain(1 to STAGES - 1);
      end if;
    end if;
  end process;
  q <= chain(STAGES);
end architecture;
