-- Packet building and parsing by concatenation, as protocol benches do: headers, payloads and CRC
-- bytes joined with & (element & array, array & element, arrays of records joined), byte order
-- reversal with a descending copy, slices of concatenation results, a growing packet held in an
-- access to an unconstrained array, and parsing back by slicing at computed offsets.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  subtype byte is std_logic_vector(7 downto 0);
  type bytes is array (natural range <>) of byte;
  type bytes_ptr is access bytes;
  type field_t is record
    tag : character;
    len : natural;
  end record;
  type fields is array (positive range <>) of field_t;

  function u16(n : natural) return bytes is
    constant v : unsigned(15 downto 0) := to_unsigned(n, 16);
  begin
    return byte(v(15 downto 8)) & byte(v(7 downto 0));
  end function;

  function reversed(b : bytes) return bytes is
    variable r : bytes(b'range);
  begin
    for i in b'range loop
      r(b'high - (i - b'low)) := b(i);
    end loop;
    return r;
  end function;

  function sum8(b : bytes) return byte is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in b'range loop
      s := s + unsigned(b(i));
    end loop;
    return byte(s);
  end function;

  function hex(b : bytes) return string is
  begin
    if b'length = 0 then
      return "";
    end if;
    return to_hstring(b(b'low)) & " " & hex(b(b'low + 1 to b'high));
  end function;
begin
  main : process
    constant payload : bytes := (x"DE", x"AD", x"BE", x"EF", x"01");
    constant header : bytes := x"A5" & u16(payload'length);
    variable packet : bytes_ptr := new bytes'(header & payload);
    variable grown, framed : bytes_ptr;
    variable fs : fields(1 to 2) := (('h', header'length), ('p', payload'length));
    variable all_fields : fields(1 to 4);
    variable len : natural;
  begin
    report "packet " & hex(packet.all) & "length " & integer'image(packet'length);
    grown := new bytes'(packet.all & sum8(packet.all));
    deallocate(packet);
    packet := grown;
    report "with checksum " & hex(packet.all);
    report "reversed payload " & hex(reversed(packet(3 to 7)));
    framed := new bytes'(x"00" & packet.all & x"FF");
    report "framed " & integer'image(framed'length) & " bytes, slice " & hex(framed(6 to 9));
    all_fields := fs & field_t'('c', 1) & fs(1);
    for i in all_fields'range loop
      report "field " & integer'image(i) & " " & all_fields(i).tag & " " & integer'image(all_fields(i).len);
    end loop;
    -- Parse back: the length field gives the payload slice, the last byte the checksum.
    len := to_integer(unsigned(std_logic_vector'(packet(1) & packet(2))));
    report "parsed length " & integer'image(len) & " payload " & hex(packet(3 to 2 + len)) & "checksum ok " &
      boolean'image(sum8(packet(0 to 2 + len)) = packet(3 + len));
    report "null joins: [" & hex(packet(0 to -1) & packet(5 to 4)) & "] " & hex(packet(0 to -1) & x"7E");
    deallocate(packet);
    wait;
  end process;
end architecture;
