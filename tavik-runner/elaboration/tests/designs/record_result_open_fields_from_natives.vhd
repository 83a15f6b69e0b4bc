-- Functions return records whose open fields take their bounds from numeric_std results, 'IMAGE and a
-- constant: the layouts of the fields outlive the function's frame, and the next call reuses it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packets is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type packet_t is record
    header : std_logic_vector;
    payload : byte_array;
    name : string;
  end record;
  function make_packet(id : natural; len : positive) return packet_t;
  function make_counted(id : natural) return packet_t;
  function describe(p : packet_t) return string;
end package;

package body packets is
  function make_packet(id : natural; len : positive) return packet_t is
    variable pl : byte_array(0 to len - 1);
  begin
    for i in pl'range loop
      pl(i) := std_logic_vector(to_unsigned((id + i * 7) mod 256, 8));
    end loop;
    return (header => std_logic_vector(to_unsigned(id, 16)), payload => pl, name => integer'image(id));
  end function;

  function make_counted(id : natural) return packet_t is
    constant h : unsigned := to_unsigned(id, 10);
    constant n : string := "pkt" & integer'image(id);
    constant pl : byte_array(1 to 2) := (x"5A", x"A5");
  begin
    return (header => std_logic_vector(h), payload => pl, name => n);
  end function;

  function describe(p : packet_t) return string is
  begin
    return p.name & " header " & integer'image(p.header'left) & " downto " & integer'image(p.header'right) &
           " = " & to_hstring(p.header) & ", " & integer'image(p.payload'length) & " bytes";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.packets.all;

entity tb is
end entity;

architecture bench of tb is
  signal header : std_logic_vector(15 downto 0);
begin
  process
  begin
    report describe(make_packet(1234, 3));
    report describe(make_counted(345));
    for i in 1 to 3 loop
      header <= make_packet(i, i).header;
      wait for 1 ns;
      report to_hstring(header) & " " & describe(make_packet(i * 100, i));
    end loop;
    wait;
  end process;
end architecture;
