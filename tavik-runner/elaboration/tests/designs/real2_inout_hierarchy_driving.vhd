-- std_logic resolution through inout pins at several levels: an open-drain bus with a pull-up, a pad
-- ring that passes the pins down, 'driving and 'driving_value in the drivers, and a keeper that
-- holds the last value with a weak driver
library ieee;
use ieee.std_logic_1164.all;

entity od_driver is
  generic (ID : natural);
  port (line_io : inout std_logic; pull_low : in boolean; seen : out std_logic);
end od_driver;

architecture rtl of od_driver is
begin
  seen <= to_x01(line_io);
  process (pull_low)
  begin
    if pull_low then line_io <= '0'; else line_io <= 'Z'; end if;
    if pull_low'event then
      report "driver " & integer'image(ID) & " driving " & boolean'image(line_io'driving)
        & " value " & std_logic'image(line_io'driving_value);
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity keeper is
  port (pin : inout std_logic);
end keeper;

architecture weak of keeper is
begin
  process (pin)
  begin
    case pin is
      when '0' | 'L' => pin <= 'L';
      when '1' | 'H' => pin <= 'H';
      when others => pin <= 'Z';
    end case;
  end process;
end weak;

library ieee;
use ieee.std_logic_1164.all;

entity pad_ring is
  port (pads : inout std_logic_vector(1 downto 0); pulls : in boolean_vector(0 to 3);
        seen : out std_logic_vector(0 to 3));
end pad_ring;

architecture structure of pad_ring is
begin
  d0 : entity work.od_driver generic map (0) port map (pads(0), pulls(0), seen(0));
  d1 : entity work.od_driver generic map (1) port map (pads(0), pulls(1), seen(1));
  d2 : entity work.od_driver generic map (2) port map (line_io => pads(1), pull_low => pulls(2), seen => seen(2));
  d3 : entity work.od_driver generic map (ID => 3) port map (pads(1), pulls(3), seen(3));
  k1 : entity work.keeper port map (pin => pads(1));
end structure;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal bus_lines : std_logic_vector(1 downto 0);
  signal pulls : boolean_vector(0 to 3) := (others => false);
  signal seen : std_logic_vector(0 to 3);
begin
  bus_lines(0) <= 'H';
  ring : entity work.pad_ring port map (bus_lines, pulls, seen);

  process
    procedure show(tag : string) is
    begin
      report tag & ": lines " & to_string(bus_lines) & " seen " & to_string(seen);
    end procedure;
  begin
    wait for 1 ns;
    show("idle");
    pulls(0) <= true;
    wait for 1 ns;
    show("d0 low");
    pulls(1) <= true;
    wait for 1 ns;
    show("both low");
    pulls(0) <= false;
    wait for 1 ns;
    show("d1 low");
    pulls(1) <= false;
    wait for 1 ns;
    show("released");
    pulls(2) <= true;
    wait for 1 ns;
    show("d2 low");
    pulls(2) <= false;
    wait for 1 ns;
    show("kept");
    wait;
  end process;
end test;
