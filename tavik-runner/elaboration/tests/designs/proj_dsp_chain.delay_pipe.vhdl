-- A delay of DEPTH clock cycles (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;

entity delay_pipe is
  generic (
    WIDTH : positive := 8;
    DEPTH : natural  := 1
  );
  port (
    clk : in  std_logic;
    d   : in  std_logic_vector(WIDTH - 1 downto 0);
    q   : out std_logic_vector(WIDTH - 1 downto 0)
  );
end delay_pipe;

architecture rtl of delay_pipe is
  type pipe_t is array (0 to DEPTH) of std_logic_vector(WIDTH - 1 downto 0);
  signal pipe : pipe_t := (others => (others => '0'));
begin
  pipe(0) <= d;

  stages : if DEPTH > 0 generate
    process (clk)
    begin
      if clk'event and clk = '1' then
        pipe(1 to DEPTH) <= pipe(0 to DEPTH - 1);
      end if;
    end process;
  end generate;

  q <= pipe(DEPTH);
end rtl;
