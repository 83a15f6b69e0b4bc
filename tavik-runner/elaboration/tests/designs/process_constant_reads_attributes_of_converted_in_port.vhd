-- A process constant that reads an attribute of an in port associated through a conversion, which
-- elaboration cannot compute, is computed by the process when it starts.
library ieee;
use ieee.numeric_bit.all;

entity watcher is
  port (level : in integer := 4);
end entity;

architecture rtl of watcher is
begin
  process
    constant previous : integer := level'last_value + 1;
    constant changed : boolean := level'event;
  begin
    report "previous=" & integer'image(previous) & " changed=" & boolean'image(changed);
    wait;
  end process;
end architecture;

library ieee;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture sim of tb is
  signal code : unsigned(3 downto 0) := "0100";
begin
  u : entity work.watcher port map (level => to_integer(code));
end architecture;
