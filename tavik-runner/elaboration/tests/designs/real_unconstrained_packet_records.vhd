-- Packet handling with VHDL-2008 unconstrained composites: a record whose payload and header are
-- unconstrained, arrays of unconstrained vectors, functions that build and return them, 'subtype and
-- 'element in declarations, and signals whose bounds come from their initial values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  type byte_array_t is array (natural range <>) of std_logic_vector;
  type packet_t is record
    header  : std_logic_vector;
    payload : byte_array_t;
    valid   : boolean;
  end record;
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype packet4_t is packet_t(header(15 downto 0), payload(0 to 3)(7 downto 0));

  function make_packet(kind : natural; data : byte_array_t) return packet_t;
  function checksum(p : packet_t) return byte_t;
  function image(p : packet_t) return string;
  function reverse(a : byte_array_t) return byte_array_t;
end package;

package body packet_pkg is
  function make_packet(kind : natural; data : byte_array_t) return packet_t is
    variable p : packet_t(header(15 downto 0), payload(data'range)(data'element'range));
  begin
    p.header := std_logic_vector(to_unsigned(kind, 8)) & std_logic_vector(to_unsigned(data'length, 8));
    p.payload := data;
    p.valid := true;
    return p;
  end function;

  function checksum(p : packet_t) return byte_t is
    variable sum : unsigned(p.payload'element'range) := (others => '0');
  begin
    for i in p.payload'range loop
      sum := sum + unsigned(p.payload(i));
    end loop;
    return std_logic_vector(resize(sum xor resize(unsigned(p.header(7 downto 0)), sum'length), 8));
  end function;

  function image(p : packet_t) return string is
    function bytes(i : natural) return string is
    begin
      if i > p.payload'high then
        return "";
      end if;
      return " " & to_hstring(p.payload(i)) & bytes(i + 1);
    end function;
  begin
    return "hdr=" & to_hstring(p.header) & " len=" & integer'image(p.payload'length) & " data:"
      & bytes(p.payload'low);
  end function;

  function reverse(a : byte_array_t) return byte_array_t is
    variable r : a'subtype;
  begin
    for i in a'range loop
      r(a'high - i + a'low) := a(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal current : packet4_t;
  signal history : byte_array_t(0 to 2)(11 downto 0) := (others => (others => '0'));
  constant greeting : byte_array_t := (x"48", x"69", x"21");
  signal echo : byte_array_t(greeting'range)(greeting'element'range);
begin
  process
    variable p : packet_t(header(15 downto 0), payload(0 to 2)(7 downto 0));
    variable q : current'subtype;
    variable wide : byte_array_t(1 to 2)(15 downto 0);
    variable c : byte_t;
  begin
    p := make_packet(5, greeting);
    report image(p) & " sum " & to_hstring(checksum(p)) & " oct " & to_ostring(p.header);
    q := make_packet(9, (x"01", x"02", x"03", x"04"));
    current <= q;
    wait for 1 ns;
    report image(current) & " sum " & to_hstring(checksum(current));
    current.payload <= reverse(current.payload);
    wait for 1 ns;
    report "reversed " & image(current);
    echo <= reverse(greeting);
    wide := (x"BEEF", x"CAFE");
    report "wide " & to_hstring(wide(1)) & " " & to_hstring(wide(2)) & " element length "
      & integer'image(wide'element'length) & " header bits " & integer'image(q.header'length);
    history(1) <= wide(2)(11 downto 0);
    history(2)(3 downto 0) <= x"F";
    wait for 1 ns;
    report "echo " & to_hstring(echo(0)) & to_hstring(echo(1)) & to_hstring(echo(2));
    report "history " & to_hstring(history(0)) & " " & to_hstring(history(1)) & " " & to_hstring(history(2));
    c := checksum(make_packet(1, wide));
    report "checksum of wide " & to_hstring(c);
    wait;
  end process;
end architecture;
