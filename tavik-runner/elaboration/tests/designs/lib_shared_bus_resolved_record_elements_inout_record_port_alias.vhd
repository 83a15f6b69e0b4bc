-- A shared bus of resolved record elements of unconstrained subtypes, driven by instances through an inout
-- record port and an alias of one element.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    data : std_logic_vector;
    sel  : std_logic_vector;
    ack  : std_logic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

-- Drives the shared bus while selected, else leaves it floating.
entity slave is
  generic (ID : natural; VALUE : natural);
  port (b : inout bus_t);
end entity;

architecture rtl of slave is
  alias my_sel : std_logic is b.sel(ID);
begin
  b.data <= std_logic_vector(to_unsigned(VALUE, b.data'length)) when my_sel = '1' else (b.data'range => 'Z');
  b.ack <= '1' when my_sel = '1' else 'Z';
  b.sel <= (b.sel'range => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal b : bus_t(data(7 downto 0), sel(0 to 2));
  alias bus_data is b.data;
begin
  g : for i in 0 to 2 generate
    s : entity work.slave generic map (ID => i, VALUE => 16 * i + 5) port map (b => b);
  end generate;

  process
  begin
    b.ack <= 'L';
    b.data <= (others => 'Z');
    for i in 0 to 3 loop
      b.sel <= (others => '0');
      if i < 3 then
        b.sel(i) <= '1';
      end if;
      wait for 1 ns;
      report "sel=" & to_string(b.sel) & " data=" & to_string(bus_data) & " ack=" & std_logic'image(b.ack);
    end loop;
    b.sel <= "110";
    wait for 1 ns;
    report "both: data=" & to_string(bus_data) & " ack=" & std_logic'image(b.ack);
    wait;
  end process;
end architecture;
