-- A transaction pool as a verification environment keeps it: access values to records holding
-- access values to unconstrained arrays, allocators with qualified aggregates, slices and
-- attributes through .all, arrays of access values, reallocation and deallocation to null.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type byte_array_ptr is access byte_array;
  type packet_t is record
    id      : natural;
    name    : line;
    payload : byte_array_ptr;
  end record;
  type packet_ptr is access packet_t;
  type packet_ptr_array is array (natural range <>) of packet_ptr;
  type int_vec_ptr is access integer_vector;

  function sum(b : byte_array) return natural is
    variable s : natural := 0;
  begin
    for i in b'range loop
      s := s + to_integer(unsigned(b(i)));
    end loop;
    return s;
  end function;
begin
  process
    variable pool  : packet_ptr_array(0 to 4);
    variable p     : packet_ptr;
    variable lens  : int_vec_ptr := new integer_vector'(3, 0, 5, 1, 2);
    variable grown : byte_array_ptr;
    variable total : natural := 0;
    variable std_line : std.textio.line;
  begin
    for i in pool'range loop
      pool(i) := new packet_t'(id => i, name => new string'("pkt" & integer'image(i)),
                               payload => new byte_array(0 to lens(i) - 1));
      for j in pool(i).payload'range loop
        pool(i).payload(j) := std_logic_vector(to_unsigned(16 * i + j, 8));
      end loop;
    end loop;
    for i in pool'range loop
      p := pool(i);
      report p.name.all & ": " & integer'image(p.payload'length) & " bytes, sum "
        & integer'image(sum(p.payload.all)) & ", ascending " & boolean'image(p.payload.all'ascending);
    end loop;
    -- Grow packet 2 by two bytes, keeping its contents.
    grown := new byte_array(0 to pool(2).payload'length + 1);
    grown(0 to pool(2).payload'high) := pool(2).payload.all;
    grown(grown'high - 1 to grown'high) := (x"AA", x"BB");
    deallocate(pool(2).payload);
    assert pool(2).payload = null report "deallocate did not set null" severity error;
    pool(2).payload := grown;
    report "grown: " & to_hstring(pool(2).payload(4)) & " " & to_hstring(pool(2).payload(5)) & " "
      & to_hstring(pool(2).payload(6)) & ", slice sum " & integer'image(sum(pool(2).payload(1 to 3)));
    -- An empty payload and a name replaced in place.
    assert pool(1).payload'length = 0 report "packet 1 should be empty" severity error;
    pool(1).name.all := "PKT1";
    std_line := pool(1).name;
    report "renamed through an alias access: " & std_line.all;
    -- Swap two pool entries and free all.
    p := pool(0); pool(0) := pool(4); pool(4) := p;
    for i in pool'range loop
      total := total + pool(i).id * (i + 1);
      deallocate(pool(i).name);
      deallocate(pool(i).payload);
      deallocate(pool(i));
    end loop;
    report "weighted ids " & integer'image(total) & ", pool(3) null " & boolean'image(pool(3) = null);
    lens.all := (lens'range => 9);
    report "lens " & integer'image(lens(0)) & integer'image(lens(4)) & " length " & integer'image(lens'length);
    deallocate(lens);
    wait;
  end process;
end architecture sim;
