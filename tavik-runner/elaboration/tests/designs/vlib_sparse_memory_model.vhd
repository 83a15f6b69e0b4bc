-- A sparse memory model: pages allocated on first write and kept in a hash table of linked lists
-- inside a protected type, exercised by a long pseudo-random sequence of writes and reads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  constant PAGE_BITS : natural := 4;
  constant BUCKETS : natural := 7;
  type mem_t is protected
    procedure write(addr : natural; data : std_logic_vector(15 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    impure function pages return natural;
    impure function longest_chain return natural;
    procedure clear;
  end protected;
end package;

package body mem_pkg is
  type word_array is array (0 to 2 ** PAGE_BITS - 1) of std_logic_vector(15 downto 0);
  type page_t;
  type page_ptr is access page_t;
  type page_t is record
    base  : natural;
    words : word_array;
    next_page : page_ptr;
  end record;
  type bucket_array is array (0 to BUCKETS - 1) of page_ptr;

  type mem_t is protected body
    variable table : bucket_array := (others => null);
    variable n_pages : natural := 0;

    impure function find(base : natural) return page_ptr is
      variable p : page_ptr := table(base mod BUCKETS);
    begin
      while p /= null loop
        if p.base = base then
          return p;
        end if;
        p := p.next_page;
      end loop;
      return null;
    end function;

    procedure write(addr : natural; data : std_logic_vector(15 downto 0)) is
      constant base : natural := addr / 2 ** PAGE_BITS;
      variable p : page_ptr := find(base);
    begin
      if p = null then
        p := new page_t'(base, (others => (others => 'U')), table(base mod BUCKETS));
        table(base mod BUCKETS) := p;
        n_pages := n_pages + 1;
      end if;
      p.words(addr mod 2 ** PAGE_BITS) := data;
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
      variable p : page_ptr := find(addr / 2 ** PAGE_BITS);
    begin
      if p = null then
        return (15 downto 0 => 'X');
      end if;
      return p.words(addr mod 2 ** PAGE_BITS);
    end function;

    impure function pages return natural is
    begin
      return n_pages;
    end function;

    impure function longest_chain return natural is
      variable best, n : natural := 0;
      variable p : page_ptr;
    begin
      for b in table'range loop
        n := 0;
        p := table(b);
        while p /= null loop
          n := n + 1;
          p := p.next_page;
        end loop;
        if n > best then best := n; end if;
      end loop;
      return best;
    end function;

    procedure clear is
      variable p, q : page_ptr;
    begin
      for b in table'range loop
        p := table(b);
        while p /= null loop
          q := p.next_page;
          deallocate(p);
          p := q;
        end loop;
        table(b) := null;
      end loop;
      n_pages := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable mem : mem_t;
begin
  process
    variable lfsr : unsigned(15 downto 0) := x"ACE1";
    variable addr : natural;
    variable checked, unwritten : natural := 0;
    variable shadow : std_logic_vector(15 downto 0);
    variable sum : unsigned(31 downto 0) := (others => '0');
    procedure step is
    begin
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
    end procedure;
  begin
    for i in 1 to 20000 loop
      step;
      addr := to_integer(lfsr(11 downto 0));
      mem.write(addr, std_logic_vector(lfsr xor to_unsigned(addr, 16)));
    end loop;
    report "pages " & integer'image(mem.pages) & " longest chain " & integer'image(mem.longest_chain);
    lfsr := x"ACE1";
    for i in 1 to 20000 loop
      step;
      addr := to_integer(lfsr(11 downto 0));
      shadow := mem.read(addr);
      if shadow(0) = 'U' then
        unwritten := unwritten + 1;
      else
        checked := checked + 1;
        sum := sum + unsigned(shadow);
      end if;
    end loop;
    report "checked " & integer'image(checked) & " unwritten " & integer'image(unwritten) & " sum " & to_hstring(sum) & " never " & to_hstring(mem.read(16#FFFF#)) & " at " & to_hstring(mem.read(16#123#));
    mem.clear;
    report "after clear pages " & integer'image(mem.pages) & " read " & to_hstring(mem.read(16#123#));
    wait;
  end process;
end architecture;
