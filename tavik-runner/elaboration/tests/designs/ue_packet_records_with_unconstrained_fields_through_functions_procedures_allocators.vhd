-- Packet records with an unconstrained vector and an unconstrained integer_vector field: built by a
-- function that returns them constrained, filled and split by procedures with inout and out
-- parameters, allocated with element constraints or from a qualified value, read through an alias of
-- the other direction, and assigned to a signal constrained by its declaration.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package p is
  type pkt_t is record id : natural; data : std_logic_vector; tags : integer_vector; end record;
  type pkt_ptr is access pkt_t;
  function make(id : natural; width, ntags : positive) return pkt_t;
  procedure fill(variable pk : inout pkt_t; seed : natural);
  procedure split(pk : pkt_t; variable hi, lo : out std_logic_vector);
end package;
package body p is
  function make(id : natural; width, ntags : positive) return pkt_t is
    variable r : pkt_t(data(width - 1 downto 0), tags(1 to ntags));
  begin
    r.id := id;
    r.data := (others => '0');
    for i in r.tags'range loop r.tags(i) := id * 10 + i; end loop;
    return r;
  end function;
  procedure fill(variable pk : inout pkt_t; seed : natural) is
  begin
    pk.data := std_logic_vector(to_unsigned(seed, pk.data'length));
    pk.tags(pk.tags'right) := seed;
  end procedure;
  procedure split(pk : pkt_t; variable hi, lo : out std_logic_vector) is
    constant h : natural := pk.data'length / 2;
  begin
    hi := pk.data(pk.data'left downto pk.data'left - h + 1);
    lo := pk.data(pk.data'left - h downto pk.data'right);
  end procedure;
end package body;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.p.all;
entity tb is end;
architecture t of tb is
  function img(v : integer_vector) return string is
  begin
    if v'length = 0 then return ""; end if;
    return integer'image(v(v'left)) & "," & img(v(v'left + 1 to v'right));
  end function;
  signal sp : pkt_t(data(11 downto 0), tags(1 to 2));
begin
  process
    variable a : pkt_t(data(7 downto 0), tags(1 to 3));
    variable ptr : pkt_ptr;
    variable hi, lo : std_logic_vector(3 downto 0);
    alias rev : std_logic_vector(0 to 7) is a.data;
  begin
    a := make(4, 8, 3);
    fill(a, 16#a7#);
    report "a " & integer'image(a.id) & " " & to_hstring(a.data) & " tags " & img(a.tags) & " rev(0) " & std_logic'image(rev(0));
    split(a, hi, lo);
    report "split " & to_string(hi) & " " & to_string(lo);
    ptr := new pkt_t(data(15 downto 0), tags(0 to 0));
    ptr.all := make(9, 16, 1) ;
    report "ptr tags'left " & integer'image(ptr.tags'left) & " data'length " & integer'image(ptr.data'length);
    deallocate(ptr);
    ptr := new pkt_t'(make(2, 4, 2));
    fill(ptr.all, 5);
    report "ptr2 " & to_string(ptr.data) & " " & img(ptr.tags);
    sp <= make(7, 12, 2);
    wait for 1 ns;
    report "signal " & to_hstring(sp.data) & " " & img(sp.tags);
    wait;
  end process;
end;
