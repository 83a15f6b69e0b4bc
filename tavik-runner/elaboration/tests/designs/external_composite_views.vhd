-- External names of composite constants and records: a constant read through index ranges of its own
-- (a static one and one whose bounds come from a generic), and record signals through their own record
-- subtype and through the unconstrained record type.
package packets is
  type packet is record
    data : bit_vector;
    tag  : integer;
  end record packet;
  subtype byte_packet is packet(data(7 downto 0));
end package packets;

use work.packets.all;

entity rom is
  generic (WIDTH : positive := 4);
end entity rom;

architecture rtl of rom is
  constant PATTERN : bit_vector(3 downto 0) := "0011";
  constant MASK    : bit_vector(WIDTH - 1 downto 0) := (1 => '1', others => '0');
  signal last      : byte_packet := (x"A5", 3);
begin
end architecture rtl;

use work.packets.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_rom : entity work.rom generic map (WIDTH => 4);

  monitor : block
    alias pattern is <<constant .tb.u_rom.pattern : bit_vector(0 to 3)>>;
    alias mask is <<constant .tb.u_rom.mask : bit_vector(1 to 4)>>;
    alias last is <<signal .tb.u_rom.last : byte_packet>>;
    alias any_last is <<signal .tb.u_rom.last : packet>>;
  begin
    process
    begin
      report "pattern " & to_string(pattern) & " left " & integer'image(pattern'left) & " first " &
             bit'image(pattern(0)) & " middle " & to_string(pattern(1 to 2));
      report "mask " & to_string(mask) & " left " & integer'image(mask'left) & " third " & bit'image(mask(3));
      report "last " & to_string(last.data) & " " & integer'image(last.tag) & " any " &
             to_string(any_last.data) & " " & integer'image(any_last.data'left);
      wait;
    end process;
  end block monitor;
end architecture sim;
