library ieee;
use ieee.std_logic_1164.all;

-- The output follows the input once it has been stable for SETTLE; the settle time is counted in clock
-- periods of CLK_PERIOD.
entity debouncer is
  generic (CLK_PERIOD : time := 10 ns; SETTLE : time := 1 us);
  port (clk : in std_ulogic; raw : in std_ulogic; clean : out std_ulogic; rose : out std_ulogic);
end entity debouncer;

architecture rtl of debouncer is
  constant LIMIT : positive := SETTLE / CLK_PERIOD;
  signal count : natural range 0 to LIMIT := 0;
  signal sync : std_ulogic_vector(1 downto 0) := "00";
  signal state : std_ulogic := '0';
begin
  clean <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & raw;
      rose <= '0';
      if sync(1) = state then
        count <= 0;
      elsif count = LIMIT - 1 then
        count <= 0;
        state <= sync(1);
        rose <= sync(1);
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture rtl;
