-- An external name whose record subtype constrains a field to fewer elements than the signal has.
package packets is
  type packet is record
    data : bit_vector;
    tag  : integer;
  end record packet;
  subtype byte_packet is packet(data(7 downto 0));
  subtype nibble_packet is packet(data(3 downto 0));
end package packets;

use work.packets.all;

entity receiver is
end entity receiver;

architecture rtl of receiver is
  signal last : byte_packet := (x"A5", 3);
begin
end architecture rtl;

use work.packets.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_receiver : entity work.receiver;

  process
    alias last is <<signal .tb.u_receiver.last : nibble_packet>>;
  begin
    report "last " & to_string(last.data);
    wait;
  end process;
end architecture sim;
