-- External names whose subtypes fit their objects: the same scalar bounds through other subtype names,
-- std_ulogic views of std_logic objects, unconstrained array views and same-length views through index
-- ranges of their own, records, ports and generics.
library ieee;
use ieee.std_logic_1164.all;

package frame_types is
  subtype byte_count is integer range 0 to integer'high;
  type frame is record
    length : natural;
    last   : std_logic;
  end record frame;
end package frame_types;

library ieee;
use ieee.std_logic_1164.all;
use work.frame_types.all;

entity framer is
  generic (WIDTH : positive := 8);
  port (level : in natural);
end entity framer;

architecture rtl of framer is
  signal received : byte_count := 12;
  signal flag     : std_logic := 'H';
  signal data     : std_logic_vector(WIDTH - 1 downto 0) := x"A5";
  signal current  : frame := (64, '1');
  constant DEPTH  : integer range 0 to WIDTH := 6;
begin
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.frame_types.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal level : natural := 9;
begin
  u_framer : entity work.framer generic map (WIDTH => 8) port map (level => level);

  monitor : block
    alias received is <<signal .tb.u_framer.received : natural>>;
    alias flag is <<signal .tb.u_framer.flag : std_ulogic>>;
    alias data is <<signal .tb.u_framer.data : std_ulogic_vector>>;
    alias swapped is <<signal .tb.u_framer.data : std_logic_vector(0 to 7)>>;
    alias current is <<signal .tb.u_framer.current : frame>>;
    alias port_level is <<signal .tb.u_framer.level : natural>>;
    alias width is <<constant .tb.u_framer.width : positive>>;
    alias depth is <<constant .tb.u_framer.depth : integer range 0 to 8>>;
  begin
    process
    begin
      report "received " & integer'image(received) & " flag " & std_ulogic'image(flag);
      report "data " & to_string(data) & " swapped " & to_string(swapped);
      report "swapped left " & integer'image(swapped'left) & " first " & std_logic'image(swapped(0)) &
             " middle " & to_string(swapped(2 to 5));
      report "frame " & integer'image(current.length) & " " & std_logic'image(current.last);
      report "level " & integer'image(port_level) & " width " & integer'image(width) & " depth " &
             integer'image(depth);
      wait;
    end process;
  end block monitor;
end architecture sim;
