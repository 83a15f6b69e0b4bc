-- A packet library: packets of bytes held through an access to an unconstrained array, built by
-- append procedures on inout access parameters, with a CRC-8 over any slice, header fields read
-- back, a resize that keeps the old bytes, and comparison of two packets with the first difference.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package pkt_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array_t is array (natural range <>) of byte_t;
  type packet_ptr is access byte_array_t;

  procedure append(variable p : inout packet_ptr; b : byte_t);
  procedure append(variable p : inout packet_ptr; bytes : byte_array_t);
  procedure append_u16(variable p : inout packet_ptr; v : natural);
  function crc8(data : byte_array_t; init : byte_t := x"00") return byte_t;
  function hex(data : byte_array_t; sep : string := " ") return string;
  function first_difference(a, b : byte_array_t) return integer;
end package;

package body pkt_pkg is
  procedure append(variable p : inout packet_ptr; b : byte_t) is
  begin
    append(p, byte_array_t'(0 => b));
  end procedure;

  procedure append(variable p : inout packet_ptr; bytes : byte_array_t) is
    variable grown : packet_ptr;
  begin
    if p = null then
      p := new byte_array_t(0 to bytes'length - 1);
      p.all := bytes;
      return;
    end if;
    grown := new byte_array_t(0 to p'length + bytes'length - 1);
    grown(0 to p'length - 1) := p.all;
    grown(p'length to grown'high) := bytes;
    deallocate(p);
    p := grown;
  end procedure;

  procedure append_u16(variable p : inout packet_ptr; v : natural) is
    constant u : unsigned(15 downto 0) := to_unsigned(v, 16);
  begin
    append(p, byte_array_t'(std_logic_vector(u(15 downto 8)), std_logic_vector(u(7 downto 0))));
  end procedure;

  -- polynomial x^8 + x^2 + x + 1, most significant bit first
  function crc8(data : byte_array_t; init : byte_t := x"00") return byte_t is
    variable crc : byte_t := init;
  begin
    for i in data'range loop
      crc := crc xor data(i);
      for b in 1 to 8 loop
        if crc(7) = '1' then
          crc := (crc(6 downto 0) & '0') xor x"07";
        else
          crc := crc(6 downto 0) & '0';
        end if;
      end loop;
    end loop;
    return crc;
  end function;

  function hex(data : byte_array_t; sep : string := " ") return string is
    variable l : line;
  begin
    if data'length = 0 then
      return "";
    end if;
    for i in data'range loop
      if i /= data'left then
        write(l, sep);
      end if;
      write(l, to_hstring(data(i)));
    end loop;
    return l.all;
  end function;

  function first_difference(a, b : byte_array_t) return integer is
    alias aa : byte_array_t(0 to a'length - 1) is a;
    alias bb : byte_array_t(0 to b'length - 1) is b;
  begin
    for i in 0 to minimum(a'length, b'length) - 1 loop
      if aa(i) /= bb(i) then
        return i;
      end if;
    end loop;
    if a'length /= b'length then
      return minimum(a'length, b'length);
    end if;
    return -1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable p, q : packet_ptr;
    variable l : line;
    variable crc : byte_t;
  begin
    append(p, x"A5");
    append_u16(p, 16#0102#);
    for i in 1 to 5 loop
      append(p, std_logic_vector(to_unsigned(i * 17, 8)));
    end loop;
    crc := crc8(p.all);
    append(p, crc);
    write(l, "packet(" & integer'image(p'length) & ") " & hex(p.all) & " crc " & to_hstring(crc));
    writeline(output, l);
    write(l, "residue " & to_hstring(crc8(p.all)) & " header len " &
      integer'image(to_integer(unsigned(std_logic_vector'(p(1) & p(2))))) & " payload " & hex(p(3 to 7), ":"));
    writeline(output, l);
    write(l, "crc of check string " & to_hstring(crc8((x"31", x"32", x"33", x"34", x"35", x"36", x"37", x"38", x"39"))));
    writeline(output, l);
    append(q, p(0 to 4));
    append(q, x"00");
    append(q, p(6 to p'high));
    write(l, "first difference " & integer'image(first_difference(p.all, q.all)) & " self " &
      integer'image(first_difference(p.all, p.all)) & " prefix " & integer'image(first_difference(p.all, p(0 to 3))));
    writeline(output, l);
    write(l, "slice crc " & to_hstring(crc8(p(3 to 5), init => x"FF")) & " empty [" & hex(p(1 to 0)) & "]");
    writeline(output, l);
    deallocate(p);
    deallocate(q);
    assert p = null and q = null;
    wait;
  end process;
end architecture;
