library ieee;
use ieee.std_logic_1164.all;
use work.stream_pkg.all;

-- A register slice on an unconstrained record stream.
entity stream_buf is
  port (clk : in std_ulogic; i : in stream_t; o : out stream_t);
end entity stream_buf;

architecture rtl of stream_buf is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      o <= i;
    end if;
  end process;
end architecture rtl;
