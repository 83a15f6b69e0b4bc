library ieee;
use ieee.std_logic_1164.all;
library i2c_core;
use i2c_core.i2c_pkg.all;

-- Watches the bus: counts starts and stops, and checks that the data line only moves while the clock is
-- low, apart from those two conditions, and that no line is ever driven high.
entity i2c_monitor is
  port (
    scl    : in  std_logic;
    sda    : in  std_logic;
    starts : out natural := 0;
    stops  : out natural := 0;
    faults : out natural := 0
  );
end entity;

architecture behav of i2c_monitor is
begin
  process (scl, sda)
    variable ns, np, nf : natural := 0;
  begin
    if (scl'event and scl = '1') or (sda'event and sda = '1') then
      nf := nf + 1;
      report "i2c_monitor: a line driven high" severity error;
    end if;
    if sda'event and not scl'event and level(scl) = '1' then
      if level(sda) = '0' then
        ns := ns + 1;
      else
        np := np + 1;
      end if;
    end if;
    starts <= ns;
    stops  <= np;
    faults <= nf;
  end process;
end architecture;
