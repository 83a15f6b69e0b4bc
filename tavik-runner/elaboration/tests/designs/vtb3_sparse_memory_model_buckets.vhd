-- A sparse memory model for a bench: a protected type with hash buckets of linked records allocated on
-- write, a default value for untouched words, byte-enable writes, a dump of the occupied words in address
-- order, and a clear that deallocates everything; a dense array checks it with random traffic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package sparse_mem_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  type sparse_mem_t is protected
    procedure write(addr : natural; data : word_t; be : std_logic_vector(3 downto 0) := "1111");
    impure function read(addr : natural) return word_t;
    impure function used return natural;
    impure function lowest(above : integer) return integer;
    procedure clear;
  end protected;
end package;

package body sparse_mem_pkg is
  type sparse_mem_t is protected body
    type cell_t;
    type cell_ptr is access cell_t;
    type cell_t is record
      addr : natural;
      data : word_t;
      next_cell : cell_ptr;
    end record;
    type buckets_t is array (0 to 15) of cell_ptr;
    variable buckets : buckets_t;
    variable count : natural := 0;
    constant default_word : word_t := x"DEADBEEF";

    impure function find(addr : natural) return cell_ptr is
      variable p : cell_ptr := buckets(addr mod 16);
    begin
      while p /= null loop
        if p.addr = addr then
          return p;
        end if;
        p := p.next_cell;
      end loop;
      return null;
    end function;

    procedure write(addr : natural; data : word_t; be : std_logic_vector(3 downto 0) := "1111") is
      variable p : cell_ptr := find(addr);
    begin
      if p = null then
        p := new cell_t'(addr, default_word, buckets(addr mod 16));
        buckets(addr mod 16) := p;
        count := count + 1;
      end if;
      for b in 0 to 3 loop
        if be(b) = '1' then
          p.data(8 * b + 7 downto 8 * b) := data(8 * b + 7 downto 8 * b);
        end if;
      end loop;
    end procedure;

    impure function read(addr : natural) return word_t is
      variable p : cell_ptr := find(addr);
    begin
      if p = null then
        return default_word;
      end if;
      return p.data;
    end function;

    impure function used return natural is
    begin
      return count;
    end function;

    -- The lowest occupied address above `above`, or -1.
    impure function lowest(above : integer) return integer is
      variable best : integer := -1;
      variable p : cell_ptr;
    begin
      for b in buckets'range loop
        p := buckets(b);
        while p /= null loop
          if p.addr > above and (best < 0 or p.addr < best) then
            best := p.addr;
          end if;
          p := p.next_cell;
        end loop;
      end loop;
      return best;
    end function;

    procedure clear is
      variable p, n : cell_ptr;
    begin
      for b in buckets'range loop
        p := buckets(b);
        while p /= null loop
          n := p.next_cell;
          deallocate(p);
          p := n;
        end loop;
        buckets(b) := null;
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.sparse_mem_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable mem : sparse_mem_t;
begin
  process
    type dense_t is array (0 to 63) of word_t;
    variable dense : dense_t := (others => x"DEADBEEF");
    variable s1, s2 : positive := 99;
    variable r : real;
    variable addr, mismatches, a : integer := 0;
    variable data : word_t;
    variable be : std_logic_vector(3 downto 0);
  begin
    for i in 1 to 120 loop
      uniform(s1, s2, r);
      addr := integer(floor(r * 64.0)) * 1000003 mod 64;
      uniform(s1, s2, r);
      data := std_logic_vector(to_unsigned(integer(floor(r * 65536.0)), 16)) &
              std_logic_vector(to_unsigned(i * 97, 16));
      be := std_logic_vector(to_unsigned(i mod 16, 4));
      if i mod 5 = 0 then
        be := "1111";
      end if;
      mem.write(addr * 4096, data, be);
      for b in 0 to 3 loop
        if be(b) = '1' then
          dense(addr)(8 * b + 7 downto 8 * b) := data(8 * b + 7 downto 8 * b);
        end if;
      end loop;
    end loop;
    for k in dense'range loop
      if mem.read(k * 4096) /= dense(k) then
        mismatches := mismatches + 1;
        report "word " & integer'image(k) & ": " & to_hstring(mem.read(k * 4096)) & " /= " & to_hstring(dense(k))
          severity error;
      end if;
    end loop;
    report "used " & integer'image(mem.used) & " of 64, mismatches " & integer'image(mismatches) &
      ", untouched read " & to_hstring(mem.read(7)) & ", huge address " & to_hstring(mem.read(natural'high));
    -- The first occupied words in address order.
    a := -1;
    for n in 1 to 4 loop
      a := mem.lowest(a);
      exit when a < 0;
      report "word at " & to_hstring(to_unsigned(a, 20)) & " = " & to_hstring(mem.read(a));
    end loop;
    mem.write(natural'high, x"0000_00FF", "0001");
    report "top word " & to_hstring(mem.read(natural'high)) & ", used " & integer'image(mem.used);
    mem.clear;
    report "after clear: used " & integer'image(mem.used) & ", lowest " & integer'image(mem.lowest(-1)) &
      ", read " & to_hstring(mem.read(4096));
    wait;
  end process;
end architecture;
