library ieee; use ieee.std_logic_1164.all;
entity drv is port (en : in std_logic; d : in std_logic; b : out std_logic); end;
architecture rtl of drv is begin
  b <= d when en = '1' else 'Z';
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal bus_s : std_logic;
  signal en1, en2, d1, d2 : std_logic := '0';
  signal events : natural := 0;
begin
  u1 : entity work.drv port map (en1, d1, bus_s);
  u2 : entity work.drv port map (en2, d2, bus_s);
  process (bus_s) begin events <= events + 1; end process;
  process begin
    wait for 1 ns; report "bus=" & to_string(bus_s);
    en1 <= '1'; d1 <= '1'; wait for 1 ns; report "bus=" & to_string(bus_s);
    en2 <= '1'; wait for 1 ns; report "conflict bus=" & to_string(bus_s);
    bus_s <= force 'L'; wait for 1 ns; report "forced bus=" & to_string(bus_s);
    en2 <= '0'; d1 <= '0'; wait for 1 ns; report "still forced bus=" & to_string(bus_s);
    bus_s <= release; wait for 1 ns; report "released bus=" & to_string(bus_s);
    bus_s <= release; wait for 1 ns; report "release again bus=" & to_string(bus_s);
    bus_s <= force '1'; bus_s <= force 'H'; wait for 1 ns; report "two forces bus=" & to_string(bus_s);
    bus_s <= force '0'; bus_s <= release; wait for 1 ns; report "force then release same cycle bus=" & to_string(bus_s);
    report "events=" & integer'image(events);
    wait;
  end process;
end;
