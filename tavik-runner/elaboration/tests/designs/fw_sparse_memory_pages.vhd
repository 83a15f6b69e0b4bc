-- Sparse memory model: pages of words allocated on first write, kept in hash buckets of linked
-- lists; unwritten words read as all 'U'; a page count, a dump of a range and page freeing.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package mem_pkg is
  constant PAGE_BITS : natural := 4;
  constant BUCKETS : positive := 5;
  subtype word_t is std_logic_vector(7 downto 0);

  type memory_t is protected
    procedure write(addr : natural; data : word_t);
    impure function read(addr : natural) return word_t;
    procedure write_block(addr : natural; data : std_logic_vector);
    impure function pages return natural;
    procedure free_page(addr : natural);
    procedure dump(first, last : natural);
  end protected;
end package;

package body mem_pkg is
  type word_array_t is array (0 to 2 ** PAGE_BITS - 1) of word_t;
  type page_t;
  type page_ptr is access page_t;
  type page_t is record
    number : natural;
    words : word_array_t;
    next_page : page_ptr;
  end record;
  type bucket_array_t is array (0 to BUCKETS - 1) of page_ptr;

  type memory_t is protected body
    variable table : bucket_array_t := (others => null);
    variable count : natural := 0;

    impure function find(number : natural; create : boolean) return page_ptr is
      variable p : page_ptr := table(number mod BUCKETS);
    begin
      while p /= null loop
        if p.number = number then
          return p;
        end if;
        p := p.next_page;
      end loop;
      if create then
        p := new page_t'(number => number, words => (others => (others => 'U')), next_page => table(number mod BUCKETS));
        table(number mod BUCKETS) := p;
        count := count + 1;
      end if;
      return p;
    end function;

    procedure write(addr : natural; data : word_t) is
      variable p : page_ptr := find(addr / 2 ** PAGE_BITS, true);
    begin
      p.words(addr mod 2 ** PAGE_BITS) := data;
    end procedure;

    impure function read(addr : natural) return word_t is
      variable p : page_ptr := find(addr / 2 ** PAGE_BITS, false);
    begin
      if p = null then
        return (others => 'U');
      end if;
      return p.words(addr mod 2 ** PAGE_BITS);
    end function;

    procedure write_block(addr : natural; data : std_logic_vector) is
      constant n : natural := data'length / word_t'length;
      alias d : std_logic_vector(data'length - 1 downto 0) is data;
    begin
      assert data'length mod word_t'length = 0 report "block is not whole words" severity error;
      for i in 0 to n - 1 loop
        write(addr + i, d(d'left - i * 8 downto d'left - i * 8 - 7));
      end loop;
    end procedure;

    impure function pages return natural is
    begin
      return count;
    end function;

    procedure free_page(addr : natural) is
      constant number : natural := addr / 2 ** PAGE_BITS;
      variable prev : page_ptr := null;
      variable p : page_ptr := table(number mod BUCKETS);
    begin
      while p /= null and p.number /= number loop
        prev := p;
        p := p.next_page;
      end loop;
      if p = null then
        return;
      end if;
      if prev = null then
        table(number mod BUCKETS) := p.next_page;
      else
        prev.next_page := p.next_page;
      end if;
      deallocate(p);
      count := count - 1;
    end procedure;

    procedure dump(first, last : natural) is
      variable l : line;
    begin
      for a in first to last loop
        if (a - first) mod 8 = 0 then
          if l /= null then
            writeline(output, l);
          end if;
          write(l, to_hstring(to_unsigned(a, 16)) & ":");
        end if;
        write(l, ' ' & to_hstring(read(a)));
      end loop;
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable mem : memory_t;
begin
  process
    variable l : line;
  begin
    mem.write(3, x"A5");
    mem.write(16#1000#, x"01");
    mem.write(16#1001#, x"0Z");
    mem.write(5 * 16, x"50");
    mem.write(10 * 16, x"A0");
    mem.write_block(16#0E#, x"DEADBEEF");
    write(l, "pages " & integer'image(mem.pages) & " read(3)=" & to_hstring(mem.read(3)) & " read(4)=" &
      to_string(mem.read(4)) & " far=" & to_hstring(mem.read(16#7777#)));
    writeline(output, l);
    mem.dump(0, 23);
    mem.dump(16#1000#, 16#1003#);
    mem.free_page(16#1002#);
    mem.free_page(16#2000#);
    mem.free_page(5 * 16);
    write(l, "after free_page " & integer'image(mem.pages) & ": " & to_hstring(mem.read(16#1000#)) & " " &
      to_hstring(mem.read(10 * 16)) & " " & to_hstring(mem.read(5 * 16)));
    writeline(output, l);
    for i in 0 to 63 loop
      mem.write(i * 37, std_logic_vector(to_unsigned(i, 8)));
    end loop;
    for i in 0 to 63 loop
      assert mem.read(i * 37) = std_logic_vector(to_unsigned(i, 8))
        report "readback " & integer'image(i) severity error;
    end loop;
    write(l, "pages " & integer'image(mem.pages));
    writeline(output, l);
    mem.write_block(0, "101");
    wait;
  end process;
end architecture;
