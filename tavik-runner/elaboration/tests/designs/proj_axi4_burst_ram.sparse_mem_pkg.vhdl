library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A byte memory of any size that holds only the pages written: pages of 64 bytes in hashed buckets.
-- Bytes never written read as x"00".
package sparse_mem_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);

  type sparse_mem_t is protected
    procedure write(addr : natural; value : byte_t);
    impure function read(addr : natural) return byte_t;
    impure function pages return natural;
    procedure clear;
  end protected;
end package;

package body sparse_mem_pkg is
  type sparse_mem_t is protected body
    constant PAGE_BYTES : positive := 64;
    constant BUCKETS    : positive := 16;
    type page_data_t is array (0 to PAGE_BYTES - 1) of byte_t;
    type page_t;
    type page_ptr is access page_t;
    type page_t is record
      number : natural;
      data   : page_data_t;
      next_page : page_ptr;
    end record;
    type bucket_array_t is array (0 to BUCKETS - 1) of page_ptr;
    variable buckets_v : bucket_array_t;
    variable count     : natural := 0;

    impure function find(number : natural) return page_ptr is
      variable p : page_ptr := buckets_v(number mod BUCKETS);
    begin
      while p /= null loop
        if p.number = number then
          return p;
        end if;
        p := p.next_page;
      end loop;
      return null;
    end function;

    procedure write(addr : natural; value : byte_t) is
      constant number : natural := addr / PAGE_BYTES;
      variable p : page_ptr := find(number);
    begin
      if p = null then
        p := new page_t'(number => number, data => (others => x"00"),
                         next_page => buckets_v(number mod BUCKETS));
        buckets_v(number mod BUCKETS) := p;
        count := count + 1;
      end if;
      p.data(addr mod PAGE_BYTES) := value;
    end procedure;

    impure function read(addr : natural) return byte_t is
      variable p : page_ptr := find(addr / PAGE_BYTES);
    begin
      if p = null then
        return x"00";
      end if;
      return p.data(addr mod PAGE_BYTES);
    end function;

    impure function pages return natural is
    begin
      return count;
    end function;

    procedure clear is
      variable p, n : page_ptr;
    begin
      for i in buckets_v'range loop
        p := buckets_v(i);
        while p /= null loop
          n := p.next_page;
          deallocate(p);
          p := n;
        end loop;
        buckets_v(i) := null;
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;
