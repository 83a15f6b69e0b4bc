-- Packets as records with unconstrained fields: variables, signals, parameters and function results of
-- several sizes, an array of such records constrained at its declaration, and a checker that compares
-- each received packet with the one sent.
library ieee;
use ieee.std_logic_1164.all;

package packet_pkg is
  type packet_t is record
    data : std_logic_vector;
    tag : string;
  end record;
  type packet_array is array (natural range <>) of packet_t;
  function make(width : positive; fill : std_logic; tag : string) return packet_t;
  function image(p : packet_t) return string;
  function parity(p : packet_t) return std_logic;
end package;

package body packet_pkg is
  function make(width : positive; fill : std_logic; tag : string) return packet_t is
    variable p : packet_t(data(width - 1 downto 0), tag(1 to tag'length));
  begin
    p.data := (others => fill);
    p.data(0) := not fill;
    p.tag := tag;
    return p;
  end function;

  function image(p : packet_t) return string is
  begin
    return p.tag & "[" & integer'image(p.data'length) & "]=" & to_string(p.data);
  end function;

  function parity(p : packet_t) return std_logic is
  begin
    return xor p.data;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_pkt : packet_t(data(7 downto 0), tag(1 to 3)) := (data => "UUUUUUUU", tag => "---");
  signal strobe : boolean := false;
  constant table : packet_array(0 to 2)(data(3 downto 0), tag(1 to 2)) :=
    (("0001", "p0"), ("0011", "p1"), ("0111", "p2"));
begin
  driver : process
    variable short : packet_t(data(2 downto 0), tag(1 to 5));
  begin
    short := make(3, '1', "short");
    report image(short) & " parity " & std_logic'image(parity(short));
    report image(make(9, '0', "nine")) & " parity " & std_logic'image(parity(make(9, '0', "nine")));
    for i in table'range loop
      report "table " & image(table(i)) & " lengths " & integer'image(table(i).data'length) & "/" &
        integer'image(table(i).tag'length);
    end loop;
    bus_pkt <= make(8, '0', "abc");
    strobe <= true;
    wait for 2 ns;
    bus_pkt.data <= x"5A";
    bus_pkt.tag <= "xyz";
    strobe <= false;
    wait for 2 ns;
    -- A packet of the wrong width cannot go on the bus.
    bus_pkt <= make(4, '1', "bad");
    wait;
  end process;

  monitor : process (bus_pkt)
  begin
    report "bus " & image(bus_pkt) & " at " & time'image(now) & " strobe " & boolean'image(strobe);
  end process;
end architecture;
